#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Stroke.h"

#include <vector>

namespace Engine {

/// A smooth line through points in the node's own units, with an optional glow: a pay line, a path, a chart.
class Polyline : public Graphic {
public:
    static constexpr bool copyable = true;

    Polyline() = default;
    explicit Polyline(std::vector<Vec2> points, float width = 6, Color color = Color::White);

    void Draw(MeshBuilder& mesh) override;

    std::vector<Vec2> points;
    float width = 6;
    LineCap cap = LineCap::Round;
    bool closed = false;
    /// How much of its length is drawn, from the first point: tween it to trace the line.
    float progress = 1;
    /// How far a glow in the line's colour reaches beyond its edges.
    float glow = 0;
    float glowStrength = 0.9f;

private:
    void Trace();

    std::vector<StrokePoint> traced;
};

} // namespace Engine
