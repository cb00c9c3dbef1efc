#pragma once

#include "kit/orientation/OCController.h"

namespace Kit::Live {

/// The orientation of a live room: one design at the scene's own `reference`, never turned and never rearranged, that
/// follows the window's width or its height, whichever shows all of it, whatever orientations the game supports. After
/// the start it moves only when the platform calls `SwitchDisplay`.
class FittedOrientation : public Orientation {
public:
    explicit FittedOrientation(Node& canvas, const OrientationOptions& options = {});

    /// The scene's arrangement: the layout of the design's own shape, which no window changes.
    OCController& Layout() const { return *layout; }

private:
    void ApplyMatch(int width, int height) override;
    void WarnOfInvalidSize(const std::string& dimensions) const override;

    Ref<OCController> layout;
};

} // namespace Kit::Live
