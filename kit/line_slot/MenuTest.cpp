#include "kit/line_slot/Menu.h"

#include "engine/testing/SceneTest.h"

namespace Kit::LineSlot {
namespace {

struct MenuTest : SceneTest {
    /// The icons, which a game's bundle would hold.
    ~MenuTest() override {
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
    EXPECT_FLOAT_EQ(paytable.Position().y, -125);
    EXPECT_FLOAT_EQ(settings.Position().y, 0);
    Seconds(0.05);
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
    EXPECT_FLOAT_EQ(paytable.Position().y, 0);
    EXPECT_FALSE(paytable.IsActive());
    EXPECT_TRUE(menu.GetNode().Find("MenuOpen")->IsActive());
}

} // namespace
} // namespace Kit::LineSlot
