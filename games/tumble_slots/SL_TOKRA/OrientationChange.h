#pragma once

#include "kit/orientation/OCController.h"

namespace Platform::Games::SL_TOKRA {

using namespace Kit;

/// The game's one landscape design, turned a quarter in a tall window. The platform calls `SwitchDisplay`; besides,
/// every frame a new window size is applied at once.
class OrientationChange : public Orientation {
public:
    explicit OrientationChange(Node& canvas)
        : Orientation(canvas, {.supports = Supports::Both,
                               .transitionDuration = 0.2f,
                               .waitForRotation = 0.2f,
                               .emptyTextKeepsPending = true,
                               .animatesFirstLayout = true}) {}

    /// Both after every size applied. A tall window is `DesktopPortrait`: no part of the game raises `MobilePortrait`.
    static inline Event<OrientationMode, int, int> OnOrientationChanged;
    Event<OrientationMode, int, int> OnOrientationChangedInstance;

private:
    void ApplyMatch(int width, int height) override;
    void Update() override;

    int lastWidth = 0, lastHeight = 0;
};

/// Switches the landscape and portrait arrangements; it hears both events, and so runs twice for every change.
class OCController : public Kit::OCController {
public:
    explicit OCController(OrientationChange& orientation);

private:
    void OnDestroy() override;
};

} // namespace Platform::Games::SL_TOKRA
