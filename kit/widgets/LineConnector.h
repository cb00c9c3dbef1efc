#pragma once

#include "kit/Kit.h"

namespace Kit {

/// A line drawn through its anchors, one straight segment between each two, rebuilt every frame so that it follows
/// anchors that move. Each segment reaches a little past its ends, so that the joints have no gaps.
class LineConnector : public Component {
public:
    std::vector<Ref<Node>> customPoints;
    float thickness = 5;
    Color lineColor = Color::White;
    /// Of the thickness, at each end of a segment.
    float overlapExtension = 0.15f;
    /// Round segment ends; otherwise square ones.
    bool rounded = true;

    void RebuildLine();
    void SetColor(Color color);

private:
    void LateUpdate() override { RebuildLine(); }
    void EnsureSegmentCount(int count);

    std::vector<Ref<Node>> activeSegments;
};

} // namespace Kit
