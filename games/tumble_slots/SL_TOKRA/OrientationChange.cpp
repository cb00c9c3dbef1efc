/*
 * Watches the screen size every frame and, when it changes, turns the stage and raises a shared
 * and an instance event, from which the controller picks its layout.
 */
#include "OrientationChange.h"

#include "kit/orientation/TurningOrientation.h"

namespace Platform::Games::SL_TOKRA {

void OrientationChange::ApplyMatch(int width, int height) {
    // Stored first, so that `Update` sees this size as applied. A square window counts as tall.
    lastWidth = width;
    lastHeight = height;
    const bool isLandscape = width > height;
    TweenTo(!isLandscape, TurningOrientation::MatchFor(Vec2(width, height), options.reference));
    const OrientationMode mode = isLandscape ? OrientationMode::Landscape : OrientationMode::DesktopPortrait;
    OnOrientationChanged.Raise(mode, width, height);
    OnOrientationChangedInstance.Raise(mode, width, height);
}

void OrientationChange::Update() {
    if (Screen::Width() != lastWidth || Screen::Height() != lastHeight) ApplyMatch(Screen::Width(), Screen::Height());
}

OCController::OCController(OrientationChange& orientation) {
    transitionDuration = 0.2f;
    const auto follow = [this](OrientationMode mode, int, int) {
        // `DesktopPortrait` keeps the landscape arrangement, since the stage itself is turned.
        SetLayout(mode == OrientationMode::MobilePortrait ? LayoutKind::Portrait : LayoutKind::Landscape);
    };
    OrientationChange::OnOrientationChanged.Add(this, follow);
    orientation.OnOrientationChangedInstance.Add(this, follow);
}

// The shared event is static and outlives this component, so its listener must go.
void OCController::OnDestroy() { OrientationChange::OnOrientationChanged.RemoveAll(this); }

} // namespace Platform::Games::SL_TOKRA
