#pragma once

#include "Messages.h"

namespace Platform::Games::OT_DRUMY {

/// Where the pegs and catchers are, in physics units: neighbouring pegs are 1 apart, and the top row's middle is the
/// origin. It is the same in every window, so a ball flies alike in all of them.
struct Pyramid {
    static constexpr int startPegCount = 3;
    static constexpr float rowStep = 0.88f;
    static constexpr Vec2 start{0, 0.9f};

    static int PegCount(int row) { return startPegCount + row; }
    static Vec2 Peg(int row, int column) {
        return {float(column) - float(PegCount(row) - 1) / 2, -rowStep * float(row)};
    }
    Vec2 Catcher(int index) const { return Peg(rows - 1, index) + Vec2(0.5f, -0.8f); }
    /// How many rows lie above that height.
    int RowsAbove(float y) const { return std::clamp(int(std::ceil(-y / rowStep)), 0, rows); }

    int rows = PegDropRow::fewest;
};

/// The waypoints of one drop: the start, one clear of the pegs under each row, one above the catcher, and the catcher.
/// They drift toward the catcher and differ at random from drop to drop.
std::vector<Vec2> CalculatePath(const Pyramid& pyramid, int catcher);

} // namespace Platform::Games::OT_DRUMY
