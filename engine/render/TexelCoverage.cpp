/*
 * Tracks which square cells of a texture may hold something other than zero bytes, one bit to a
 * cell, so that a box of texels can be narrowed to the part worth looking at. Pixel uploads and
 * plain boxes set bits, after fitting the grid to the texture's size; the two queries read them.
 * Answers err toward covered: a cell counts whole once part of it does, and while the grid has no
 * size or is marked filled, a box that isn't empty comes back whole.
 */
#include "engine/render/TexelCoverage.h"

#include <algorithm>

namespace Engine::Render {

void TexelCoverage::Resize(int width, int height) {
    const int newColumns = (width + cellSide - 1) / cellSide;
    const int newRows = (height + cellSide - 1) / cellSide;
    if (newColumns == columns && newRows == rows) return;
    // Each row starts on a new word, so the last word of a row may be partly unused.
    const int newWords = (newColumns + 63) / 64;
    std::vector<std::uint64_t> grown(std::size_t(newWords) * std::size_t(newRows), 0);
    // The words per row may change, so each word moves to a new index and the block can't be
    // copied whole. Cells new to the grid start uncovered.
    for (int row = 0; row < std::min(rows, newRows); ++row)
        for (int word = 0; word < std::min(words, newWords); ++word)
            grown[std::size_t(row * newWords + word)] = bits[std::size_t(row * words + word)];
    columns = newColumns;
    rows = newRows;
    words = newWords;
    bits = std::move(grown);
}

// `pixels` holds the patch alone, its rows tightly packed, and `x`, `y` place it in the texture.
// Zero bytes never clear a bit, so a cell stays covered when its content is later overwritten with
// nothing.
void TexelCoverage::Add(int width, int height, int x, int y, int patchWidth, int patchHeight, int bytesPerPixel,
                        const std::uint8_t* pixels) {
    if (filled) return;
    Resize(width, height);
    const std::size_t stride = std::size_t(patchWidth) * std::size_t(bytesPerPixel);
    for (int row = y / cellSide; row * cellSide < y + patchHeight && row < rows; ++row) {
        // The part of the cell that lies inside the patch, counted from the patch's own top row.
        const int top = std::max(row * cellSide, y) - y;
        const int bottom = std::min((row + 1) * cellSide, y + patchHeight) - y;
        for (int column = x / cellSide; column * cellSide < x + patchWidth && column < columns; ++column) {
            if (Covered(column, row)) continue;
            const int left = std::max(column * cellSide, x) - x;
            const int right = std::min((column + 1) * cellSide, x + patchWidth) - x;
            const std::size_t length = std::size_t(right - left) * std::size_t(bytesPerPixel);
            for (int line = top; line < bottom; ++line) {
                const std::uint8_t* start = pixels + std::size_t(line) * stride + std::size_t(left) * bytesPerPixel;
                if (std::any_of(start, start + length, [](std::uint8_t byte) { return byte != 0; })) {
                    // Column 70 is bit 6 of its row's second word. One byte that isn't zero
                    // settles the cell, so the scan of its lines stops here.
                    bits[std::size_t(row) * std::size_t(words) + std::size_t(column / 64)] |= 1ull << (column % 64);
                    break;
                }
            }
        }
    }
}

void TexelCoverage::Cover(int width, int height, TexelBox box) {
    if (filled) return;
    Resize(width, height);
    const int firstColumn = std::max(box.x0, 0) / cellSide, firstRow = std::max(box.y0, 0) / cellSide;
    // The start rounds down and the end up, so a cell the box merely touches is covered whole.
    const int endColumn = std::min((box.x1 + cellSide - 1) / cellSide, columns);
    const int endRow = std::min((box.y1 + cellSide - 1) / cellSide, rows);
    for (int row = firstRow; row < endRow; ++row)
        for (int column = firstColumn; column < endColumn; ++column)
            bits[std::size_t(row) * std::size_t(words) + std::size_t(column / 64)] |= 1ull << (column % 64);
}

std::optional<TexelBox> TexelCoverage::Within(TexelBox box) const {
    if (box.IsEmpty()) return std::nullopt;
    if (filled) return box;
    // Beyond the texture its edges repeat; beyond what was added nothing is known.
    const int width = columns * cellSide, height = rows * cellSide;
    if (width == 0 || height == 0) return box;
    // A box wholly outside is moved onto the nearest edge texel: x from -10 to -5 becomes 0 to 1,
    // which tests the first column.
    const TexelBox edges{std::clamp(box.x0, 0, width - 1), std::clamp(box.y0, 0, height - 1),
                         std::clamp(box.x1, 1, width), std::clamp(box.y1, 1, height)};
    const int firstColumn = edges.x0 / cellSide, firstRow = edges.y0 / cellSide;
    const int endColumn = (edges.x1 + cellSide - 1) / cellSide, endRow = (edges.y1 + cellSide - 1) / cellSide;
    bool any = false;
    for (int row = firstRow; row < endRow && !any; ++row)
        for (int column = firstColumn; column < endColumn && !any; ++column) any = Covered(column, row);
    if (!any) return std::nullopt;
    // Starts inside out, so the first covered cell sets all four bounds. At least one exists, as
    // the pass above returned otherwise.
    int left = endColumn, right = firstColumn - 1, top = endRow, bottom = firstRow - 1;
    for (int row = firstRow; row < endRow; ++row) {
        for (int column = firstColumn; column < endColumn; ++column) {
            if (!Covered(column, row)) continue;
            left = std::min(left, column);
            right = std::max(right, column);
            top = std::min(top, row);
            bottom = std::max(bottom, row);
        }
    }
    // A covered edge stands for the texels beyond it.
    const auto reach = [](int from, int to, int low, int high) {
        // Pushes a bound on the grid's edge far outward, so that the cut to `box` below keeps the
        // part beyond. With a grid 64 wide and its last column covered, a box ending at 200 still
        // ends at 200, not 64.
        return std::pair(from == low ? -(1 << 20) : from, to == high ? 1 << 20 : to);
    };
    const auto [x0, x1] = reach(left * cellSide, (right + 1) * cellSide, 0, width);
    const auto [y0, y1] = reach(top * cellSide, (bottom + 1) * cellSide, 0, height);
    return TexelBox{std::max(x0, box.x0), std::max(y0, box.y0), std::min(x1, box.x1), std::min(y1, box.y1)};
}

// Gives the covered runs of columns as half-open x ranges, from left to right, where `Within`
// gives a single box that includes the gaps. What `spans` held before is dropped.
void TexelCoverage::CoveredColumns(TexelBox box, std::vector<std::pair<int, int>>& spans) const {
    spans.clear();
    if (box.IsEmpty()) return;
    const int width = columns * cellSide, height = rows * cellSide;
    if (filled || width == 0 || height == 0) {
        spans.emplace_back(box.x0, box.x1);
        return;
    }
    const TexelBox edges{std::clamp(box.x0, 0, width - 1), std::clamp(box.y0, 0, height - 1),
                         std::clamp(box.x1, 1, width), std::clamp(box.y1, 1, height)};
    const int firstColumn = edges.x0 / cellSide, firstRow = edges.y0 / cellSide;
    const int endColumn = (edges.x1 + cellSide - 1) / cellSide, endRow = (edges.y1 + cellSide - 1) / cellSide;
    // One covered cell in the box's rows is enough for the whole column.
    const auto columnCovered = [&](int column) {
        for (int row = firstRow; row < endRow; ++row)
            if (Covered(column, row)) return true;
        return false;
    };
    for (int column = firstColumn; column < endColumn;) {
        if (!columnCovered(column)) {
            ++column;
            continue;
        }
        const int start = column;
        while (column < endColumn && columnCovered(column)) ++column;
        // A covered edge stands for the texels beyond it.
        const int x0 = start == 0 ? box.x0 : std::max(start * cellSide, box.x0);
        // `column` is now one past the run, so it equals `columns` when the run includes the last
        // one.
        const int x1 = column == columns ? box.x1 : std::min(column * cellSide, box.x1);
        if (x0 < x1) spans.emplace_back(x0, x1);
    }
}

} // namespace Engine::Render
