#pragma once

#include "core/services/Common.h"
#include "engine/base/Math.h"

#include <bitset>

namespace Platform::Core {

/// Counts how much of a card is uncovered on a coarse grid, so that the mask is never read back.
class ScratchCoverage {
public:
    static constexpr int GridCols = 20;
    static constexpr int GridRows = 30;
    static constexpr int completionPercent = 70;

    /// Takes the cells whose centres lie under the brush. Both are in fractions of the card.
    void Add(Vec2 at, Vec2 radius) {
        for (int cell = 0; cell < GridCols * GridRows; ++cell) {
            const Vec2 centre = (Vec2(cell % GridCols, cell / GridCols) + 0.5f) / Vec2(GridCols, GridRows);
            if (glm::length((centre - at) / radius) <= 1) scratched.set(std::size_t(cell));
        }
    }

    int CellCount() const { return int(scratched.count()); }
    double Percent() const { return 100.0 * CellCount() / (GridCols * GridRows); }
    bool IsComplete() const { return Percent() >= completionPercent; }

private:
    std::bitset<GridCols * GridRows> scratched;
};

} // namespace Platform::Core
