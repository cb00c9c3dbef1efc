#include "Celebration.h"

#include "kit/popups/Dialog.h"

namespace Platform::Games::SL_QOWE {

Celebration::Celebration(Node& layer, GameAudio& audio) : audio(audio) {
    winPanel = Group(layer, "WinPanel");
    Backdrop(*winPanel, "Shade", {.color = Assets::GetColor("dark")});
    Picture(*winPanel, "Emblem", {.size = {520, 520}, .sprite = "emblem"});
    winPanel->Add<CanvasGroup>();
    winPanel->SetActive(false);

    winPopupPanel = Group(layer, "WinPopup");
    Backdrop(*winPopupPanel, "Shade", {.color = Color::Black.WithAlpha(0.6f)});
    fireworks = Picture(*winPopupPanel, "Fireworks", {.size = {1400, 900}, .sprite = "fireworks"}).GetNode();
    Tweens::RotateBy(*fireworks, -30, 6).SetLoops(Tween::endless, Loop::Yoyo).SetEase(Ease::InOutSine);
    winPopupTitleImage = Picture(*winPopupPanel, "Title", {.at = {0, 120}, .size = {1000, 280}});
    winPopupText = Title(*winPopupPanel, "Amount", {.at = {0, -140}, .size = {900, 170}, .fontSize = 150});
    winPopupPanel->SetActive(false);
}

Routine Celebration::ShowBigWin(double win, double ratio) {
    if (isQuiet()) co_return;
    co_await PlayBigWinVisuals(win, ratio > colossalWinRatio);
}

Routine Celebration::PlayBigWinVisuals(double win, bool isColossal) {
    audio->Play("colossal-win");
    winPopupPanel->SetActive(true);
    fireworks->SetActive(true);
    PopIn(*fireworks, 1, 0.4f);
    winPopupTitleImage->SetSprite(Assets::GetSprite(isColossal ? "colossal-win" : "big-win"));
    winPopupTitleImage->GetNode().SetName(isColossal ? "ColossalTitle" : "BigTitle");
    co_await Wait(0.2f);
    winPopupText->SetText("0");
    co_await Tweens::Number(this, 0, win, 2, [this](double shown) {
        winPopupText->SetText(FormatNumber(RoundHalfAway(shown, 2)));
        if (onCount) onCount(RoundHalfAway(shown, 2));
    }).SetEase(Ease::OutQuad);
    winPopupText->SetText(FormatNumber(win));
    co_await Wait(2);
    winPopupPanel->SetActive(false);
    winPopupTitleImage->GetNode().SetName("Title");
}

Routine Celebration::WinPanelRoutine(std::function<void()> onOpaque) {
    audio->Play("win-panel");
    winPanel->Require<CanvasGroup>().alpha = 0;
    winPanel->SetActive(true);
    co_await Tweens::Fade(*winPanel, 1, 0.5f);
    if (onOpaque) onOpaque();
    co_await Wait(0.5f);
    winPanel->SetActive(false);
}

} // namespace Platform::Games::SL_QOWE
