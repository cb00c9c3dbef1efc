#pragma once

#include "engine/render/Texture.h"

#include <memory>

namespace Engine {

enum class Blend { Normal, Additive };

/// A band of light that crosses a graphic.
struct Shine {
    /// 0 is no shine.
    float strength = 0;
    /// The band enters at 0 and has left at 1.
    float progress = 0;
    /// In fractions of the way across.
    float width = 0.25f;
    float degrees = -25;
    /// With a period it runs by itself: one sweep of `duration` seconds in every period, `progress` periods ahead.
    float period = 0;
    float duration = 0.9f;
};

/// Effects on whatever a graphic draws. They combine, and none costs a draw call.
struct Material {
    /// From 0 to 1: how far the colours are mixed toward grey, and toward white.
    float greyscale = 0;
    float flash = 0;
    Shine shine = {};
    /// Stretched over the node's rectangle, it hides the graphic where it is opaque. See `PaintedMask`.
    std::shared_ptr<Texture> paintedMask = {};
};

} // namespace Engine
