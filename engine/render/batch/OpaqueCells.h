#pragma once

#include "engine/render/batch/FrameDamage.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine::Render {

/// Where a surface holds nothing but wholly opaque pixels, in square cells, learnt from its pixels as read back.
/// Blended over anything, such a pixel gives itself: what lies under it may change without changing what shows.
class OpaqueCells {
public:
    static constexpr int cellSide = 8;
    /// Cells of a band closer than this are drawn as one.
    static constexpr int joinCells = 2;

    /// Forgets every cell, for a surface of `size` pixels: none is known to be opaque.
    void Reset(glm::ivec2 size);
    glm::ivec2 Size() const { return size; }
    /// The rectangle grown to whole cells, within the surface.
    PixelRect Around(const PixelRect& rect) const;
    /// Learns the cells of `rect`, which `Around` gives, from its pixels: rows of RGBA from its top row down, as a
    /// texture's first row is its top.
    void Learn(const PixelRect& rect, const std::uint8_t* pixels);
    /// Where the surface may hold a pixel that is not wholly opaque, or that meets `changed`, in at most `maxRegions`
    /// rectangles that do not overlap; nothing when that takes more.
    std::optional<std::vector<PixelRect>> Uncovered(std::span<const PixelRect> changed, int maxRegions) const;
    /// The same cells, as rectangles of cells that are wholly clear, which do not overlap, and rectangles that hold the
    /// rest, and may reach into them; nothing when the rest takes more than `maxRegions`.
    struct Split {
        std::vector<PixelRect> clear, rest;
    };
    std::optional<Split> SplitUncovered(std::span<const PixelRect> changed, int maxRegions) const;

private:
    glm::ivec2 size{0, 0};
    int columns = 0, rows = 0;
    enum : std::uint8_t { mixed, opaque, clear };
    /// Of each cell, from the bottom row of cells up, whether all its pixels are opaque, or all clear.
    std::vector<std::uint8_t> kinds;

    /// Of each cell, whether it is to be drawn.
    std::vector<std::uint8_t> Drawn(std::span<const PixelRect> changed) const;
    /// The cells set, in bands of `bandCells` rows: each band's spans of columns with a cell set in any of its rows,
    /// cells closer than `joinCells` taken as one; or `within` it, those with every cell set, as they are. A span as
    /// wide as one of the band under it grows that rectangle.
    std::optional<std::vector<PixelRect>> Rectangles(const std::vector<std::uint8_t>& cells, int bandCells, bool within,
                                                     int maxRegions) const;
    /// Every cell set, in the thinnest bands that take at most `maxRegions` rectangles.
    std::optional<std::vector<PixelRect>> Cover(const std::vector<std::uint8_t>& cells, int maxRegions) const;
};

} // namespace Engine::Render
