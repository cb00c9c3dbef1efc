#pragma once

#include "engine/render/Graphic.h"

namespace Engine {

/// A comet of light that runs round the outline of its node's rectangle. Its glow reaches four stroke widths beyond.
class BorderBeam : public Graphic {
public:
    static constexpr bool copyable = true;

    void Draw(MeshBuilder& mesh) override;

    /// One lap is 0 to 1, clockwise from the top; the beam fades in and out at the two ends.
    float progress = 0;
    /// With a period it circles by itself without fading, one lap in that many seconds.
    float period = 0;
    float strokeWidth = 5;
    float cornerRadius = 24;
    /// The share of the outline that the comet covers.
    float length = 0.35f;
    Color headColor = Rgb(0xfff3b0);
    Color tailColor = Rgb(0xff8a00);
};

} // namespace Engine
