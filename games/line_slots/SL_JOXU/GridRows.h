#pragma once

#include "kit/line_slot/Reels.h"

namespace Platform::Games::SL_JOXU {

using namespace Kit;
using namespace Kit::LineSlot;

/// Each reel has five cells, of which the grid shows as many rows as the server's last matrix, from the top.
constexpr int cellsPerReel = 5;
/// The rows of most rounds. More are drawn smaller, in the place that these take.
constexpr int usualRows = 4;

/// Where the first `rows` rows of a grid of `options` show: their size in the grid's units, the scale at which they
/// are drawn, and how far their middle lies above the middle of the five.
struct ShownRows {
    static ShownRows Of(const ReelOptions& options, int rows);

    Vec2 size;
    float scale = 1;
    float middle = 0;
};

/// A reel set in a clip and a frame of its own, which close around the rows that the last matrix had.
struct RowWindow {
    static RowWindow Build(Node& parent, const ReelOptions& options, std::string frame);
    void ShowRows(int rows) const;

    Ref<Node> clip, frame;
    Ref<Reels> reels;
};

} // namespace Platform::Games::SL_JOXU
