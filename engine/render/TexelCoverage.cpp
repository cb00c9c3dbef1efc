#include "engine/render/TexelCoverage.h"

#include <algorithm>

namespace Engine::Render {

void TexelCoverage::Resize(int width, int height) {
    const int newColumns = (width + cellSide - 1) / cellSide;
    const int newRows = (height + cellSide - 1) / cellSide;
    if (newColumns == columns && newRows == rows) return;
    const int newWords = (newColumns + 63) / 64;
    std::vector<std::uint64_t> grown(std::size_t(newWords) * std::size_t(newRows), 0);
    for (int row = 0; row < std::min(rows, newRows); ++row)
        for (int word = 0; word < std::min(words, newWords); ++word)
            grown[std::size_t(row * newWords + word)] = bits[std::size_t(row * words + word)];
    columns = newColumns;
    rows = newRows;
    words = newWords;
    bits = std::move(grown);
}

void TexelCoverage::Add(int width, int height, int x, int y, int patchWidth, int patchHeight, int bytesPerPixel,
                        const std::uint8_t* pixels) {
    if (filled) return;
    Resize(width, height);
    const std::size_t stride = std::size_t(patchWidth) * std::size_t(bytesPerPixel);
    for (int row = y / cellSide; row * cellSide < y + patchHeight && row < rows; ++row) {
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
                    bits[std::size_t(row) * std::size_t(words) + std::size_t(column / 64)] |= 1ull << (column % 64);
                    break;
                }
            }
        }
    }
}

std::optional<TexelBox> TexelCoverage::Within(TexelBox box) const {
    if (box.IsEmpty()) return std::nullopt;
    if (filled) return box;
    const int firstColumn = std::max(box.x0, 0) / cellSide;
    const int firstRow = std::max(box.y0, 0) / cellSide;
    const int endColumn = (std::max(box.x1, 0) + cellSide - 1) / cellSide;
    const int endRow = (std::max(box.y1, 0) + cellSide - 1) / cellSide;
    // Beyond the cells, or beyond the texture, nothing is known.
    if (box.x0 < 0 || box.y0 < 0 || endColumn > columns || endRow > rows) return box;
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
    if (right < left) return std::nullopt;
    return TexelBox{std::max(left * cellSide, box.x0), std::max(top * cellSide, box.y0),
                    std::min((right + 1) * cellSide, box.x1), std::min((bottom + 1) * cellSide, box.y1)};
}

} // namespace Engine::Render
