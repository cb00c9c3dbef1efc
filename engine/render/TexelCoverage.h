#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Engine::Render {

/// A rectangle of a texture's texels, counted from its first row; the far edges lie outside.
struct TexelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool IsEmpty() const { return x1 <= x0 || y1 <= y0; }
    bool operator==(const TexelBox&) const = default;
};

/// Where a texture may hold a pixel that is not wholly clear, in square cells: a quad samples nothing but clear pixels
/// elsewhere, which leave what lies under it as it was. Cells are only ever added, so that what a texture held before
/// lies within them too; a texture drawn into counts as covered everywhere.
class TexelCoverage {
public:
    static constexpr int cellSide = 8;

    /// Adds the cells that hold a byte other than 0 in a patch of tightly packed rows, at `x`, `y` in a texture of
    /// `width` by `height` texels.
    void Add(int width, int height, int x, int y, int patchWidth, int patchHeight, int bytesPerPixel,
             const std::uint8_t* pixels);
    /// Adds the cells that meet `box`, in a texture of `width` by `height` texels, for what was drawn there.
    void Cover(int width, int height, TexelBox box);
    /// Counts every texel as covered, for good.
    void Fill() { filled = true; }
    /// Of the texels within `box`, the smallest box that holds every covered one, in whole cells; none when all are
    /// clear. A texel beyond what was added counts as covered.
    std::optional<TexelBox> Within(TexelBox box) const;
    /// Of the texels within `box`, the columns that a covered cell of its rows reaches, as spans of texels from left
    /// to right, each within `box`; as `Within` counts them, beyond the texture its edges repeat.
    void CoveredColumns(TexelBox box, std::vector<std::pair<int, int>>& spans) const;

private:
    bool Covered(int column, int row) const {
        return (bits[std::size_t(row) * std::size_t(words) + std::size_t(column / 64)] >> (column % 64)) & 1;
    }
    void Resize(int width, int height);

    bool filled = false;
    int columns = 0, rows = 0, words = 0;
    std::vector<std::uint64_t> bits;
};

} // namespace Engine::Render
