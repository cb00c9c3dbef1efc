/*
 * Draws a line through points, up to a share of its length. `Draw` has `Trace` rebuild `traced`
 * each time, then strokes it once for the glow, if there is one, and once for the line on top.
 */
#include "engine/render/Polyline.h"

#include "engine/render/MeshBuilder.h"

namespace Engine {
namespace {
constexpr float shortestSegment = 0.01f;
}

Polyline::Polyline(std::vector<Vec2> points, float width, Color color) : points(std::move(points)), width(width) {
    SetColor(color);
}

void Polyline::Trace() {
    // Needs at least one point, or the subtraction wraps round; `Draw` returns before that.
    const std::size_t segments = closed ? points.size() : points.size() - 1;
    const auto endOf = [&](std::size_t segment) { return points[(segment + 1) % points.size()]; };
    float remaining = 0;
    for (std::size_t i = 0; i < segments; ++i) remaining += glm::distance(points[i], endOf(i));
    // Infinity keeps rounding from leaving a full line slightly short. At 0.75 of two segments of
    // 100, 150 remain: the first is kept whole and the second is cut at its middle.
    remaining = progress >= 1 ? INFINITY : remaining * progress;

    traced.assign(1, {points[0]});
    for (std::size_t i = 0; i < segments && remaining > 0; ++i) {
        const float length = glm::distance(points[i], endOf(i));
        const Vec2 end = length <= remaining ? endOf(i) : Lerp(points[i], endOf(i), remaining / length);
        if (glm::distance(end, traced.back().position) > shortestSegment) traced.push_back({end});
        remaining -= length;
    }
}

void Polyline::Draw(MeshBuilder& mesh) {
    if (points.size() < 2) return;
    Trace();
    // A closed triangle traces four points, the last on top of the first; that one is dropped so
    // the stroke can join there.
    const bool loops = traced.size() > 3 && glm::distance(traced.back().position, points[0]) <= shortestSegment;
    if (loops) traced.pop_back();

    const auto stroke = [&](float strokeWidth, float alpha, float softness) {
        for (StrokePoint& point : traced) point = {point.position, strokeWidth, Color::White.WithAlpha(alpha)};
        DrawStroke(mesh, traced, {cap, loops, softness});
    };
    if (glow > 0) {
        mesh.SetBlend(Blend::Additive);
        stroke(width, glowStrength, glow);
        mesh.SetBlend(blend);
    }
    stroke(width, 1, 0);
}

} // namespace Engine
