/*
 * Builds paytables under the scene's root, feeds them hand-written inits and reads the result back
 * from the nodes. The tests cover the line diagrams, the parts that hide without lines or symbol
 * entries, and the payout texts across several inits. They find nodes by the names that the
 * paytable gives them, so a renamed node there breaks the search here. A helper turns a drawn
 * diagram back into the rows of its line, which lets a test compare the drawing with its input.
 */
#include "kit/slot_manager/Paytable.h"

#include "engine/testing/SceneTest.h"

namespace Kit::Managed {
namespace {

struct PaytableTest : SceneTest {
    // Without a bundle, the symbols have no pictures and the accent is white.
    ~PaytableTest() override {
        // Taking the faults empties the list of those that a missing bundle causes. One with any
        // other beginning fails the test that has just run.
        for (const std::string& fault : TakeFaults()) EXPECT_TRUE(fault.starts_with("[Assets] There is no")) << fault;
    }
};

/// For each reel of a line's card, from left to right: the row, counted from the top, of its one lit cell, or -1.
/// Also checks that every cell lies on the card.
std::vector<int> LitRows(const Node& card) {
    // This has to equal the fill of an unlit cell in the line diagram, since a cell with any other
    // fill counts as lit.
    const Gradient dim(Color::White.WithAlpha(0.14f));
    const Vec2 half = card.Size() / 2.0f;
    // The map sorts by x, so the reels come out from left to right. The cells of one reel share a
    // key because their x comes from the same calculation.
    std::map<float, std::vector<std::pair<float, bool>>> reels;
    for (const Ref<Node>& cell : card.Children()) {
        if (cell->Name() != "Cell") continue;
        const Vec2 at = cell->Position(), size = cell->Size() / 2.0f;
        EXPECT_LE(std::abs(at.x) + size.x, half.x) << "a cell runs off the card";
        EXPECT_LE(std::abs(at.y) + size.y, half.y) << "a cell runs off the card";
        // Height grows upwards, so the negated y makes the sort put the top row first.
        reels[at.x].emplace_back(-at.y, cell->Require<Image>().shape.value_or(Shape{}).fill != dim);
    }
    std::vector<int> lit;
    for (auto& [x, cells] : reels) {
        std::ranges::sort(cells);
        const auto found = std::ranges::find_if(cells, [](const auto& cell) { return cell.second; });
        // After the sort a cell's place is its row: with the third cell from the top lit, this
        // adds 2.
        lit.push_back(found == cells.end() ? -1 : int(found - cells.begin()));
        EXPECT_EQ(std::ranges::count_if(cells, [](const auto& cell) { return cell.second; }), 1);
    }
    return lit;
}

TEST_F(PaytableTest, EachLineLightsItsRowOnEveryReelHoweverTallTheBoard) {
    const std::vector<std::vector<std::vector<int>>> boards{
        {{1, 1, 1, 1, 1}, {0, 1, 2, 1, 0}},
        {{0, 0, 0, 0, 0}, {3, 3, 3, 3, 3}, {0, 1, 2, 3, 2}},
    };
    for (const auto& lines : boards) {
        // The page of the board before goes first, so that the search below finds the cards of
        // this board only.
        root.DestroyChildren();
        Frames();
        const Paytable paytable(root, {});
        InitData init;
        // One symbol is enough, but the table must not be empty: the update would return before it
        // draws a line.
        init.uiData.paylines.symbols = {{.id = 0, .multiplier = {1}}};
        init.gameData.lines = lines;
        paytable.UpdateGameRulesDynamicTexts(init);
        Frames();
        std::vector<std::vector<int>> shown;
        std::vector<std::size_t> cells;
        for (const Ref<Node>& grid : root.Children())
            for (const Ref<Node>& card : grid->Children())
                if (card->Name() == "Line") {
                    shown.push_back(LitRows(*card));
                    // The child that is left out of the count is the line's number; the others are
                    // cells.
                    cells.push_back(card->ChildCount() - 1);
                }
        EXPECT_EQ(shown, lines);
        // The board of two lines reaches row 2 and draws 3 rows, 15 cells a card. The board of
        // three lines reaches row 3 and draws 4 rows, 20 cells.
        const std::size_t rows = lines.size() == 2 ? 3 : 4;
        EXPECT_EQ(cells, std::vector<std::size_t>(lines.size(), 5 * rows)) << "every row of the board is drawn";
    }
}

TEST_F(PaytableTest, ADamagedLineFarBelowTheBoardDrawsNoMoreRowsThanATallBoardHas) {
    const Paytable paytable(root, {});
    InitData init;
    init.uiData.paylines.symbols = {{.id = 0, .multiplier = {1}}};
    // Row 100000 would ask for 100001 rows; the cap leaves 6, so each of the five reels draws 6
    // cells. The other line's card has as many, since all cards share one row count.
    init.gameData.lines = {{1, 1, 1, 1, 1}, {0, 100000, 2, 1, 0}};
    paytable.UpdateGameRulesDynamicTexts(init);
    Frames();
    for (const Ref<Node>& grid : root.Children())
        for (const Ref<Node>& card : grid->Children())
            if (card->Name() == "Line") EXPECT_EQ(card->ChildCount() - 1, 5u * 6);
}

TEST_F(PaytableTest, ThePayLinesHeadingAndGridShowOnlyForAnInitWithLines) {
    const Paytable paytable(root, {});
    const Node* heading = root.Find("Heading");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->Get<Label>()->GetText(), "PAY LINES");
    const auto shown = [&] {
        std::vector<bool> active;
        for (const Ref<Node>& child : root.Children())
            if (child->Name() != "Paragraph") active.push_back(child->IsActiveSelf());
        return active;
    };
    // The entries' grid, the heading, the lines' grid.
    InitData init;
    init.uiData.paylines.symbols = {{.id = 0, .multiplier = {1}}};
    // The second init without lines shows that the heading and the grid are hidden again after
    // they were shown, not just at first.
    for (const bool withLines : {false, true, false}) {
        init.gameData.lines =
            withLines ? std::vector<std::vector<int>>{{1, 1, 1, 1, 1}} : std::vector<std::vector<int>>{};
        paytable.UpdateGameRulesDynamicTexts(init);
        Frames();
        EXPECT_EQ(shown(), (std::vector<bool>{true, withLines, withLines})) << withLines;
    }
}

TEST_F(PaytableTest, OnlyAPageWithSymbolEntriesSaysWhatTheirPayoutsAreMultiplesOfAndOneWithoutOpensOnThePayLines) {
    // -1 stands for a page without entries, 0 for a single entry and 4 for five, as the ids start
    // at 0.
    for (const int lastSymbolId : {-1, 0, 4}) {
        root.DestroyChildren();
        Frames();
        const Paytable paytable(root, {.lastSymbolId = lastSymbolId});
        Frames();
        const Node* paragraph = root.Find("Paragraph");
        EXPECT_EQ(paragraph != nullptr, lastSymbolId >= 0) << lastSymbolId;
        if (paragraph) EXPECT_EQ(paragraph->Get<Label>()->GetText(), "Payouts are multiples of the bet per line.");
        std::size_t entries = 0;
        for (const Ref<Node>& grid : root.Children())
            for (const Ref<Node>& card : grid->Children()) entries += card->Name().starts_with("Pays");
        EXPECT_EQ(entries, std::size_t(lastSymbolId + 1));
        // Nothing stands above the pay lines' heading where there are no entries: not even an empty grid.
        ASSERT_FALSE(root.Children().empty());
        EXPECT_EQ(root.Children().front()->Name(), lastSymbolId < 0 ? "Heading" : "Paragraph") << lastSymbolId;
    }
}

TEST_F(PaytableTest, ALaterInitRewritesTheSymbolsThatItPaysAndLeavesTheOthersAsTheyReadAndOneWithoutSymbolsLeavesAll) {
    const Paytable paytable(root, {.lastSymbolId = 2, .payLine = "{0} {1}"});
    InitData init;
    // The first multiplier belongs to a match of 3, so {0, 2, 5} reads "5 5" above "4 2", and its
    // 0 writes no line.
    init.uiData.paylines.symbols = {
        {.id = 0, .multiplier = {0, 2, 5}}, {.id = 1, .multiplier = {1, 3}}, {.id = 2, .multiplier = {4}}};
    paytable.UpdateGameRulesDynamicTexts(init);
    init.uiData.paylines.symbols = {{.id = 0, .multiplier = {0, 2, 6}}, {.id = 2}};
    paytable.UpdateGameRulesDynamicTexts(init);
    Frames();
    std::vector<std::string> shown;
    for (int id = 0; id <= 2; ++id)
        shown.push_back(root.Find(fmt::format("Pays{}", id))->Find("Pays")->Get<Label>()->GetText());
    // The one that it leaves out and the one that it lists without multipliers keep the pays of the first.
    EXPECT_EQ(shown, (std::vector<std::string>{"5 6\n4 2", "4 3\n3 1", "3 4"}));
    // One without its symbol table leaves them as they read.
    init.uiData.paylines.symbols.clear();
    paytable.UpdateGameRulesDynamicTexts(init);
    EXPECT_EQ(root.Find("Pays0")->Find("Pays")->Get<Label>()->GetText(), "5 6\n4 2");
}

} // namespace
} // namespace Kit::Managed
