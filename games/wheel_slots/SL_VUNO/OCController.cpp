/*
 * Fits the game's logo and sound panel to the screen's orientation. Each setter records its
 * piece's landscape state and then calls Apply, which runs again at each layout change. The
 * setters may come in either order, since Apply passes over a piece that is not set yet.
 */
#include "OCController.h"

namespace Platform::Games::SL_VUNO {

OCController::OCController(OrientationChange& orientation) : Kit::OCController(orientation) {
    onChanged.Add(this, &OCController::Apply);
    // After the kit's own handler, which applies the layout.
    orientation.OnOrientationChanged.Add(
        this, [this](OrientationMode mode, int width, int height) { LogApplied(mode, width, height); });
}

void OCController::SetGameNameLogo(Image& logo, std::string portraitSprite) {
    gameNameLogo = logo;
    // The sprite shown at this moment is kept as the landscape one, so the logo must still carry
    // it.
    landscapeGameNameLogoSprite = logo.GetSprite();
    portraitGameNameLogoSprite = Assets::FindSprite(portraitSprite);
    Apply(IsPortrait() ? LayoutKind::Portrait : LayoutKind::Landscape);
}

void OCController::SetSoundPanel(Node& panel) {
    soundPanel = panel;
    // Later targets are all measured from this place, so the panel must stand in its landscape
    // position now.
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
    // Both checks run before the results are joined, so that two missing pieces give two log
    // entries.
    const bool hasLogo = check(bool(gameNameLogo), "gameNameLogo", "Assign the Name RectFrame inside SlotHolder.");
    const bool hasPanel = check(bool(soundPanel), "soundPanel", "Assign the sound settings panel.");
    return hasLogo && hasPanel;
}

void OCController::LogApplied(OrientationMode mode, int width, int height) const {
    // A layout that misses a piece is not applied, and is not told as applied.
    if (!gameNameLogo || !soundPanel || !slotObject) return;
    const std::optional<Pose> slot = PoseOf(*slotObject);
    if (!slot) return;
    const auto flag = [](bool value) { return value ? "true" : "false"; };
    Log::Info("[OCController] Applied {0} presentation once for {1}x{2}; landscapeUI={3}; portraitUI={4}; "
              "slotScale={5}; slotPosition=({6:.2f}, {7:.2f}).",
              NameOf(mode), width, height, flag(!IsPortrait()), flag(IsPortrait()), slot->scale, slot->at.x,
              slot->at.y);
}

void OCController::Apply(LayoutKind layout) {
    const bool isPortrait = layout == LayoutKind::Portrait;
    // The picture changes at once; the size follows the table's tween.
    if (gameNameLogo)
        gameNameLogo->SetSprite(isPortrait && portraitGameNameLogoSprite ? portraitGameNameLogoSprite
                                                                         : landscapeGameNameLogoSprite);
    if (!soundPanel) return;
    // Measured from the landscape place and not from where the panel is, so turns in mid-move do
    // not add up. Offsets of 40 and 60 give a shift of (40, -60).
    const Vec2 target = landscapeSoundPanelPosition +
                        (isPortrait ? Vec2(portraitSoundPanelRightOffset, -portraitSoundPanelDownOffset) : Vec2());
    // A move still under way would otherwise pull against the new one.
    Tweens::Kill(soundPanel);
    if (transitionDuration <= 0) soundPanel->SetPosition(target);
    else Tweens::Move(*soundPanel, target, transitionDuration).SetEase(Ease::OutCubic).SetRealTime();
}

} // namespace Platform::Games::SL_VUNO
