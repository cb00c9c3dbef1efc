/*
 * Raises `onClick` on the buttons directly and checks which of the two is active and what the
 * callback heard. The cases are a pair built from options, a pair that starts muted, and a pair
 * wired from buttons made beforehand.
 */
#include "kit/widgets/MuteButtons.h"

#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

using MuteButtonsTest = SceneTest;

TEST_F(MuteButtonsTest, EachButtonShowsTheOtherAndTellsTheNewState) {
    // The icons are the built-in ones.
    ASSERT_TRUE(Assets::MountBuiltIn());
    std::vector<bool> heard;
    MuteButtons(root, {.name = "Sound", .mutedName = "Muted", .look = {.icon = "volume-2"}, .mutedTint = Rgb(0xff0000)},
                [&heard](bool muted) { heard.push_back(muted); });
    Node& sound = *root.Find("Sound");
    Node& muted = *root.Find("Muted");
    EXPECT_TRUE(sound.IsActiveSelf());
    EXPECT_FALSE(muted.IsActiveSelf());
    EXPECT_EQ(muted.Get<Button>()->icon->GetColor(), Rgb(0xff0000));
    // No `mutedIcon` is given, so the muted button has the default "volume-x" against the look's
    // "volume-2".
    EXPECT_NE(muted.Get<Button>()->icon->GetSprite(), sound.Get<Button>()->icon->GetSprite());

    // The first press hides this button and shows the other, the second undoes it, so `heard` ends
    // as true, false.
    sound.Get<Button>()->onClick.Raise();
    EXPECT_EQ(std::pair(sound.IsActiveSelf(), muted.IsActiveSelf()), std::pair(false, true));
    muted.Get<Button>()->onClick.Raise();
    EXPECT_EQ(std::pair(sound.IsActiveSelf(), muted.IsActiveSelf()), std::pair(true, false));
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(MuteButtonsTest, AKeptChoiceShowsTheMutedButtonFirstAndACopyFollowsWithoutTelling) {
    ASSERT_TRUE(Assets::MountBuiltIn());
    int told = 0;
    const MuteButtonPair pair =
        MuteButtons(root, {.name = "Sound", .mutedName = "Muted", .look = {.icon = "volume-2"}, .muted = true},
                    [&told](bool) { ++told; });
    EXPECT_EQ(std::pair(pair.sound->GetNode().IsActiveSelf(), pair.muted->GetNode().IsActiveSelf()),
              std::pair(false, true));
    // Changes the visible button while `told` stays 0; only the press further down raises it to 1.
    pair.Show(false);
    EXPECT_EQ(std::pair(pair.sound->GetNode().IsActiveSelf(), pair.muted->GetNode().IsActiveSelf()),
              std::pair(true, false));
    EXPECT_EQ(told, 0);
    pair.sound->onClick.Raise();
    EXPECT_TRUE(pair.muted->GetNode().IsActiveSelf());
    EXPECT_EQ(told, 1);
}

TEST_F(MuteButtonsTest, TwoBuiltButtonsKeepTheirLookAndBecomeOneSwitch) {
    ASSERT_TRUE(Assets::MountBuiltIn());
    // These icons are the other way round from a built pair's, so wiring that set icons of its own
    // would fail the name checks below.
    const MuteButtonPair pair{RoundButton(root, "On", {.icon = "volume-x"}),
                              RoundButton(root, "Off", {.icon = "volume-2"})};
    // Wiring calls `Show` only at a press, so the test has to hide one button itself to begin
    // with.
    pair.muted->GetNode().SetActive(false);
    std::vector<bool> heard;
    MuteButtons(pair, root, [&heard](bool muted) { heard.push_back(muted); });
    EXPECT_EQ(pair.sound->icon->GetSprite().Name(), "icon/volume-x");
    EXPECT_EQ(pair.muted->icon->GetSprite().Name(), "icon/volume-2");
    // Still the two buttons made above: wiring adds none.
    EXPECT_EQ(root.ChildCount(), 2);

    pair.sound->onClick.Raise();
    EXPECT_EQ(std::pair(pair.sound->GetNode().IsActiveSelf(), pair.muted->GetNode().IsActiveSelf()),
              std::pair(false, true));
    pair.muted->onClick.Raise();
    EXPECT_EQ(std::pair(pair.sound->GetNode().IsActiveSelf(), pair.muted->GetNode().IsActiveSelf()),
              std::pair(true, false));
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace Kit
