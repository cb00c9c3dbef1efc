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

using PaytableTest = SceneTest;

TEST_F(PaytableTest, ASymbolWithoutPayoutsKeepsItsSceneTextAndIsLoggedWhereTheGameSaysSo) {
    const BufferRow::Paytable paytable(root, {.paidSymbols = 3, .unknownLine = "'{0}' has no pays for {1}."});
    TakeFaults(); // The cards' pictures, which this bare scene lacks.
    Slot::GameConfig config;
    config.reelCount = 5;
    config.symbols = {{.id = 0, .multipliers = {4}}, {.id = 1, .multipliers = {2}}, {.id = 2, .multipliers = {1}}};
    paytable.UpdateGameRulesDynamicTexts(config, 1);
    config.symbols = {{.id = 0, .multipliers = {4}}, {.id = 1}};
    paytable.UpdateGameRulesDynamicTexts(config, 2);
    const auto text = [this](int id) {
        return root.Find(fmt::format("RuleSymbol{}/Pays", id))->Get<Label>()->GetText();
    };
    EXPECT_EQ(text(0), "5   8");
    EXPECT_EQ(text(1), "") << "no pays of the earlier init, nor at its bet";
    EXPECT_EQ(text(2), "");
    const std::vector<std::string> warned(logLines.end() - 2, logLines.end());
    EXPECT_TRUE(Contains(warned[0], "'RuleSymbol1' has no pays for 1.")) << warned[0];
    EXPECT_TRUE(Contains(warned[1], "'RuleSymbol2' has no pays for 2.")) << warned[1];
}

TEST_F(PaytableTest, WhereTheGameSaysSoASymbolWithoutPayoutsKeepsItsSceneTextSilentlyAndACardMayHaveItsOwn) {
    const BufferRow::Paytable paytable(
        root, {.paidSymbols = 3, .keepsUnpaidText = true, .ownTexts = {{2, "Starts\nfree games"}}});
    TakeFaults(); // The cards' pictures, which this bare scene lacks.
    const auto pays = [this](int id) { return root.Find(fmt::format("RuleSymbol{}/Pays", id))->Get<Label>(); };
    EXPECT_EQ(pays(2)->GetText(), "Starts\nfree games");
    Slot::GameConfig config;
    config.reelCount = 5;
    config.symbols = {{.id = 0, .multipliers = {4}}, {.id = 1, .multipliers = {2}}, {.id = 2}};
    const std::size_t logged = logLines.size();
    paytable.UpdateGameRulesDynamicTexts(config, 1);
    config.symbols = {{.id = 0, .multipliers = {4}}, {.id = 2}};
    paytable.UpdateGameRulesDynamicTexts(config, 2);
    EXPECT_EQ(pays(0)->GetText(), "5   8");
    EXPECT_EQ(pays(1)->GetText(), "") << "an init that no longer names it leaves none of the earlier pays";
    EXPECT_EQ(pays(2)->GetText(), "Starts\nfree games");
    EXPECT_EQ(logLines.size(), logged) << "nothing is logged";
    // Once the init pays it, the card with a text of its own lists its payouts like the others.
    config.symbols = {{.id = 2, .multipliers = {3, 1}}};
    paytable.UpdateGameRulesDynamicTexts(config, 1);
    EXPECT_EQ(pays(2)->GetText(), "5   3\n4   1");
    // And an init that no longer pays it gives the card its own text back.
    config.symbols = {{.id = 2}};
    paytable.UpdateGameRulesDynamicTexts(config, 1);
    EXPECT_EQ(pays(2)->GetText(), "Starts\nfree games");
}

} // namespace
} // namespace Kit
