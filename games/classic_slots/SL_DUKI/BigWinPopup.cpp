/*
 * Shows a win on a card over a dimmed layer, with a burst of stars around it. Build makes the
 * popup once and leaves it hidden, and Play then runs it for one win at a time. Play borrows the
 * spin button and raises the interface's special-win flag, and gives both back only after the card
 * has closed, so a caller that awaits it resumes with the controls restored.
 */
#include "BigWinPopup.h"
#include "kit/widgets/WithinWindow.h"

namespace Platform::Games::SL_DUKI {
namespace {

constexpr float countDuration = 3.8f;
constexpr float autoCloseDelay = 5;

} // namespace

BigWinPopup& BigWinPopup::Build(Node& layer, Interface& ui, GameAudio& audio) {
    Node& popup = Backdrop(layer, "UniversalWinPopup", {.color = Color::Black.WithAlpha(0.6f)});
    return popup.Add<BigWinPopup>(popup, ui, audio);
}

BigWinPopup::BigWinPopup(Node& shade, Interface& interface, GameAudio& sounds)
    : WinCelebration(shade), ui(interface), audio(sounds) {
    stars = Group(shade, "Stars").Add<StarFountain>(StarOptions{.size = 110, .turn = Ease::Linear});
    Node& rect = shade.AddChild("Card", {.size = {760, 520}});
    CelebrationRays(rect, {.size = 900, .color = Rgb(0xffc83d, 0.5f), .degreesPerSecond = 0});
    Picture(rect, "Title", {.at = {0, 90}, .size = {640, 320}, .sprite = "big-win"});
    card = rect.Add<WinCard>(SpriteDigits(
        Text(rect, "Amount", {.at = {0, -170}, .size = {700, 150}, .text = "", .fontSize = 130}), "digits"));
    popup->SetActive(false);
}

Routine BigWinPopup::Play(double amount) {
    audio->Play("win-loop");
    ui->isSpecialWinActive = true;
    // Asked for before the button is enabled, so that no press can slip in between.
    const Future<bool> taken = ui->NextPress(SpinButtonMode::BigWinTake);
    ui->SetSpinButtonMode(SpinButtonMode::BigWinTake, true);
    popup->SetActive(true);
    stars->PlayStarBurst();
    // The popup is reused, so a skip of the previous win must not cut this count short.
    skipped = false;
    // The spin button's press is the skip.
    co_await card->Open(amount, countDuration, autoCloseDelay, [this, taken] {
        if (taken.IsSet() && !skipped) Skip();
        return skipped;
    });
    audio->Stop("win-loop");
    ui->SetSpinButtonMode(SpinButtonMode::BigWinTake, false);
    co_await card->Close();
    stars->StopStarBurst();
    popup->SetActive(false);
    ui->ReleaseSpinButtonMode();
    ui->isSpecialWinActive = false;
}

} // namespace Platform::Games::SL_DUKI
