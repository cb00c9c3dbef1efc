#include "core/ui/ThemeController.h"

#include "core/ui/ViewsTest.h"
#include "core/ui/theme/AnimationsSwitch.h"

namespace Platform::Core {
namespace {

using Themes = ViewsTest;
using enum ThemeType;

TEST_F(Themes, EachPlayerHasTheirOwnAndTheLoginScreenKeepsTheLast) {
    Preferences::SetString("SelectedTheme", "glassy");
    EXPECT_EQ(ThemeController::CurrentTheme(), Neon);
    ThemeController::SetTheme(Legacy);
    SignIn();
    EXPECT_EQ(ThemeController::CurrentTheme(), Neon);
    EXPECT_EQ(Preferences::GetString("SelectedTheme"), "Neon");
    ThemeController::SetTheme(Glassy);
    EXPECT_EQ(Preferences::GetString("SelectedTheme_" + session->UserId()), "Glassy");
    session->Clear();
    EXPECT_EQ(ThemeController::CurrentTheme(), Glassy);
}

TEST_F(Themes, TheSharedLookFollowsButKeepsWhatAScreenHasSet) {
    ThemeController::SetTheme(Neon);
    Node& card = Ui::Card(root, "Card");
    Label& plain = Ui::Muted(card, "Plain");
    Label& marked = Ui::Muted(card, "Marked", {.fontSize = 20});
    marked.SetColor(Rgb(0x00ff00));
    Node& copy = card.Clone(root);
    copy.SetActive(false);
    const Image& backdrop = Ui::ScreenBackdrop(root);
    EXPECT_EQ(backdrop.material.shine.strength, 0);

    ThemeController::SetTheme(Legacy);
    copy.SetActive(true);
    EXPECT_EQ(card.Require<Image>().shape, Look::Of(Legacy).card);
    EXPECT_EQ(copy.Require<Image>().shape, Look::Of(Legacy).card);
    EXPECT_EQ(plain.GetColor(), Look::Of(Legacy).muted);
    EXPECT_EQ(marked.GetColor(), Rgb(0x00ff00));
    EXPECT_EQ(marked.FontSize(), 20);
    EXPECT_GT(backdrop.material.shine.strength, 0);
    AnimationsSwitch::SetAnimationsEnabled(false);
    EXPECT_EQ(backdrop.material.shine.strength, 0);
}

TEST_F(Themes, SwapsApplyInOrderAndNeonUndoesThem) {
    const Sprite own = Assets::GetSprite("icon/x");
    Image& swapped = Picture(root, "Swapped", {.at = {5, 5}, .size = {40, 40}, .sprite = own});
    Image& removed = Picture(root, "Removed", {.sprite = own});
    Label& label = Text(root, "Label");
    ThemeSwapGroup group{
        .entries = {{.target = swapped, .glassy = "icon/check"}, {.target = removed, .glassy = "icon/check"}},
        .colorEntries = {{.target = removed, .legacyColor = Color::Black, .glassyRemoveSprite = true}},
        .fontEntries = {{.target = label, .glassyFont = Font::Display}},
        .toggleEntries = {{.target = label, .legacyEnabled = true}},
        .rectEntries = {{.target = swapped.GetNode(), .glassyPosition = {9, 9}}},
        .capsEntries = {{.target = label}}};

    group.Apply(Glassy);
    EXPECT_FALSE(removed.GetSprite());
    EXPECT_FALSE(label.IsEnabled());
    EXPECT_EQ(swapped.GetNode().Position(), Vec2(9));
    EXPECT_EQ(swapped.GetNode().Size(), Vec2(40));
    group.Apply(Legacy);
    EXPECT_EQ(swapped.GetSprite(), Assets::GetSprite("icon/check"));
    EXPECT_EQ(removed.GetSprite(), own);
    EXPECT_EQ(removed.GetColor(), Color::Black);
    EXPECT_EQ(label.GetStyle().font, Font::Display);
    group.Apply(Neon);
    EXPECT_EQ(swapped.GetSprite(), own);
    EXPECT_EQ(swapped.GetNode().Position(), Vec2(5));
    EXPECT_EQ(removed.GetColor(), Color::White);
    EXPECT_EQ(label.GetStyle().font, Font::Body);
    EXPECT_TRUE(label.GetStyle().upperCase);
}

} // namespace
} // namespace Platform::Core
