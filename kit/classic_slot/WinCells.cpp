/*
 * Lays one hidden picture over each cell of a grid and plays frames on it by a clock that the
 * caller drives. `Begin` shows a copy, `SetTime` places it in its loop, and `End` stops and hides
 * it.
 */
#include "kit/classic_slot/WinCells.h"

namespace Kit::Classic {

WinCells::WinCells(Node& area, const LineGrid& grid, Vec2 symbolSize) : layer(Group(area, "WinLayer")) {
    for (int position = 0; position < grid.reelCount * grid.rowCount; ++position) {
        // Positions run along a row first: with 3 reels, position 5 is column 5 % 3 = 2 of row 5 /
        // 3 = 1.
        Image& image =
            Picture(*layer, fmt::format("Win{}", position),
                    {.at = grid.CellCentre(position % grid.reelCount, position / grid.reelCount), .size = symbolSize});
        cells.push_back({image, image.GetNode().Add<ImageAnimation>()});
        image.GetNode().SetActive(false);
    }
}

void WinCells::Begin(int position, std::vector<Sprite> frames) const {
    const Cell& cell = cells.at(position);
    cell.image->GetNode().SetActive(true);
    cell.animation->textureArray = std::move(frames);
    cell.animation->BeginSynchronizedPlayback();
    layer->SetActive(true);
}

void WinCells::SetTime(int position, double elapsed, float loopSeconds) const {
    cells.at(position).animation->SetSynchronizedTime(elapsed, loopSeconds);
}

void WinCells::End(int position) const {
    // `Begin` and `SetTime` throw for a position off the grid, as they use `at`.
    if (!Has(position)) return;
    const Cell& cell = cells[position];
    cell.animation->EndSynchronizedPlayback();
    cell.animation->StopAnimation();
    cell.image->GetNode().SetActive(false);
}

bool WinCells::AnyShown() const {
    return std::ranges::any_of(cells, [](const Cell& cell) { return cell.image->GetNode().IsActiveSelf(); });
}

} // namespace Kit::Classic
