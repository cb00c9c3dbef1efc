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

} // namespace Kit
