#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_YEBU {

using namespace Kit;

/// A win line drawn as straight bars through its points, in the node's own units. Every bar reaches half a thickness
/// past both of its ends, so that the joints close and the line starts and ends a little beyond its outer points;
/// `roundEdgesAndCorners` rounds every end.
class LineConnector : public Component {
public:
    std::vector<Vec2> points;
    float thickness = 10;
    Color lineColor = Color::White;
    bool roundEdgesAndCorners = true;

    /// Lays the bars out anew; fewer than two points clear them.
    void RebuildLine();

private:
    std::vector<Ref<Node>> bars;
};

} // namespace Platform::Games::SL_YEBU
