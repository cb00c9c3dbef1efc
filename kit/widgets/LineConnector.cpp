#include "kit/widgets/LineConnector.h"

namespace Kit {

void LineConnector::EnsureSegmentCount(int count) {
    while (int(activeSegments.size()) > count) {
        activeSegments.back()->Destroy();
        activeSegments.pop_back();
    }
    while (int(activeSegments.size()) < count) {
        Node& segment = Panel(GetNode(), fmt::format("Segment_{}", activeSegments.size()),
                              {.fill = Color::White, .radius = rounded ? thickness / 2 : 0});
        segment.SetPivot({0, 0.5f});
        segment.Require<Image>().SetColor(lineColor);
        activeSegments.emplace_back(segment);
    }
}

void LineConnector::RebuildLine() {
    std::vector<Vec2> points;
    for (const Ref<Node>& anchor : customPoints)
        if (anchor) points.push_back(GetNode().ToLocal(anchor->WorldPosition()));
    EnsureSegmentCount(points.size() < 2 ? 0 : int(points.size()) - 1);
    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
        Vec2 from = points[index], to = points[index + 1];
        const float length = glm::length(to - from);
        if (length > 0.001f && overlapExtension > 0) {
            const Vec2 along = (to - from) / length * (overlapExtension * thickness);
            from -= along;
            to += along;
        }
        Node& segment = *activeSegments[index];
        segment.SetPosition(from);
        segment.SetSize({glm::length(to - from), thickness});
        segment.SetRotation(glm::degrees(std::atan2(to.y - from.y, to.x - from.x)));
    }
}

void LineConnector::SetColor(Color color) {
    lineColor = color;
    for (const Ref<Node>& segment : activeSegments) segment->Require<Image>().SetColor(color);
}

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
        const float before = (first ? roundEdges : roundCorners) ? thickness * 0.5f
                             : first                             ? 0
                                                                 : thickness * overlapExtension;
        const float after = (last ? roundEdges : roundCorners) ? thickness * 0.5f
                            : last                             ? 0
                                                               : thickness * overlapExtension;
        Vec2 from = points[index], to = points[index + 1];
        Vec2 direction{1, 0};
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
    Resize(activeDots, points.size(), "Dot");
    for (std::size_t index = 0; index < points.size(); ++index) {
        // Over the segments, also those made after it.
        activeDots[index]->SetAsLastSibling();
        activeDots[index]->SetPosition(points[index]);
    }
}

} // namespace Kit
