/*
 * Checks which symbol each paytable card takes its pays from, which symbol gives a special its
 * description, and how counts that pay nothing are written. Tests that need cards work on a scene
 * through the fixture, while the PayText with heads is tested without one. Pays and descriptions
 * differ from symbol to symbol, so a wrong text shows which symbol it came from.
 */
#include "kit/line_slot/Paytable.h"

#include "engine/testing/SceneTest.h"

namespace Kit::LineSlot {
namespace {

struct PaytableTest : SceneTest {
    // Faults are gathered once the test body has run. Those that report a missing asset are let
    // through, since the tests refer to pictures without providing them; any other fault fails the
    // test.
    ~PaytableTest() override {
        for (const std::string& fault : TakeFaults()) EXPECT_TRUE(fault.starts_with("[Assets] There is no")) << fault;
    }

    /// Symbol i pays i, 2i and 3i for three, four and five of a kind.
    static std::vector<Symbol> Symbols(int count) {
        std::vector<Symbol> symbols;
        // The pays stand highest count first, as PayText reads them: id 5 gets {15, 10, 5}.
        for (int id = 0; id < count; ++id)
            symbols.push_back({.name = fmt::format("S{}", id), .multiplier = {Json(3 * id), Json(2 * id), Json(id)}});
        return symbols;
    }
};

// The ids are neither sorted nor gapless, so filling by position would show at once: the first
// card would get the pays of symbol 0 in place of symbol 12.
TEST_F(PaytableTest, PaysOfChosenIdsStandInTheirOrderAndEachTakesItsOwnSymbolsPays) {
    Paytable& paytable = root.Add<Paytable>();
    paytable.fillsById = true;
    // With multipliers shown, the bet of 1 passed below has no part in the texts.
    paytable.showsAmounts = false;
    Node& pays = paytable.AddPays(root, {12, 0, 5}, {.cell = {200, 100}, .columns = 3});
    ASSERT_EQ(pays.ChildCount(), 3);
    EXPECT_EQ(pays.Child(0).Name(), "Pays12");
    EXPECT_EQ(pays.Child(1).Name(), "Pays0");
    EXPECT_EQ(pays.Child(2).Name(), "Pays5");
    EXPECT_EQ(pays.Child(0).Size(), Vec2(200, 100));

    // Id 12 is an index into this list, so it takes thirteen symbols to reach it.
    paytable.PopulateSymbolsPayout(Symbols(13), 1);
    EXPECT_EQ(pays["Pays12/Text"].Get<Label>()->GetText(), "5x - 36x\n4x - 24x\n3x - 12x");
    EXPECT_EQ(pays["Pays5/Text"].Get<Label>()->GetText(), "5x - 15x\n4x - 10x\n3x - 5x");
    // Symbol 0 pays nothing, so it has no lines.
    EXPECT_EQ(pays["Pays0/Text"].Get<Label>()->GetText(), "");
}

TEST_F(PaytableTest, ASpecialTakesTheDescriptionOfTheSymbolOfItsNameAsTheGameMatchesIt) {
    // The four names differ at most in case, and each rule of matching ends at a different one of
    // them.
    const std::vector<Symbol> symbols{{.name = "WILD", .description = "upper"},
                                      {.name = "Wild", .description = "first"},
                                      {.name = "Wild", .description = "second"},
                                      {.name = "wild", .description = "lower"}};
    const struct {
        bool matchesExactly, exactTakesLast;
        const char* text;
    } cases[] = {{false, false, "lower"}, {true, false, "first"}, {true, true, "second"}};
    for (const auto& each : cases) {
        // Each case gets a Paytable of its own, so no label or setting carries over from the case
        // before.
        Paytable& paytable = root.Add<Paytable>();
        paytable.matchesExactly = each.matchesExactly;
        paytable.exactTakesLast = each.exactTakesLast;
        Label& text = paytable.AddSpecial(root, "Wild", Sprite{}, {400, 100});
        paytable.PopulateSymbolsPayout(symbols, 1);
        EXPECT_EQ(text.GetText(), each.text) << each.matchesExactly << each.exactTakesLast;
    }
}

TEST_F(PaytableTest, CountsThatPayNothingAreLeftOutOrKeepTheirEmptyRows) {
    // At the line bet of 0.1 used below, 100 pays 10 and 20 pays 2.
    const Symbol symbol{.name = "S", .multiplier = {Json(100), Json(0), Json(20)}};
    const Symbol secondOnly{.name = "T", .multiplier = {Json(0), Json(10), Json(0)}};
    const Symbol none{.name = "U", .multiplier = {Json(0), Json(0), Json(0)}};
    const struct {
        bool keepsEmptyRows;
        // The cases refer to the symbols above, which therefore have to be declared first and
        // outlive the loop.
        const Symbol& symbol;
        const char* text;
    } cases[] = {
        {false, symbol, "5x - 10\n3x - 2"},
        {true, symbol, "5x - 10\n\n3x - 2"},
        {false, secondOnly, "\n4x - 1"},
        {true, secondOnly, "\n4x - 1\n"},
        {false, none, ""},
        {true, none, "\n\n"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(PayText(each.symbol, 0.1, false, true, {}, "x", false, " - ", each.keepsEmptyRows), each.text)
            << each.symbol.name << " " << each.keepsEmptyRows;
}

TEST(HeadedPayText, EachPayingCountAfterItsHeadAndNoneBeyondTheHeads) {
    // The line breaks belong to the heads, so a pay that is skipped takes its break along, and no
    // empty row is left.
    constexpr std::array<std::string_view, 3> heads{"<b>5</b> ", "\n<b>4</b> ", "\n<b>3</b> "};
    const struct {
        std::vector<Json> pays;
        std::string_view format;
        const char* text;
    } cases[] = {
        {{Json(2.5), Json(1), Json(0.4)}, "f2", "<b>5</b> 2.50x\n<b>4</b> 1.00x\n<b>3</b> 0.40x"},
        // A count that pays nothing leaves its head out too, the first one's as well.
        {{Json(0), Json(1), Json(0)}, "f2", "\n<b>4</b> 1.00x"},
        {{Json(4), Json(0), Json(0.8)}, {}, "<b>5</b> 4x\n<b>3</b> 0.8x"},
        // A fourth pay has no head here; fewer pays than heads show what there is.
        {{Json(4), Json(2), Json(0.8), Json(0.2)}, {}, "<b>5</b> 4x\n<b>4</b> 2x\n<b>3</b> 0.8x"},
        {{Json(3)}, {}, "<b>5</b> 3x"},
        {{}, {}, ""},
        {{Json(0), Json(0), Json(0)}, "f2", ""},
    };
    // A list of pays with heads selects the second PayText, which knows no bet. "f2" gives two
    // decimals, and an empty format writes 4 and 0.8 without padding.
    for (const auto& each : cases) EXPECT_EQ(PayText(each.pays, heads, each.format), each.text) << each.text;
}

} // namespace
} // namespace Kit::LineSlot
