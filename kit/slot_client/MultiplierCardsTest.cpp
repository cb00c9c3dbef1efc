/*
 * Checks the text on the cards' labels in a test scene: a number in the look's format, the unpaid
 * text where there is no payout, and a card's own wording around its number.
 */
#include "kit/slot_client/MultiplierCards.h"

#include "engine/testing/SceneTest.h"

namespace Kit::Slot {
namespace {

struct MultiplierCardsTest : SceneTest {
    std::string Shown(const std::string& card) { return root.Find(card + "/Pays")->Get<Label>()->GetText(); }
};

TEST_F(MultiplierCardsTest, ACardWritesItsMultiplierInTheGamesLookAndItsOwnTextWithoutOne) {
    struct Case {
        MultiplierLook look;
        std::optional<double> multiplier;
        std::string shown;
    };
    // Under the default "0.###", 1234.5678 rounds to 1234.568 without a thousands separator; the
    // empty format writes 12.5 and 1000 in their shortest form.
    const Case cases[] = {
        {{.unpaid = "X3"}, 2.5, "X2.5"},
        {{.unpaid = "X3"}, 1234.5678, "X1234.568"},
        {{.unpaid = "X3"}, std::nullopt, "X3"},
        {{.text = "BET  x  {0}", .format = ""}, 12.5, "BET  x  12.5"},
        {{.text = "BET  x  {0}", .format = ""}, 1000, "BET  x  1000"},
    };
    for (const Case& each : cases) {
        Node& page = root.AddChild("Page");
        const MultiplierCards cards(page, {300, 260}, {{"Card", {}}}, each.look);
        EXPECT_EQ(Shown("Page/Card"), each.look.unpaid);
        cards.Show(0, each.multiplier);
        EXPECT_EQ(Shown("Page/Card"), each.shown) << each.shown;
        // Each round adds a node named "Page", so the old one goes before the next lookup by that
        // path.
        page.Destroy();
        Frames();
    }
}

TEST_F(MultiplierCardsTest, ASymbolThatALaterInitLeavesOutGetsItsOwnTextBack) {
    const MultiplierCards cards(root, {300, 260}, {{"Wild", {}}, {"Seven", {}}, {"Bar", {}}}, {.unpaid = "X3"});
    constexpr std::array ids{1, 2, 3};
    GameConfig config;
    // Symbol 2 has two payouts and shows only the first, 80; symbol 3 has none and keeps the
    // unpaid text.
    config.symbols = {{.id = 1, .multipliers = {400}}, {.id = 2, .multipliers = {80, 40}}, {.id = 3}};
    cards.ShowSymbols(config, ids);
    EXPECT_EQ(Shown("Wild"), "X400");
    EXPECT_EQ(Shown("Seven"), "X80");
    EXPECT_EQ(Shown("Bar"), "X3");
    // Drops symbol 2 while `ids` still asks for it, so its card must go from X80 back to X3.
    config.symbols.erase(config.symbols.begin() + 1);
    cards.ShowSymbols(config, ids);
    EXPECT_EQ(Shown("Wild"), "X400");
    EXPECT_EQ(Shown("Seven"), "X3");
}

TEST_F(MultiplierCardsTest, ACardOfItsOwnWordsWritesItsNumberInThemAndInTheLooksFormat) {
    const MultiplierCards cards(root, {460, 210}, {{"AnyBars", {}, "ANY BARS  {0}"}, {"Plain", {}}},
                                {.text = "{0}", .format = "#,##0.###"});
    cards.Show(0, 1234.5);
    cards.Show(1, 1234.5);
    EXPECT_EQ(Shown("AnyBars"), "ANY BARS  1,234.5");
    EXPECT_EQ(Shown("Plain"), "1,234.5");
    // `unpaid` is empty in this look, so the whole line goes blank, its own words included.
    cards.Show(0, std::nullopt);
    EXPECT_EQ(Shown("AnyBars"), "");
}

} // namespace
} // namespace Kit::Slot
