#include "kit/buffer_reels/Paytable.h"

#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

TEST(PayLines, EachPayoutHasItsCountFromTheLongestMatchDown) {
    const Slot::SymbolInfo symbol{.multipliers = {10, 0, 2.5}};
    const struct {
        BufferRow::PayLineFormat format;
        std::string text;
    } cases[] = {
        // A payout of 0 keeps its count but has no line.
        {{}, "5   20\n3   5"},
        {{.listsZeroPays = true}, "5   20\n4   0\n3   5"},
        {{.longestLast = true}, "5   5\n3   20"},
        {{.pattern = "X{0}: {1}", .followsBet = false}, "X5: 10\nX3: 2.5"},
    };
    for (const auto& [format, text] : cases) EXPECT_EQ(BufferRow::PayLines(symbol, 5, 2, format), text) << text;
}

} // namespace
} // namespace Kit
