#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <span>

namespace Engine {

class MeshBuilder;

struct StrokePoint {
    Vec2 position{0, 0};
    float width = 1;
    Color color = Color::White;
};

enum class LineCap { Round, Butt };

struct StrokeStyle {
    LineCap cap = LineCap::Round;
    bool closed = false;
    /// Fades the edges out over this distance to either side of them.
    float softness = 0;
};

/// Draws a smooth line with round joins. Its pieces do not overlap, so it may be translucent. Neighbouring points
/// must differ.
void DrawStroke(MeshBuilder& mesh, std::span<const StrokePoint> points, const StrokeStyle& style = {});

} // namespace Engine
