/*
 * Lays a line through a list of points as one rotated panel for each pair of neighbours, with
 * optional border panels beneath and dots on top. `RebuildLine` first brings the lists of child
 * nodes to the right length, then places and shapes each segment, and last lays the dots. Nodes
 * are kept between rebuilds, so a rebuild mostly moves what is there. `LineConnector` fills the
 * points from anchor nodes before handing over to the same steps.
 */
#include "kit/widgets/LineConnector.h"

namespace Kit {

// Adds and removes at the end only, so the number in a node's name stays its place in the list. A
// reference that is already empty is just dropped.
void UILineConnector::Resize(std::vector<Ref<Node>>& segments, std::size_t count, const std::string& prefix) {
    while (segments.size() > count) {
        if (segments.back()) segments.back()->Destroy();
        segments.pop_back();
    }
    while (segments.size() < count)
        segments.emplace_back(Panel(GetNode(), fmt::format("{}{}", prefix, segments.size()), {.fill = Color::White}));
}

void UILineConnector::RebuildLine() {
    const std::size_t count = points.size() < 2 ? 0 : points.size() - 1;
    borderWidth = std::max(borderWidth, 0.0f);
    // The border is made first, so that it lies under the line.
    Resize(activeBorderSegments, useBorder && borderWidth > 0 ? count : 0, "BorderSegment_");
    Resize(activeSegments, count, "Segment_");
    for (std::size_t index = 0; index < count; ++index) {
        const bool first = index == 0, last = index + 1 == count;
        // How far the segment reaches past a point at the line's end, or at a joint.
        const auto reach = [this](bool end) {
            if (overlapsEverywhere) return thickness * overlapExtension;
            // Half the thickness is also the radius of the rounding, so the centre of the round
            // end falls on the point itself.
            if (end ? roundEdges : roundCorners) return thickness * 0.5f;
            return end ? 0 : thickness * overlapExtension;
        };
        const float before = reach(first), after = reach(last);
        Vec2 from = points[index], to = points[index + 1];
        Vec2 direction{1, 0};
        // Points that nearly coincide have no direction to divide out; the segment then lies along
        // the x axis and reaches past neither end.
        if (const float length = glm::length(to - from); length > 0.001f) {
            direction = (to - from) / length;
            from -= direction * before;
            to += direction * after;
        }
        const float length = glm::length(to - from);
        const float angle = glm::degrees(std::atan2(direction.y, direction.x));
        const auto place = [&](Node& segment, float grow, Color color, bool startRound, bool endRound) {
            segment.SetPosition((from + to) / 2.0f - direction * 0.0f);
            segment.SetSize({length + 2 * grow, thickness + 2 * grow});
            segment.SetRotation(angle);
            Image& image = segment.Require<Image>();
            Shape shape = image.shape.value_or(Shape{});
            shape.fill = color;
            shape.radius = thickness / 2 + grow;
            const unsigned corners =
                (startRound ? unsigned(Corners::Left) : 0u) | (endRound ? unsigned(Corners::Right) : 0u);
            // The panel is turned so that its x axis runs from `from` to `to`, which makes its
            // left corners the start of the segment.
            shape.corners = Corners(corners);
            if (corners == 0) shape.radius = 0;
            // The same glow as a panel's, about the line and not its border.
            shape.shadow = glow && grow == 0 ? Shadow{*glow, 28} : Shadow{};
            image.shape = shape;
        };
        const bool startRound = first ? roundEdges : roundCorners;
        const bool endRound = last ? roundEdges : roundCorners;
        if (index < activeBorderSegments.size())
            place(*activeBorderSegments[index], borderWidth, borderColor, startRound, endRound);
        place(*activeSegments[index], 0, lineColor, startRound, endRound);
    }
    LayDots();
}

void UILineConnector::LayDots() {
    if (!dots) return Resize(activeDots, 0, "Dot");
    while (activeDots.size() < points.size())
        activeDots.emplace_back(Panel(GetNode(), fmt::format("Dot{}", activeDots.size()),
                                      {.size = Vec2(dots->diameter),
                                       .fill = dots->fill.value_or(lineColor),
                                       .radius = dots->diameter / 2,
                                       .border = dots->border,
                                       .borderWidth = dots->borderWidth}));
    // Only shortens the list here: the loop above has made the dots that were missing, with their
    // own look instead of the plain white panel that `Resize` adds.
    Resize(activeDots, points.size(), "Dot");
    for (std::size_t index = 0; index < points.size(); ++index) {
        // Over the segments, also those made after it.
        activeDots[index]->SetAsLastSibling();
        activeDots[index]->SetPosition(points[index]);
    }
}

void LineConnector::RebuildLine() {
    points.clear();
    // Anchors that are gone are passed over, so the line runs straight between their neighbours.
    for (const Ref<Node>& anchor : customPoints)
        if (anchor) points.push_back(GetNode().ToLocal(anchor->WorldPosition()));
    // Set anew on each rebuild, so `rounded` decides here and values given to the inherited fields
    // do not last.
    roundCorners = roundEdges = rounded;
    overlapsEverywhere = true;
    UILineConnector::RebuildLine();
}

void LineConnector::SetColor(Color color) {
    lineColor = color;
    RebuildLine();
}

} // namespace Kit
