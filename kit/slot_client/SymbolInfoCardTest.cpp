/*
 * Drives a real card through taps on cells added to a test scene, and reads back only what a
 * player would see: whether its node is active, what its label says and where it stands. Scene
 * time moves on through `Seconds`, so a test can look just before and just after the card's 1.5
 * seconds run out.
 */
#include "kit/slot_client/SymbolInfoCard.h"

#include "engine/testing/SceneTest.h"

namespace Kit::Slot {
namespace {

struct SymbolInfoCardTest : SceneTest {
    SymbolInfoCardTest() {
        card.describe = [](int symbolId) -> CardContent {
            if (symbolId == 1) return {.text = "X3   2"};
            if (symbolId == 9) return {.isUnknown = true};
            return {};
        };
    }

    // Adds a new cell on each call, so a second tap on the same cell needs the returned tap kept
    // and shown again.
    SymbolTap Tap(int column, int symbolId) {
        Node& cell = root.AddChild(fmt::format("Cell{}", cells++), {.size = Vec2(100)});
        return {.column = column, .row = 0, .symbolId = symbolId, .cell = cell};
    }

    bool Shown() const { return card.GetNode().IsActive(); }
    std::string Text() const { return card.GetNode().Find("Text")->Get<Label>()->GetText(); }

    SymbolInfoCard& card = SymbolInfoCard::Build(root, {.autoCloseDuration = 1.5f});
    int cells = 0;
};

TEST_F(SymbolInfoCardTest, ASymbolWithoutPaysOpensTheCardEmptyForItsTimeAndOneTheGameDoesNotKnowOpensNone) {
    card.ShowCard(Tap(0, 1));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Text(), "X3   2");

    // Another cell whose symbol pays nothing: the card moves there, empty.
    card.ShowCard(Tap(1, 4));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Text(), "");
    // 1.4 seconds fall short of the 1.5, and the 0.2 after them reach 1.6.
    Seconds(1.4);
    EXPECT_TRUE(Shown());
    Seconds(0.2);
    EXPECT_FALSE(Shown());

    card.ShowCard(Tap(2, 9));
    EXPECT_FALSE(Shown());
}

TEST_F(SymbolInfoCardTest, ASecondTapOnTheCellOfAnEmptyCardClosesIt) {
    const SymbolTap tap = Tap(3, 4);
    card.ShowCard(tap);
    EXPECT_TRUE(Shown());
    card.ShowCard(tap);
    EXPECT_FALSE(Shown());
}

TEST_F(SymbolInfoCardTest, InAFrameTheCardKeepsItsPlaceWhileTheCellMovesOnAndGoesWithTheFrame) {
    Node& window = root.AddChild("Window", {.size = {500, 300}});
    Node& strip = window.AddChild("Strip");
    Node& cell = strip.AddChild("Cell", {.at = {0, 50}, .size = Vec2(100)});
    const auto place = [this] { return card.GetNode().WorldPosition(); };
    for (const bool framed : {false, true}) {
        // Nothing unsets the frame again, so the pass without it has to come first.
        if (framed) card.frame = window;
        strip.SetY(0);
        window.SetLocalPosition({0, 0});
        card.ShowCard({.column = 0, .symbolId = 1, .cell = cell});
        Seconds(0.1);
        const Vec2 opened = place();
        strip.SetY(-200);
        Seconds(0.1);
        EXPECT_EQ(place().y, framed ? opened.y : opened.y - 200) << framed;
        window.SetLocalPosition({40, 30});
        strip.SetY(0);
        Seconds(0.1);
        // The strip is back at 0, so only the window's own move is left, and the card goes with it
        // in both passes.
        EXPECT_EQ(place(), opened + Vec2(40, 30)) << framed;
        // The next pass taps the same cell, which would close a card still open instead of opening
        // it.
        card.HideCard();
    }
}

} // namespace
} // namespace Kit::Slot
