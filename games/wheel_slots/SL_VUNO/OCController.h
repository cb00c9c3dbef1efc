#pragma once

#include "kit/orientation/OCController.h"

namespace Platform::Games::SL_VUNO {

/// The game's two layouts: the kit's table of where each piece stands, and beside it the logo, which takes a picture
/// and a size of its own in portrait, and the sound panel, which sits lower there. A layout that would miss one of
/// these is not applied at all, and says why. Each size that the platform reports is told once its layout stands.
class OCController : public Kit::OCController {
public:
    explicit OCController(OrientationChange& orientation);

    /// The logo arranged by the table; its portrait picture replaces the landscape one there.
    void SetGameNameLogo(Image& logo, std::string portraitSprite);
    void SetSoundPanel(Node& panel);
    /// The arranged node whose pose the line of each applied size tells.
    void SetSlotObject(Node& slot) { slotObject = slot; }

    float portraitSoundPanelRightOffset = 0;
    float portraitSoundPanelDownOffset = 200;

private:
    bool IsReady() const override;
    void Apply(LayoutKind layout);
    void LogApplied(OrientationMode mode, int width, int height) const;

    Ref<Image> gameNameLogo;
    Sprite landscapeGameNameLogoSprite, portraitGameNameLogoSprite;
    Ref<Node> soundPanel;
    Ref<Node> slotObject;
    Vec2 landscapeSoundPanelPosition;
};

} // namespace Platform::Games::SL_VUNO
