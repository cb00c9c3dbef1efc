#include "BigWinPopup.h"

#include "kit/widgets/SpriteDigits.h"

namespace Platform::Games::SL_DUKI {
namespace {

constexpr float growIn = 0.5f;
constexpr float growOn = 4;
constexpr float countDuration = 3.8f;
constexpr float autoCloseDelay = 5;
constexpr float shrinkDuration = 0.5f;

} // namespace

BigWinPopup& BigWinPopup::Build(Node& layer, Interface& ui, GameAudio& audio) {
    Node& popup = Backdrop(layer, "UniversalWinPopup", {.color = Color::Black.WithAlpha(0.6f)});
    return popup.Add<BigWinPopup>(popup, ui, audio);
}

BigWinPopup::BigWinPopup(Node& shade, Interface& interface, GameAudio& sounds)
    : ui(interface), audio(sounds), popup(shade) {
    stars = Group(shade, "Stars").Add<StarFountain>(StarOptions{.size = 110});
    Node& card = shade.AddChild("Card", {.size = {760, 520}});
    rect = card;
    Picture(card, "Rays", {.size = {900, 900}, .sprite = "fx/rays", .color = Rgb(0xffc83d, 0.5f)});
    Picture(card, "Title", {.at = {0, 90}, .size = {640, 320}, .sprite = "big-win"});
    amountLabel = Text(card, "Amount", {.at = {0, -170}, .size = {700, 150}, .text = "", .fontSize = 130});
    SpriteDigits(*amountLabel, "digits");
    popup->SetActive(false);
}

void BigWinPopup::SetAmount(double amount) const {
    amountLabel->SetText(ToSpriteText(FormatNumber(amount, "0.00"), "0123456789.,"));
}

void BigWinPopup::Show(double amount, std::function<void()> closed) {
    audio->Play("win-loop");
    ui->isSpecialWinActive = true;
    callback = std::move(closed);
    target = amount;
    countUp.Kill();
    SetAmount(amount);
    ui->SetSpinButtonMode(SpinButtonMode::BigWinTake, true);
    popup->SetActive(true);
    stars->PlayStarBurst();
    Tweens::Kill(rect);
    rect->SetScale(0);
    Tweens::Sequence(this)
        .Append(Tweens::Scale(*rect, 1.1f, growIn).SetEase(Ease::OutQuad))
        .Append(Tweens::Scale(*rect, 1.5f, growOn).SetEase(Ease::Linear));
    if (amount > 0) {
        SetAmount(0);
        countUp = Tweens::Number(this, 0, amount, countDuration, [this](double value) {
                      SetAmount(value);
                  }).OnComplete([this] { SetAmount(target); });
    }
    autoClose.Cancel();
    autoClose = After(this, autoCloseDelay, [this] { Close(); });
}

void BigWinPopup::Take() {
    audio->Stop("win-loop");
    Close();
}

void BigWinPopup::Close() {
    if (!popup->IsActiveSelf() || !ui->isSpecialWinActive) return;
    audio->Stop("win-loop");
    if (countUp.IsActive()) {
        countUp.Kill();
        SetAmount(target);
    }
    autoClose.Cancel();
    std::function<void()> closed = std::exchange(callback, {});
    ui->SetSpinButtonMode(SpinButtonMode::BigWinTake, false);
    Tweens::Kill(rect);
    Tweens::Scale(*rect, 0, shrinkDuration).SetEase(Ease::InQuad).OnComplete([this, closed] {
        rect->SetScale(1);
        stars->StopStarBurst();
        popup->SetActive(false);
        ui->ReleaseSpinButtonMode();
        ui->isSpecialWinActive = false;
        ui->EnableControlsAfterWinAnimation();
        if (closed) closed();
    });
}

} // namespace Platform::Games::SL_DUKI
