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

} // namespace
} // namespace Kit::Slot
