/*
 * Keeps one bar node for each pair of neighbouring points, reusing those already made, and lays
 * every bar out again on each call; changed points or style show only after RebuildLine.
 */
#include "LineConnector.h"

namespace Platform::Games::SL_YEBU {

void LineConnector::RebuildLine() {
    const std::size_t count = points.size() < 2 ? 0 : points.size() - 1;
    while (bars.size() > count) {
        if (bars.back()) bars.back()->Destroy();
        bars.pop_back();
    }
    while (bars.size() < count)
        bars.emplace_back(Panel(GetNode(), fmt::format("Segment_{}", bars.size()), {.fill = Color::White}));
    for (std::size_t index = 0; index < count; ++index) {
        const Vec2 from = points[index], to = points[index + 1];
        const float length = glm::length(to - from);
        // Points that nearly coincide give no usable direction, and dividing by a zero length
        // would give NaN; such a bar lies level.
        const Vec2 direction = length > 0.001f ? (to - from) / length : Vec2{1, 0};
        Node& bar = *bars[index];
        // From (0, 0) to (30, 40) at thickness 10, the bar is 60 long and centred on (15, 20).
        bar.SetPosition((from + to) / 2.0f);
        bar.SetSize({length + thickness, thickness});
        bar.SetRotation(glm::degrees(std::atan2(direction.y, direction.x)));
        Image& image = bar.Require<Image>();
        Shape shape = image.shape.value_or(Shape{});
        shape.fill = lineColor;
        shape.radius = roundEdgesAndCorners ? thickness / 2 : 0;
        image.shape = shape;
    }
}

} // namespace Platform::Games::SL_YEBU
