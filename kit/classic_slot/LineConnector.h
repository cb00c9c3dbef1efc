#pragma once

#include "kit/Kit.h"

namespace Kit::Classic {

/// A pay line drawn as straight segments ("Segment_0" on) through its points, in the node's own units, optionally over
/// a border. Without rounding the outer ends are cut square at the first and last points and the joints overlap a
/// little; with `roundEdges` the ends have half-round caps, with `roundCorners` the joints are round.
class UILineConnector : public Component {
public:
    std::vector<Vec2> points;
    float thickness = 12;
    Color lineColor = Color::White;
    bool roundCorners = false, roundEdges = false;
    bool useBorder = false;
    Color borderColor = Color::Black;
    float borderWidth = 2;
    /// A glow around the line's segments, in this colour.
    std::optional<Color> glow = {};
    /// Of the thickness, at each square joint.
    float overlapExtension = 0.15f;

    /// Lays the segments out anew; fewer than two points clear them.
    void RebuildLine();

private:
    void Resize(std::vector<Ref<Node>>& segments, std::size_t count, const std::string& prefix);

    std::vector<Ref<Node>> activeSegments, activeBorderSegments;
};

} // namespace Kit::Classic
