/*
 * Checks the cell arithmetic on one small picture with a lone dot and a covered right edge. Each
 * table pairs a box with the answer expected for it, clipped to that box, and includes an empty
 * box and some that lie beyond the texture. The last test shows that adding clear pixels takes
 * nothing away, and that filling covers a box that was clear before.
 */
#include "engine/render/TexelCoverage.h"

#include <gtest/gtest.h>

#include <vector>

namespace Engine::Render {
namespace {

/// 64 by 32 texels, one byte each, clear but for a dot at 20, 10 and the column at the right edge.
TexelCoverage DotAndEdge() {
    std::vector<std::uint8_t> pixels(64 * 32, 0);
    // With cells of 8 texels, 20 / 8 = 2 and 10 / 8 = 1, so this dot covers texels 16 to 24 across
    // and 8 to 16 down.
    pixels[10 * 64 + 20] = 1;
    for (int y = 0; y < 32; ++y) pixels[std::size_t(y) * 64 + 63] = 9;
    TexelCoverage coverage;
    coverage.Add(64, 32, 0, 0, 64, 32, 1, pixels.data());
    return coverage;
}

TEST(TexelCoverage, FindsTheCellsThatAreNotClearWithinABox) {
    const TexelCoverage coverage = DotAndEdge();
    struct Case {
        TexelBox box;
        std::optional<TexelBox> within;
    };
    const Case cases[] = {
        {{0, 0, 40, 32}, TexelBox{16, 8, 24, 16}},
        {{18, 0, 40, 12}, TexelBox{18, 8, 24, 12}},
        {{30, 0, 50, 32}, std::nullopt},
        // Beyond the left edge the clear first column repeats; beyond the right one the covered last column does.
        {{-10, 0, 0, 32}, std::nullopt},
        {{64, 4, 70, 6}, TexelBox{64, 4, 70, 6}},
        {{0, 0, 0, 32}, std::nullopt},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.box.x0 << "," << each.box.y0 << " " << each.box.x1 << ","
                                        << each.box.y1);
        EXPECT_EQ(coverage.Within(each.box), each.within);
    }
}

TEST(TexelCoverage, FindsTheColumnsThatTheCoveredCellsOfSomeRowsReach) {
    const TexelCoverage coverage = DotAndEdge();
    using Spans = std::vector<std::pair<int, int>>;
    struct Case {
        TexelBox box;
        Spans spans;
    };
    // The second box ends within the first row of cells, so it does not meet the dot's cell in the
    // second row.
    const Case cases[] = {
        {{0, 0, 64, 32}, {{16, 24}, {56, 64}}},
        {{0, 0, 64, 7}, {{56, 64}}},
        {{18, 12, 80, 14}, {{18, 24}, {56, 80}}},
        // Beyond the edges, the edge columns repeat.
        {{-10, 0, 8, 32}, {}},
        {{70, 0, 90, 32}, {{70, 90}}},
        {{0, 0, 0, 32}, {}},
    };
    // Starts with a stale span, so the first case fails unless `CoveredColumns` empties the list
    // before filling it.
    Spans spans{{1, 2}};
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.box.x0 << "," << each.box.y0 << " " << each.box.x1 << ","
                                        << each.box.y1);
        coverage.CoveredColumns(each.box, spans);
        EXPECT_EQ(spans, each.spans);
    }
}

TEST(TexelCoverage, OnlyGrowsAndCountsAllOnceFilled) {
    TexelCoverage coverage = DotAndEdge();
    const std::vector<std::uint8_t> clear(64 * 32, 0);
    coverage.Add(64, 32, 0, 0, 64, 32, 1, clear.data());
    EXPECT_EQ(coverage.Within({0, 0, 40, 32}), (TexelBox{16, 8, 24, 16})) << "what was drawn with it before";
    coverage.Fill();
    EXPECT_EQ(coverage.Within({30, 0, 50, 32}), (TexelBox{30, 0, 50, 32}));
}

} // namespace
} // namespace Engine::Render
