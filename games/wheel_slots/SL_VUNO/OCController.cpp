#include "OCController.h"

namespace Platform::Games::SL_VUNO {

OCController::OCController(OrientationChange& orientation) : Kit::OCController(orientation) {
    onChanged.Add(this, &OCController::Apply);
}

void OCController::SetGameNameLogo(Image& logo, std::string portraitSprite) {
    gameNameLogo = logo;
    landscapeGameNameLogoSprite = logo.GetSprite();
    portraitGameNameLogoSprite = Assets::FindSprite(portraitSprite);
    Apply(IsPortrait() ? LayoutKind::Portrait : LayoutKind::Landscape);
}

void OCController::SetSoundPanel(Node& panel) {
    soundPanel = panel;
    landscapeSoundPanelPosition = panel.Position();
    Apply(IsPortrait() ? LayoutKind::Portrait : LayoutKind::Landscape);
}

bool OCController::IsReady() const {
    const auto check = [this](bool isSet, const char* field, const char* instruction) {
        if (!isSet)
            Log::Error("[OCController] Required field '{0}' is not assigned on '{1}'. {2}", field, GetNode().Name(),
                       instruction);
        return isSet;
    };
    const bool hasLogo = check(bool(gameNameLogo), "gameNameLogo", "Assign the Name RectFrame inside SlotHolder.");
    const bool hasPanel = check(bool(soundPanel), "soundPanel", "Assign the sound settings panel.");
    return hasLogo && hasPanel;
}

void OCController::Apply(LayoutKind layout) {
    const bool isPortrait = layout == LayoutKind::Portrait;
    // The picture changes at once; the size follows the table's tween.
    if (gameNameLogo)
        gameNameLogo->SetSprite(isPortrait && portraitGameNameLogoSprite ? portraitGameNameLogoSprite
                                                                         : landscapeGameNameLogoSprite);
    if (!soundPanel) return;
    const Vec2 target = landscapeSoundPanelPosition +
                        (isPortrait ? Vec2(portraitSoundPanelRightOffset, -portraitSoundPanelDownOffset) : Vec2());
    Tweens::Kill(soundPanel);
    if (transitionDuration <= 0) soundPanel->SetPosition(target);
    else Tweens::Move(*soundPanel, target, transitionDuration).SetEase(Ease::OutCubic).SetRealTime();
}

} // namespace Platform::Games::SL_VUNO
