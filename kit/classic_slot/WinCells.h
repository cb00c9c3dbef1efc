#pragma once

#include "kit/classic_slot/LineReelView.h"
#include "kit/widgets/ImageAnimation.h"

namespace Kit::Classic {

/// Copies of a grid's visible cells over its reels, for the runs of a `LineReelView`'s two-phase win: in a group
/// "WinLayer" of the area, a picture for each cell ("Win0" on, by row × reels + reel) that plays a winning symbol's
/// frames on the run's one clock. Each copy is hidden until it is begun; the game draws its symbol on it first.
class WinCells {
public:
    struct Cell {
        Ref<Image> image;
        Ref<ImageAnimation> animation;
    };

    WinCells() = default;
    /// Copies of `symbolSize` at the centres of the grid's cells; the group is built where it is in the area's order.
    WinCells(Node& area, const LineGrid& grid, Vec2 symbolSize);

    bool Has(int position) const { return position >= 0 && position < int(cells.size()); }
    const Cell& At(int position) const { return cells.at(position); }
    /// Shows the copy and the group, and holds these frames at their first for the run's clock.
    void Begin(int position, std::vector<Sprite> frames) const;
    void SetTime(int position, double elapsed, float loopSeconds) const;
    /// Hides the copy, its frames stopped; nothing for a position off the grid.
    void End(int position) const;
    /// Some copy shows.
    bool AnyShown() const;

    Ref<Node> layer;

private:
    std::vector<Cell> cells;
};

} // namespace Kit::Classic
