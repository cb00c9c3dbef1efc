#include "engine/render/batch/OpaqueCells.h"

#include <algorithm>

namespace Engine::Render {

void OpaqueCells::Reset(glm::ivec2 surface) {
    size = surface;
    columns = (size.x + cellSide - 1) / cellSide;
    rows = (size.y + cellSide - 1) / cellSide;
    opaque.assign(std::size_t(columns) * std::size_t(rows), 0);
}

PixelRect OpaqueCells::Around(const PixelRect& rect) const {
    const auto down = [](int value) { return std::max(value, 0) / cellSide * cellSide; };
    const auto up = [](int value) { return (std::max(value, 0) + cellSide - 1) / cellSide * cellSide; };
    return PixelRect{down(rect.x0), down(rect.y0), up(rect.x1), up(rect.y1)}.Within(size);
}

void OpaqueCells::Learn(const PixelRect& rect, const std::uint8_t* pixels) {
    const std::size_t stride = std::size_t(rect.Width()) * 4;
    for (int cellY = rect.y0 / cellSide; cellY * cellSide < rect.y1; ++cellY) {
        for (int cellX = rect.x0 / cellSide; cellX * cellSide < rect.x1; ++cellX) {
            const int x0 = std::max(cellX * cellSide, rect.x0), x1 = std::min(cellX * cellSide + cellSide, rect.x1);
            const int y0 = std::max(cellY * cellSide, rect.y0), y1 = std::min(cellY * cellSide + cellSide, rect.y1);
            bool all = true;
            for (int y = y0; y < y1 && all; ++y) {
                // The pixels come from the rectangle's top row down.
                const std::uint8_t* row = pixels + std::size_t(rect.y1 - 1 - y) * stride;
                for (int x = x0; x < x1; ++x)
                    if (row[std::size_t(x - rect.x0) * 4 + 3] != 255) {
                        all = false;
                        break;
                    }
            }
            opaque[std::size_t(cellY) * std::size_t(columns) + std::size_t(cellX)] = all;
        }
    }
}

std::optional<std::vector<PixelRect>> OpaqueCells::Uncovered(std::span<const PixelRect> changed, int maxRegions) const {
    std::vector<std::uint8_t> drawn(opaque.size());
    for (std::size_t cell = 0; cell < opaque.size(); ++cell) drawn[cell] = !opaque[cell];
    for (const PixelRect& change : changed) {
        const PixelRect cells = Around(change);
        for (int y = cells.y0 / cellSide; y * cellSide < cells.y1; ++y)
            for (int x = cells.x0 / cellSide; x * cellSide < cells.x1; ++x)
                drawn[std::size_t(y) * std::size_t(columns) + std::size_t(x)] = 1;
    }
    std::vector<std::uint8_t> reached(static_cast<std::size_t>(columns));
    std::vector<PixelRect> found;
    // Of `found`, those that the last band reached the top of: a span of the next band that is the same grows one.
    std::vector<std::size_t> open, stillOpen;
    // Bands of rows, each with the spans of its columns that hold a cell to draw; a span as wide as one of the band
    // under it grows that rectangle. Taller bands give fewer rectangles, of more pixels.
    for (const int bandCells : {1, 2, 4, 8, 16, 32}) {
        found.clear();
        open.clear();
        for (int bandRow = 0; bandRow < rows && int(found.size()) <= maxRegions; bandRow += bandCells) {
            std::ranges::fill(reached, 0);
            for (int row = bandRow; row < std::min(bandRow + bandCells, rows); ++row)
                for (int column = 0; column < columns; ++column)
                    reached[std::size_t(column)] |=
                        drawn[std::size_t(row) * std::size_t(columns) + std::size_t(column)];
            const int y0 = bandRow * cellSide, y1 = std::min((bandRow + bandCells) * cellSide, size.y);
            stillOpen.clear();
            for (int column = 0; column < columns;) {
                if (!reached[std::size_t(column)]) {
                    ++column;
                    continue;
                }
                int end = column + 1;
                // Cells to draw closer than `joinCells` are drawn as one.
                for (int next = end; next < columns && next - end < joinCells; ++next)
                    if (reached[std::size_t(next)]) end = next + 1;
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
                }
                column = end;
            }
            std::swap(open, stillOpen);
        }
        if (int(found.size()) <= maxRegions) return found;
    }
    return std::nullopt;
}

} // namespace Engine::Render
