#include "kit/buffer_reels/BufferReelOptions.h"

#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

TEST(BufferReelOptions, ShownRowsAreTheMiddleOnesCountedFromTheWindowsTop) {
    const BufferReelOptions framed{.reelCount = 3, .rowCount = 5, .shownRows = 3};
    const BufferReelOptions whole{.reelCount = 3, .rowCount = 3};
    EXPECT_EQ(framed.FirstShownRow(), 1);
    EXPECT_EQ(whole.FirstShownRow(), 0);
    const struct {
        const BufferReelOptions& options;
        std::vector<int> ids;
        int id;
        std::vector<int> rows;
    } cases[] = {
        // The rows above and below the window never count.
        {framed, {1, 0, 1, 0, 1}, 1, {1}},
        {framed, {1, 0, 1, 0, 1}, 0, {0, 2}},
        {framed, {7, 7, 7, 7, 7}, 1, {}},
        // A reel cut short counts what it has.
        {framed, {2, 2}, 2, {0}},
        {framed, {}, 2, {}},
        {whole, {2, 2, 3}, 2, {0, 1}},
        {whole, {2, 2, 3}, 3, {2}},
    };
    for (const auto& [options, ids, id, rows] : cases) EXPECT_EQ(options.ShownRowsOf(ids, id), rows);
}

} // namespace
} // namespace Kit
