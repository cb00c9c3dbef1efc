#include "engine/render/batch/OpaqueCells.h"

#include <gtest/gtest.h>

#include <vector>

namespace Engine::Render {
namespace {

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

TEST(OpaqueCells, DrawsAllButTheWholeCellsOfAnOpaqueBoardThatDidNotChange) {
    const PixelRect board{12, 4, 90, 52};
    struct Case {
        const char* name;
        std::optional<glm::ivec2> spoiled;
        std::vector<PixelRect> changed;
        std::vector<glm::ivec2> drawn, spared;
    };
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
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; x += 32) stripes[std::size_t(y * size.x + x) * 4 + 3] = 0;
    cells.Learn({0, 0, size.x, size.y}, stripes.data());
    EXPECT_FALSE(cells.Uncovered({}, 2));
    EXPECT_TRUE(cells.Uncovered({}, 4));
}

} // namespace
} // namespace Engine::Render
