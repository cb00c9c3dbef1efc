#include "kit/buffer_reels/BigWinPopup.h"

#include "kit/widgets/StarFountain.h"

namespace Kit {

Twin<Button> SpinPlaceButtons(const Slot::Client& client, const std::string& name, const std::string& text) {
    Twin<Button> buttons;
    for (const Ref<Button>& spin : client.ui->hud.spinButton) {
        const Vec2 size = spin->GetNode().Size();
        Node& parent = *spin->GetNode().Parent();
        Button& button = RoundButton(parent, name,
                                     {.at = spin->GetNode().Position(),
                                      .size = size,
                                      .text = text,
                                      .style = ButtonStyle::Main(Assets::GetColor("button")),
                                      .fontSize = size.x * 0.24f});
        button.GetNode().SetAnchor(spin->GetNode().GetAnchor());
        button.GetNode().SetPosition(spin->GetNode().Position());
        buttons.Add(button);
    }
    buttons.SetActive(false);
    return buttons;
}

BigWinPopup::BigWinPopup(const Slot::Client& client, BigWinPopupOptions chosen)
    : options(std::move(chosen)), audio(client.audio), popup(Group(*client.celebrations, "BigWin")) {
    const Color light = Assets::GetColor("accent");
    Image& rays = Picture(*popup, "Rays", {.size = {1600, 1600}, .sprite = "fx/rays", .color = light.WithAlpha(0.5f)});
    rays.GetNode().Add<Spinner>().degreesPerSecond = 18;
    card = popup->AddChild("Card");
    Panel(*card, "Plate",
          {.size = {660, 380},
           .fill = Gradient::Vertical(Assets::GetColor("primary"), Assets::GetColor("dark")),
           .radius = 48,
           .border = Gradient::Vertical(Lighter(light, 0.5f), light),
           .borderWidth = 10,
           .glow = light.WithAlpha(0.6f)});
    Picture(*card, "Title", {.at = {0, 170}, .size = {700, 196}, .sprite = options.title});
    amount =
        SpriteDigits(Title(*card, "Amount", {.at = {0, -50}, .size = {600, 150}, .fontSize = 140}), options.glyphSheet);
    popup->SetActive(false);
    takeButton = SpinPlaceButtons(client, "BigWinTake", options.take);
    takeButton.OnClick(this, [this] {
        audio->Play("take");
        Take();
    });
}

void BigWinPopup::Take() { isTaken = true; }

Routine BigWinPopup::ShowBigWin(double win, double) {
    target = win;
    isTaken = false;
    audio->Play("big-win-loop");
    popup->SetActive(true);
    takeButton.SetActive(true);
    takeButton.SetInteractable(true);
    Tweens::Kill(*card);
    card->SetScale(0);
    Tweens::Sequence(*card)
        .Append(Tweens::Scale(*card, 1.1f, 0.5f).SetEase(Ease::OutQuad))
        .Append(Tweens::Scale(*card, 1.5f, 4).SetEase(Ease::Linear));
    countUp.Kill();
    amount.SetText(FormatNumber(0, "0.00"));
    if (win > 0)
        countUp = Tweens::Number(this, 0, win, std::max(options.countUpDuration, 0.0f), [this](double shown) {
                      amount.SetText(FormatNumber(shown, "0.00"));
                  }).OnComplete([this] { amount.SetText(FormatNumber(target, "0.00")); });
    else amount.SetText(FormatNumber(win, "0.00"));
    co_await WaitUntil([this] { return isTaken; }, options.autoCloseDelay);
    co_await Close();
}

Routine BigWinPopup::Close() {
    // A taken win shows its whole amount before it goes.
    countUp.Kill();
    amount.SetText(FormatNumber(target, "0.00"));
    takeButton.SetInteractable(false);
    audio->Stop("big-win-loop");
    Tweens::Kill(*card);
    co_await Tweens::Scale(*card, 0, 0.5f).SetEase(Ease::InQuad);
    takeButton.SetActive(false);
    card->SetScale(1);
    popup->SetActive(false);
}

} // namespace Kit
