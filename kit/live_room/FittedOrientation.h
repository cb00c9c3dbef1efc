#pragma once

#include "kit/orientation/OCController.h"

namespace Kit::Live {

/// The orientation of a live room: the stage is never turned, and follows the window's width or its height, whichever
/// shows all of it. `reference` is the landscape size; a game that supports both gets its sides swapped in a tall
/// window, and a portrait game always. After the start it moves only when the platform calls `SwitchDisplay`.
class FittedOrientation : public Orientation {
public:
    explicit FittedOrientation(Node& canvas, const OrientationOptions& options = {});

    /// Arranges the scene for the two shapes.
    OCController& Layout() const { return *layout; }

private:
    void ApplyMatch(int width, int height) override;
    void WarnOfInvalidSize(const std::string& dimensions) const override;

    Ref<OCController> layout;
};

} // namespace Kit::Live
