/*
 * Checks the cell grid on a small surface with made-up pixels. `Pixels` writes its rows from the
 * top down, as `Learn` takes them, while the expectations count from the bottom, so a mix-up of
 * the two directions shows. The tests probe single pixels, areas and overlaps instead of exact
 * lists, which leaves the cutting into rectangles free to change.
 */
#include "engine/render/batch/OpaqueCells.h"

#include <gtest/gtest.h>

#include <vector>

namespace Engine::Render {
namespace {

// Neither side is a multiple of the cell's 8 pixels, so the last column and the last row of cells
// are only 4 pixels thick.
constexpr glm::ivec2 size{100, 60};

/// The surface's pixels as read back, from its top row down: opaque within `board`, counted from the bottom, and clear
/// elsewhere; `spoiled` is one pixel of the board one step short of opaque.
std::vector<std::uint8_t> Pixels(PixelRect board, std::optional<glm::ivec2> spoiled = {}) {
    std::vector<std::uint8_t> pixels(std::size_t(size.x * size.y) * 4, 0);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            if (board.Meets({x, y, x + 1, y + 1}))
                pixels[std::size_t((size.y - 1 - y) * size.x + x) * 4 + 3] = spoiled == glm::ivec2{x, y} ? 254 : 255;
    return pixels;
}

// Equals the area covered only while the rectangles do not overlap.
long long Area(const std::vector<PixelRect>& rects) {
    long long area = 0;
    for (const PixelRect& rect : rects) area += rect.Area();
    return area;
}

bool Covers(const std::vector<PixelRect>& rects, glm::ivec2 pixel) {
    for (const PixelRect& rect : rects)
        if (rect.Meets({pixel.x, pixel.y, pixel.x + 1, pixel.y + 1})) return true;
    return false;
}

bool Inside(const PixelRect& rect, const PixelRect& around) {
    return rect.x0 >= around.x0 && rect.y0 >= around.y0 && rect.x1 <= around.x1 && rect.y1 <= around.y1;
}

// The whole cells within the board span 16 to 88 across and 8 to 48 up. So {16, 8} and {87, 47}
// are the outermost pixels spared, while {15, 30}, though on the board, shares its cell with clear
// pixels and is drawn.
TEST(OpaqueCells, DrawsAllButTheWholeCellsOfAnOpaqueBoardThatDidNotChange) {
    const PixelRect board{12, 4, 90, 52};
    struct Case {
        const char* name;
        std::optional<glm::ivec2> spoiled;
        std::vector<PixelRect> changed;
        std::vector<glm::ivec2> drawn, spared;
    };
    // The spoiled pixel and the change each bring back one whole cell: {55, 31} and {47, 23} are
    // the far corners of those cells.
    const Case cases[] = {
        {"still", {}, {}, {{11, 30}, {91, 30}, {50, 3}, {50, 52}, {15, 30}}, {{16, 8}, {87, 47}, {50, 30}}},
        {"a pixel not quite opaque", glm::ivec2{50, 30}, {}, {{50, 30}, {55, 31}}, {{16, 8}, {87, 47}}},
        {"changed", {}, {{40, 20, 42, 21}}, {{40, 20}, {47, 23}}, {{16, 8}, {87, 47}, {60, 40}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        OpaqueCells cells;
        cells.Reset(size);
        const auto pixels = Pixels(board, each.spoiled);
        cells.Learn({0, 0, size.x, size.y}, pixels.data());
        const auto regions = cells.Uncovered(each.changed, 16);
        ASSERT_TRUE(regions);
        for (const glm::ivec2 pixel : each.drawn) EXPECT_TRUE(Covers(*regions, pixel)) << pixel.x << ", " << pixel.y;
        for (const glm::ivec2 pixel : each.spared) EXPECT_FALSE(Covers(*regions, pixel)) << pixel.x << ", " << pixel.y;
        for (std::size_t a = 0; a < regions->size(); ++a)
            for (std::size_t b = a + 1; b < regions->size(); ++b) EXPECT_FALSE((*regions)[a].Meets((*regions)[b]));
    }
}

TEST(OpaqueCells, LearnsAgainWhereItIsTold) {
    OpaqueCells cells;
    cells.Reset(size);
    const auto unknown = cells.Uncovered({}, 16);
    ASSERT_TRUE(unknown);
    EXPECT_EQ(Area(*unknown), size.x * size.y) << "nothing is known to be opaque";
    const auto opaque = Pixels({0, 0, size.x, size.y});
    cells.Learn({0, 0, size.x, size.y}, opaque.data());
    // An empty list, meaning nothing to draw, is not the same as no list, which means too many
    // rectangles.
    EXPECT_EQ(cells.Uncovered({}, 16)->size(), 0u);
    // A part read back again, clear now.
    const PixelRect part = cells.Around({30, 10, 35, 13});
    EXPECT_EQ(part, (PixelRect{24, 8, 40, 16}));
    const std::vector<std::uint8_t> clear(std::size_t(part.Area()) * 4, 0);
    cells.Learn(part, clear.data());
    const auto regions = cells.Uncovered({}, 16);
    ASSERT_TRUE(regions);
    EXPECT_EQ(Area(*regions), part.Area());
    // With room for fewer rectangles than the shape needs, none.
    std::vector<std::uint8_t> stripes(opaque);
    // The stripes fall in cell columns 0, 4, 8 and 12. The gaps of three cells are too wide to be
    // joined, and taller bands do not help, so four rectangles are needed whatever the band.
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; x += 32) stripes[std::size_t(y * size.x + x) * 4 + 3] = 0;
    cells.Learn({0, 0, size.x, size.y}, stripes.data());
    EXPECT_FALSE(cells.Uncovered({}, 2));
    EXPECT_TRUE(cells.Uncovered({}, 4));
}

TEST(OpaqueCells, SplitsOffWholeBandsOfClearCellsFromTheRest) {
    // Opaque within the board, translucent in a band across it, clear elsewhere.
    const PixelRect board{12, 4, 90, 52}, band{0, 24, 100, 30};
    std::vector<std::uint8_t> pixels = Pixels(board);
    for (int y = band.y0; y < band.y1; ++y)
        for (int x = band.x0; x < band.x1; ++x) pixels[std::size_t((size.y - 1 - y) * size.x + x) * 4 + 3] = 128;
    // Additive light, with colour but no alpha, is not clear.
    pixels[std::size_t((size.y - 1 - 58) * size.x + 3) * 4] = 40;
    OpaqueCells cells;
    cells.Reset(size);
    cells.Learn({0, 0, size.x, size.y}, pixels.data());
    const auto split = cells.SplitUncovered({}, 64);
    ASSERT_TRUE(split);
    // In bands of four rows, the translucent band spoils every column of the lower one. In the
    // upper one the additive pixel spoils column 0 and the board columns 1 to 11, which leaves
    // column 12, as {96, 32, 100, 60}.
    EXPECT_FALSE(split->clear.empty());
    for (std::size_t a = 0; a < split->clear.size(); ++a)
        for (std::size_t b = a + 1; b < split->clear.size(); ++b) EXPECT_FALSE(split->clear[a].Meets(split->clear[b]));
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const PixelRect cell = cells.Around({x, y, x + 1, y + 1});
            // Worked out from the shapes alone, without asking the grid what it learnt.
            const bool clear = !cell.Meets(board) && !cell.Meets(band) && !cell.Meets({3, 58, 4, 59});
            // Checked one way only: a clear cell that fills no band may go with the rest.
            if (Covers(split->clear, {x, y})) EXPECT_TRUE(clear) << x << ", " << y;
            // Whatever is not in a wholly opaque cell must be in one of the two lists, or it would
            // be left undrawn.
            if (!Inside(cell, board) || cell.Meets(band))
                EXPECT_TRUE(Covers(split->clear, {x, y}) || Covers(split->rest, {x, y})) << x << ", " << y;
        }
    }
}

} // namespace
} // namespace Engine::Render
