#pragma once

#include "kit/orientation/Orientation.h"

namespace Kit {

/// The form for a game with one landscape design, which is turned a quarter in a tall window and always fits whole.
/// After the start it moves only when the platform calls `SwitchDisplay`.
class TurningOrientation : public Orientation {
public:
    static constexpr OrientationOptions standard{.transitionDuration = 0.5f, .waitForRotation = 1};

    /// `tabletScale` shrinks the stage in windows whose sides are between 1.3 and 1.6 to one.
    explicit TurningOrientation(Node& canvas, const OrientationOptions& options = standard, float tabletScale = 1)
        : Orientation(canvas, options), tabletScale(tabletScale) {}

    /// The scaler's match at which all of the design, turned or not, is in the window.
    static float MatchFor(Vec2 window, Vec2 reference);

private:
    void ApplyMatch(int width, int height) override;

    float tabletScale;
    Tween scaleTween;
};

} // namespace Kit
