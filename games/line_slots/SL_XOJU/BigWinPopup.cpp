#include "BigWinPopup.h"

namespace Platform::Games::SL_XOJU {

BigWinPopup& BigWinPopup::Build(UIManager& ui, AudioController& audio, Vec2 at) {
    return ui.Awards().AddChild("BigWin").Add<BigWinPopup>(ui, audio, at);
}

BigWinPopup::BigWinPopup(UIManager& ui, AudioController& audio, Vec2 at)
    : WinCelebration(Group(ui.Awards(), "WinPopup")), ui(ui), audio(audio) {
    Node& popup = *this->popup;
    popup.SetActive(false);
    // The whole window skips, so that nothing under the popup is pressed meanwhile.
    Button& skip = ButtonArea(popup, "SkipWinAnimation");
    skip.onClick.Add(this, &BigWinPopup::SkipWin);
    Node& art = Group(popup, "Art", {.anchor = Anchor::Center, .at = at, .size = {760, 560}});
    AddRays(art, {0, 40}, 900, Assets::GetColor("accent").WithAlpha(0.5f));
    // The coins rise no higher than the popup's artwork, so that they pass below the corner's way out in any window.
    coins = TossFountain::Build(art, "Coins",
                                {.spawnOrigin = {0, -120},
                                 .aim = ThrowByRanges({220, 360}, {160, 720}),
                                 .coinSize = 76,
                                 .upDurationRange = {0.55f, 0.8f},
                                 .downDurationRange = {0.7f, 1.0f},
                                 .fallToY = -700});
    Image& picture = Picture(art, "Banner", {.at = {0, 30}, .size = {740, 370}, .sprite = "bigwin"});
    Win_Image = ImageAnimation::On(picture, Frames::Named("bigwin"));
}

Routine BigWinPopup::PopulateWin(int tier) {
    if (tier < 1 || tier > 3 || Win_Image->textureArray.empty()) {
        Log::Warning("PopulateWin: no sprites for value {}", tier);
        co_return;
    }
    skipped = false;
    popup->SetActive(true);
    ui->RaiseAwards();
    Win_Image->PlayAgain();
    audio->PlayWLAudio("megaWin");
    coins->StartFountain();
    co_await StandUntilSkipped(closeSeconds, TimeBase::Real);
    if (skipped) {
        // A skip closes the popup as any other popup closes, and takes the backdrop with it.
        audio->PlayButtonAudio();
        ui->TakeBackdrop();
    }
    Close();
}

void BigWinPopup::SkipWin() {
    Log::Info("Skip big win");
    Skip();
}

void BigWinPopup::Close() {
    popup->SetActive(false);
    coins->StopFountain();
    coins->ClearAll();
}

} // namespace Platform::Games::SL_XOJU
