/*
 * Keeps a grid of square cells over a surface, each marked opaque, clear or mixed from pixels that
 * were read back, and turns that grid into short lists of rectangles to draw. `Reset` comes first,
 * since it sizes the grid that `Learn` writes and the queries index. A query builds one flag per
 * cell in `Drawn`, and `Cover` hands the flags to `Rectangles` in ever taller bands until the
 * result fits the caller's limit. The queries leave the grid as it is, so their answers hold until
 * the next `Learn` or `Reset`.
 */
#include "engine/render/batch/OpaqueCells.h"

#include <algorithm>

namespace Engine::Render {

// Rounds up, so that a cell cut by the right or top edge counts: 100 by 60 pixels make 13 by 8
// cells. Every cell starts as mixed, the kind that is drawn and promises nothing.
void OpaqueCells::Reset(glm::ivec2 surface) {
    size = surface;
    columns = (size.x + cellSide - 1) / cellSide;
    rows = (size.y + cellSide - 1) / cellSide;
    kinds.assign(std::size_t(columns) * std::size_t(rows), mixed);
}

// Negative edges are raised to 0 before the division, which would round them towards zero. {30,
// 10, 35, 13} grows to {24, 8, 40, 16}.
PixelRect OpaqueCells::Around(const PixelRect& rect) const {
    const auto down = [](int value) { return std::max(value, 0) / cellSide * cellSide; };
    const auto up = [](int value) { return (std::max(value, 0) + cellSide - 1) / cellSide * cellSide; };
    return PixelRect{down(rect.x0), down(rect.y0), up(rect.x1), up(rect.y1)}.Within(size);
}

// A cell is judged by its pixels inside `rect` alone, and the verdict replaces the old one. So
// `rect` must end on cell edges or the surface's: half a cell would otherwise pass for a whole
// opaque one.
void OpaqueCells::Learn(const PixelRect& rect, const std::uint8_t* pixels) {
    const std::size_t stride = std::size_t(rect.Width()) * 4;
    for (int cellY = rect.y0 / cellSide; cellY * cellSide < rect.y1; ++cellY) {
        for (int cellX = rect.x0 / cellSide; cellX * cellSide < rect.x1; ++cellX) {
            const int x0 = std::max(cellX * cellSide, rect.x0), x1 = std::min(cellX * cellSide + cellSide, rect.x1);
            const int y0 = std::max(cellY * cellSide, rect.y0), y1 = std::min(cellY * cellSide + cellSide, rect.y1);
            // Once both are ruled out the cell is mixed whatever follows, and the scan of its rows
            // stops.
            bool allOpaque = true, allClear = true;
            for (int y = y0; y < y1 && (allOpaque || allClear); ++y) {
                // The pixels come from the rectangle's top row down.
                const std::uint8_t* row = pixels + std::size_t(rect.y1 - 1 - y) * stride;
                for (int x = x0; x < x1; ++x) {
                    const std::uint8_t* pixel = row + std::size_t(x - rect.x0) * 4;
                    allOpaque = allOpaque && pixel[3] == 255;
                    // Additive light has colour without alpha.
                    allClear = allClear && (pixel[0] | pixel[1] | pixel[2] | pixel[3]) == 0;
                }
            }
            kinds[std::size_t(cellY) * std::size_t(columns) + std::size_t(cellX)] = allOpaque  ? opaque
                                                                                    : allClear ? clear
                                                                                               : mixed;
        }
    }
}

// Clear cells are set as well as mixed ones, since what lies under them shows through. A change
// sets its cells even where they are opaque now, and overlapping changes merely set a flag twice.
std::vector<std::uint8_t> OpaqueCells::Drawn(std::span<const PixelRect> changed) const {
    std::vector<std::uint8_t> drawn(kinds.size());
    for (std::size_t cell = 0; cell < kinds.size(); ++cell) drawn[cell] = kinds[cell] != opaque;
    for (const PixelRect& change : changed) {
        const PixelRect cells = Around(change);
        for (int y = cells.y0 / cellSide; y * cellSide < cells.y1; ++y)
            for (int x = cells.x0 / cellSide; x * cellSide < cells.x1; ++x)
                drawn[std::size_t(y) * std::size_t(columns) + std::size_t(x)] = 1;
    }
    return drawn;
}

// Works from the bottom band up. The rectangles cannot overlap: the spans of a band are apart, and
// a rectangle grows only into the columns of a span equal to its own.
std::optional<std::vector<PixelRect>> OpaqueCells::Rectangles(const std::vector<std::uint8_t>& cells, int bandCells,
                                                              bool within, int maxRegions) const {
    std::vector<std::uint8_t> reached(static_cast<std::size_t>(columns));
    std::vector<PixelRect> found;
    // Of `found`, those that the last band reached the top of: a span of the next band that is the same grows one.
    std::vector<std::size_t> open, stillOpen;
    // Joining takes in cells that are not set, which only draws more than needed. With `within`,
    // the result promises that every cell is set, so nothing may be bridged.
    const int join = within ? 0 : joinCells;
    for (int bandRow = 0; bandRow < rows; bandRow += bandCells) {
        const int rowsTo = std::min(bandRow + bandCells, rows);
        for (int column = 0; column < columns; ++column) {
            bool any = false, all = true;
            for (int row = bandRow; row < rowsTo; ++row) {
                const bool set = cells[std::size_t(row) * std::size_t(columns) + std::size_t(column)];
                any = any || set;
                all = all && set;
            }
            reached[std::size_t(column)] = within ? all : any;
        }
        const int y0 = bandRow * cellSide, y1 = std::min(rowsTo * cellSide, size.y);
        stillOpen.clear();
        for (int column = 0; column < columns;) {
            if (!reached[std::size_t(column)]) {
                ++column;
                continue;
            }
            // With a join of 2, a gap of one cell is bridged and a gap of two is not: columns 3
            // and 5 become one span from 3 to 6, while 3 and 6 stay apart.
            int end = column + 1;
            // Cells closer than `join` are taken as one.
            for (int next = end; next < columns && next - end < join; ++next)
                if (reached[std::size_t(next)]) end = next + 1;
            while (end < columns && reached[std::size_t(end)]) ++end;
            const int x0 = column * cellSide, x1 = std::min(end * cellSide, size.x);
            const auto same = std::ranges::find_if(open, [&](std::size_t index) {
                return found[index].x0 == x0 && found[index].x1 == x1 && found[index].y1 == y0;
            });
            if (same != open.end()) {
                found[*same].y1 = y1;
                stillOpen.push_back(*same);
            } else {
                stillOpen.push_back(found.size());
                found.push_back({x0, y0, x1, y1});
                // Only a new rectangle counts towards the limit; growing one is free.
                if (int(found.size()) > maxRegions) return std::nullopt;
            }
            column = end;
        }
        // A rectangle that this band did not grow drops out here, so a later band cannot stretch
        // it over the gap.
        std::swap(open, stillOpen);
    }
    return found;
}

// Cells set in rows 0, 2, 4 and 6 of one column take four rectangles in bands of one row, but a
// single one in bands of two.
std::optional<std::vector<PixelRect>> OpaqueCells::Cover(const std::vector<std::uint8_t>& cells, int maxRegions) const {
    // Taller bands give fewer rectangles, of more pixels.
    for (const int bandCells : {1, 2, 4, 8, 16, 32})
        if (auto found = Rectangles(cells, bandCells, false, maxRegions)) return found;
    return std::nullopt;
}

std::optional<std::vector<PixelRect>> OpaqueCells::Uncovered(std::span<const PixelRect> changed, int maxRegions) const {
    return Cover(Drawn(changed), maxRegions);
}

std::optional<OpaqueCells::Split> OpaqueCells::SplitUncovered(std::span<const PixelRect> changed,
                                                              int maxRegions) const {
    std::vector<std::uint8_t> drawn = Drawn(changed);
    std::vector<std::uint8_t> clearCells(drawn.size());
    for (std::size_t cell = 0; cell < kinds.size(); ++cell) clearCells[cell] = kinds[cell] == clear;
    Split split;
    // Of the clear cells, those that fill bands of rows across, in few rectangles; the rest goes with the others.
    for (const int bandCells : {4, 8, 16}) {
        // An empty list is a result too, and ends the search; nothing found at any height leaves
        // all the clear cells to the rest. The limits add up: with 64, as many as 32 clear
        // rectangles and 64 others.
        if (auto found = Rectangles(clearCells, bandCells, true, maxRegions / 2)) {
            split.clear = std::move(*found);
            break;
        }
    }
    // Taken out of the flags, these cells no longer call for a rectangle of their own in the rest.
    for (const PixelRect& rect : split.clear)
        for (int y = rect.y0 / cellSide; y * cellSide < rect.y1; ++y)
            for (int x = rect.x0 / cellSide; x * cellSide < rect.x1; ++x)
                drawn[std::size_t(y) * std::size_t(columns) + std::size_t(x)] = 0;
    auto rest = Cover(drawn, maxRegions);
    if (!rest) return std::nullopt;
    split.rest = std::move(*rest);
    return split;
}

} // namespace Engine::Render
