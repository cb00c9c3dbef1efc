#pragma once

#include "kit/Kit.h"

namespace Kit {

/// Keeps a round picture whole in the window: as large as `size`, or smaller where its centre stands nearer an edge
/// than half of that, so that it ends before the edge however the window is shaped. It measures in the picture's own
/// units before its scale, so a popup's tweens still play with that.
class WithinWindow : public Component {
public:
    explicit WithinWindow(float size) : size(size), round(true) {}
    /// A soft picture of two sides, such as a glow, whose width and height each give way to the edges across them
    /// alone, whichever way the stage is turned.
    explicit WithinWindow(Vec2 size) : size(size), round(false) {}

    Vec2 size;
    bool round;
    /// The share of the room to the nearest edge that it may take.
    static constexpr float fade = 0.85f;

private:
    void LateUpdate() override;
};

struct RaysOptions {
    std::string name = "Rays";
    Vec2 at = {};
    /// Their largest side, in a window with room for it.
    float size = 1500;
    Color color = Color::White;
    /// None leaves their turning to the game.
    float degreesPerSecond = 18;
    Blend blend = Blend::Normal;
};

/// Rays that turn slowly behind something to celebrate, fading out before the window's edges.
Image& CelebrationRays(Node& parent, const RaysOptions& options);

} // namespace Kit
