/*
 * Flips switches and records clicks and tellings in one list, so that their order is checked as
 * well as their number. The first two tests build toggle rows and read back their states, icons,
 * places and shades; the last drives two `SoundSwitch`es through `Flip`, one of which clicks late.
 */
#include "kit/widgets/SoundToggles.h"

#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

using SoundTogglesTest = SceneTest;

TEST_F(SoundTogglesTest, AFlipClicksFirstThenTellsAndTheOtherListFollows) {
    ASSERT_TRUE(Assets::MountBuiltIn());
    Node& landscape = root.AddChild("Landscape");
    Node& portrait = root.AddChild("Portrait");
    // A child already in the list, so that `siblingIndex` 1 must put the switches after it, at 1
    // and 2.
    landscape.AddChild("Rules");
    std::vector<std::string> heard;
    const std::vector<Ref<Node>> lists = {landscape, portrait};
    const SoundToggles toggles = BuildSoundToggles(
        lists, {.siblingIndex = 1,
                .effectsOn = false,
                .click = [&heard] { heard.emplace_back("click"); },
                .onMusic = [&heard](bool on) { heard.push_back(on ? "music on" : "music off"); },
                .onEffects = [&heard](bool on) { heard.push_back(on ? "effects on" : "effects off"); }});
    const auto states = [](const Twin<Toggle>& copies) {
        std::vector<bool> on;
        for (const Ref<Toggle>& copy : copies) on.push_back(copy->IsOn());
        return on;
    };
    // Reads the icon of the first list's copy only.
    const auto icon = [](const Twin<Toggle>& copies) {
        return (*copies.begin())->GetNode()["Icon"].Require<Image>().GetSprite().Name();
    };
    EXPECT_EQ(landscape["Music"].SiblingIndex(), 1);
    EXPECT_EQ(landscape["Effects"].SiblingIndex(), 2);
    EXPECT_EQ(states(toggles.music), (std::vector<bool>{true, true}));
    EXPECT_EQ(states(toggles.effects), (std::vector<bool>{false, false}));
    EXPECT_EQ(icon(toggles.effects), "icon/volume-x");

    (*toggles.effects.begin())->Click();
    EXPECT_EQ(states(toggles.effects), (std::vector<bool>{true, true}));
    EXPECT_EQ(icon(toggles.effects), "icon/volume-2");
    // Flipped from the second list this time, to show that either copy can lead.
    std::next(toggles.music.begin())->Get()->Click();
    EXPECT_EQ(states(toggles.music), (std::vector<bool>{false, false}));
    // One click and one telling for each flip, though two copies change: the one that follows
    // stays silent.
    EXPECT_EQ(heard, (std::vector<std::string>{"click", "effects on", "click", "music off"}));
}

TEST_F(SoundTogglesTest, TheShadeShowsOnlyWhileARowIsOff) {
    ASSERT_TRUE(Assets::MountBuiltIn());
    const std::vector<Ref<Node>> lists = {root};
    const SoundToggles toggles = BuildSoundToggles(lists, {.musicOn = false});
    // Lets the shade settle before its alpha is read.
    Seconds(1);
    // Judges the shade by its canvas group's alpha, 1 for shown and 0 for hidden, not by whether
    // its node is active.
    const auto shade = [this](const char* row) { return root[row]["Off"].GetOrAdd<CanvasGroup>().alpha; };
    EXPECT_FLOAT_EQ(shade("Music"), 1);
    EXPECT_FLOAT_EQ(shade("Effects"), 0);
    (*toggles.music.begin())->Click();
    Seconds(1);
    EXPECT_FLOAT_EQ(shade("Music"), 0);
}

TEST_F(SoundTogglesTest, ASwitchOfTheGamesOwnLookClicksBeforeItsChangeOrOnceTurnedOn) {
    ASSERT_TRUE(Assets::MountBuiltIn());
    std::vector<std::string> heard;
    const auto build = [&](const char* name, bool clicksOnceOn) -> SoundSwitch& {
        Button& button = ButtonArea(root, name);
        return SoundSwitch::Build(OnOffLook(button, button.GetNode().AddChild("On"), button.GetNode().AddChild("Off")),
                                  {.click = [&heard] { heard.emplace_back("click"); },
                                   .clicksOnceOn = clicksOnceOn,
                                   .tell = [&heard](bool on) { heard.push_back(on ? "on" : "off"); }});
    };
    const auto shows = [this](const char* name) {
        return std::pair(root[name]["On"].IsActiveSelf(), root[name]["Off"].IsActiveSelf());
    };
    SoundSwitch& music = build("Music", false);
    SoundSwitch& sound = build("Sound", true);
    EXPECT_EQ(shows("Sound"), std::pair(true, false));
    // Both start on by default, so each goes off and then on. `music` gives click, off, click, on;
    // `sound` gives click, off, on, click, since only turning on delays its click.
    for (SoundSwitch* flipped : {&music, &music, &sound, &sound}) flipped->Flip();
    EXPECT_EQ(heard, (std::vector<std::string>{"click", "off", "click", "on", "click", "off", "on", "click"}));
    sound.Show(false);
    EXPECT_FALSE(sound.IsOn());
    EXPECT_EQ(shows("Sound"), std::pair(false, true));
    // Still the 8 entries from four flips of two each: `Show` neither clicks nor tells.
    EXPECT_EQ(heard.size(), 8u);
}

} // namespace
} // namespace Kit
