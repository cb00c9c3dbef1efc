/*
 * Opens and closes menus in a test scene, lets its time run and compares where the items stand. An
 * item at 0 is behind the menu's button, so with a step of 125 two items that are out stand at 125
 * and 250 along their way. Waits of 0.11 s outlast the usual slide of 0.1 s. The later tests share
 * a menu of two items and put buttons or a readout about it to see which way the line turns.
 */
#include "kit/line_slot/Menu.h"

#include "engine/testing/SceneTest.h"

namespace Kit::LineSlot {
namespace {

struct MenuTest : SceneTest {
    /// The icons, which a game's bundle would hold.
    ~MenuTest() override {
        // A missing asset is the one fault that passes; whatever else a test leaves behind fails
        // it here.
        for (const std::string& fault : TakeFaults()) EXPECT_TRUE(fault.starts_with("[Assets] There is no")) << fault;
    }
};

const Shape& FaceOf(const Node& node) { return *node.Get<Button>()->image->shape; }

TEST_F(MenuTest, ItsItemsTakeTheLookOfItsButtonWhateverTheThemesOtherButtons) {
    Theme theme(Rgb(0xe08a1e), Rgb(0x1b2a1a));
    theme.roundButton.shape.fill = Rgb(0x20402a);
    SetTheme(root, theme);
    Menu& menu = Menu::Build(root, {Anchor::BottomRight, {-40, 42}, {92, 92}}, {0, 125});
    menu.AddItem("Paytable", "info");
    menu.AddItem("Settings", "settings");
    const Node& node = menu.GetNode();
    // Were the two shapes equal, an item that took the wrong one would still pass the comparison
    // below.
    ASSERT_NE(theme.button.shape, theme.roundButton.shape);
    for (const char* item : {"Items/Paytable", "Items/Settings"}) {
        EXPECT_EQ(FaceOf(*node.Find(item)), FaceOf(*node.Find("MenuOpen"))) << item;
        EXPECT_EQ(node.Find(item)->Size(), node.Find("MenuOpen")->Size()) << item;
    }
}

TEST_F(MenuTest, AStripOfItemsSlidesOutTogetherAndBackByItsLength) {
    Menu& menu = Menu::Build(root, {Anchor::BottomRight, {-40, 42}, {92, 92}}, {0, 125});
    menu.strip = {0, 250};
    menu.AddItem("Paytable", "info");
    menu.AddItem("Settings", "settings");
    const Node& paytable = *menu.GetNode().Find("Items/Paytable");
    const Node& settings = *menu.GetNode().Find("Items/Settings");
    menu.OpenMenu();
    // The strip starts back by its own length: 125 - 250 = -125 for the first item, 250 - 250 = 0
    // for the second.
    EXPECT_FLOAT_EQ(paytable.Position().y, -125);
    EXPECT_FLOAT_EQ(settings.Position().y, 0);
    Seconds(0.05);
    // Halfway out the items are still a full step apart; coming from behind the button one by one
    // they would be closer.
    EXPECT_NEAR(settings.Position().y - paytable.Position().y, 125, 0.01);
    Seconds(0.06);
    EXPECT_FLOAT_EQ(paytable.Position().y, 125);
    EXPECT_FLOAT_EQ(settings.Position().y, 250);
    menu.CloseMenu();
    Seconds(0.11);
    EXPECT_FLOAT_EQ(settings.Position().y, 0);
    EXPECT_FALSE(paytable.IsActive());
}

TEST_F(MenuTest, OnlyAnOpenMenuCloses) {
    Menu& menu = Menu::Build(root, {Anchor::BottomRight, {-40, 42}, {92, 92}}, {0, 125});
    menu.AddItem("Paytable", "info");
    const Node& paytable = *menu.GetNode().Find("Items/Paytable");
    int toggles = 0;
    menu.onToggled.Add(&menu, [&toggles] { ++toggles; });
    menu.CloseMenu();
    EXPECT_EQ(toggles, 0) << "closing a closed menu";
    menu.OpenMenu();
    Seconds(0.11);
    menu.CloseMenu();
    Seconds(0.05);
    menu.CloseMenu();
    EXPECT_EQ(toggles, 2) << "a second close while the items slide back";
    Seconds(0.06);
    // The slide back ends within 0.11 s of the first close; had the second close started it again,
    // it would run until 0.15 s.
    EXPECT_FLOAT_EQ(paytable.Position().y, 0);
    EXPECT_FALSE(paytable.IsActive());
    EXPECT_TRUE(menu.GetNode().Find("MenuOpen")->IsActive());
}

/// A menu of two items in the middle of the window, opening upwards, and what lies about it.
struct AMenuAmidTheScreen : MenuTest {
    /// A button of the screen's `out` from the menu's centre.
    Node& ButtonAt(Vec2 out) {
        Node& button = RoundButton(root, "Beside", {.size = {92, 92}}).GetNode();
        // Placed in world coordinates, as the button hangs from the root and not from the menu.
        button.SetWorldPosition(menu.GetNode().WorldPosition() + out);
        return button;
    }
    std::pair<Vec2, Vec2> Opened() {
        menu.OpenMenu();
        Seconds(0.11);
        return {paytable.Position(), settings.Position()};
    }
    /// The warnings that no way has room.
    long Crowded() const {
        return std::ranges::count_if(
            logLines, [](const std::string& line) { return line.find("has room") != std::string::npos; });
    }

    // Declared before the two items, since members are initialised in this order and both items
    // are added to it.
    Menu& menu = Menu::Build(root, {.at = {0, -100}, .size = {92, 92}}, {0, 125});
    const Node& paytable = menu.AddItem("Paytable", "info").GetNode();
    const Node& settings = menu.AddItem("Settings", "settings").GetNode();
};

TEST_F(AMenuAmidTheScreen, ItsItemsRunAlongTheirStepWhereItIsClearAndTurnAwayFromAButtonInTheWay) {
    EXPECT_EQ(Opened(), std::pair(Vec2(0, 125), Vec2(0, 250)));
    menu.CloseMenu();
    Seconds(0.11);
    // This is the second item's place. Going on upwards would leave one place empty, while a way
    // across leaves none.
    ButtonAt({0, 250});
    // Downwards the window ends: across, the first way of the two.
    EXPECT_EQ(Opened(), std::pair(Vec2(-125, 0), Vec2(-250, 0)));
    menu.CloseMenu();
    Seconds(0.11);
    EXPECT_EQ(paytable.Position(), Vec2(0, 0)) << "back behind the button the way they came";
}

TEST_F(AMenuAmidTheScreen, AnItemStepsPastAButtonOnlyWhereNoWayIsClear) {
    // The first place is taken in three ways, so each would leave one empty; the tie goes to the
    // step, and the items take places 2 and 3.
    for (Vec2 out : {Vec2(0, 125), Vec2(-125, 0), Vec2(125, 0)}) ButtonAt(out);
    EXPECT_EQ(Opened(), std::pair(Vec2(0, 250), Vec2(0, 375)));
}

TEST_F(AMenuAmidTheScreen, ASliverOfAButtonAtTheEdgeOfAnItemLeavesItsWayAndAButtonThatThrobsIsMeasuredAtRest) {
    // Between the menu's button and the first item, 8 into the item's 92, and, as it throbs, 22.
    Node& button = ButtonAt({0, 125 - 92 + 8});
    // At rest the button's top edge lies at 41 + 46 = 87, past the item's lower edge at 125 - 46 =
    // 79. Scaled, it would reach 41 + 59.8 = 100.8.
    button.SetScale(1.3f);
    EXPECT_EQ(Opened().first, Vec2(0, 125));
    menu.CloseMenu();
    Seconds(0.11);
    button.SetScale(1);
    // The centre moves from 41 to 57 and the top edge to 103, which is 24 past the item's lower
    // edge at 79.
    button.SetWorldPosition(button.WorldPosition() + Vec2(0, 16));
    EXPECT_EQ(Opened().first, Vec2(-125, 0)) << "24 deep";
}

TEST_F(AMenuAmidTheScreen, AReadoutInTheWayTurnsItsItemsAsAButtonDoesAndAnEmptyOneNot) {
    Label& readout = Text(root, "Balance", {.size = {300, 60}});
    readout.GetNode().SetWorldPosition(menu.GetNode().WorldPosition() + Vec2(0, 125));
    // The label keeps its place and size in both halves, so its text alone decides.
    readout.SetText("");
    EXPECT_EQ(Opened().first, Vec2(0, 125));
    menu.CloseMenu();
    Seconds(0.11);
    readout.SetText("BALANCE 100.00");
    EXPECT_EQ(Opened().first, Vec2(-125, 0));
}

TEST_F(AMenuAmidTheScreen, ANewShapeOfWindowWhileItIsOpenPutsItsItemsWhereTheyStandClearInIt) {
    EXPECT_EQ(Opened().second, Vec2(0, 250));
    // A button comes where the first item stands: the items stay until the window takes another shape, and then go
    // across at once.
    ButtonAt({0, 125});
    Frames(1);
    EXPECT_EQ(settings.Position(), Vec2(0, 250));
    Screen::SetSize(1280, 700);
    Frames(1);
    EXPECT_EQ(settings.Position(), Vec2(-250, 0));
}

TEST_F(AMenuAmidTheScreen, ItsItemsKeepToTheirStepOneAfterTheOtherWhereTheScreenHasNoRoomForThem) {
    for (Vec2 out : {Vec2(0, 125), Vec2(0, 250), Vec2(0, 375), Vec2(-125, 0), Vec2(-250, 0), Vec2(-375, 0),
                     Vec2(125, 0), Vec2(250, 0), Vec2(375, 0)})
        ButtonAt(out);
    EXPECT_EQ(Opened(), std::pair(Vec2(0, 125), Vec2(0, 250)));
    EXPECT_EQ(Crowded(), 1);
    menu.CloseMenu();
    Seconds(0.11);
    Screen::SetSize(1280, 700);
    EXPECT_EQ(Opened(), std::pair(Vec2(0, 125), Vec2(0, 250)));
    EXPECT_EQ(Crowded(), 1) << "told once";
}

TEST_F(AMenuAmidTheScreen, AMenuWithRoomSaysNothing) {
    ButtonAt({0, 125});
    EXPECT_EQ(Opened().first, Vec2(-125, 0));
    EXPECT_EQ(Crowded(), 0);
}

} // namespace
} // namespace Kit::LineSlot
