#pragma once

#include "kit/Kit.h"

namespace Kit {

/// The dots that mark the points of a `UILineConnector`.
struct LineDots {
    float diameter = 30;
    /// The line's colour unless set.
    std::optional<Color> fill = {};
    Color border = Color::Black;
    float borderWidth = 0;
};

/// A line drawn as straight segments ("Segment_0" on) through its points, in the node's own units, optionally over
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
    /// Each segment reaches `overlapExtension` of the thickness past its points, at the line's ends too and whatever
    /// its rounding.
    bool overlapsEverywhere = false;
    /// A round dot over each point, "Dot0" on, over the segments.
    std::optional<LineDots> dots = {};

    /// Lays the segments out anew, fewer than two points clear them, and the dots at the points.
    void RebuildLine();

private:
    void Resize(std::vector<Ref<Node>>& segments, std::size_t count, const std::string& prefix);
    void LayDots();

    std::vector<Ref<Node>> activeSegments, activeBorderSegments, activeDots;
};

/// A line drawn through its anchors, one straight segment between each two, rebuilt every frame so that it follows
/// anchors that move. Each segment reaches a little past its ends, so that the joints have no gaps.
class LineConnector : public UILineConnector {
public:
    LineConnector() { thickness = 5; }

    std::vector<Ref<Node>> customPoints;
    /// Round segment ends; otherwise square ones.
    bool rounded = true;

    /// Takes the points from the anchors, then lays the line.
    void RebuildLine();
    void SetColor(Color color);

private:
    void LateUpdate() override { RebuildLine(); }
};

} // namespace Kit
