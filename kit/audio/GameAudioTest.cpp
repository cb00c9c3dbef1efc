#include "kit/audio/GameAudio.h"

#include "engine/testing/SceneTest.h"

#include <functional>

namespace Kit {
namespace {

struct GameAudioTest : SceneTest {
    GameAudio& audio = root.Add<GameAudio>(AudioOptions{.startsMusic = false});
    const SourceGroups groups{{"bg", {"music"}}, {"button", {"button", "spin"}}, {"all", {"spin", "music", "wl"}}};
};

TEST_F(GameAudioTest, ASliderBelowItsThresholdMutesItsGroupAndKeepsTheVolumeItWasHeardAt) {
    audio.LevelSources(groups.Of("button"), 0.6f);
    audio.LevelSources(groups.Of("button"), 0.05f);
    for (const char* source : {"button", "spin"}) {
        EXPECT_TRUE(audio.Source(source).mute) << source;
        EXPECT_FLOAT_EQ(audio.Source(source).volume, 0.6f) << source;
    }
    EXPECT_FALSE(audio.Source("music").mute);

    audio.LevelSources(groups.Of("button"), 0.1f);
    EXPECT_FALSE(audio.Source("spin").mute);
    EXPECT_FLOAT_EQ(audio.Source("spin").volume, 0.1f);
}

TEST_F(GameAudioTest, ASourceLevelSetBeforeTheSourceIsMadeHoldsUnderTheSoundLevel) {
    audio.SetSourceVolume("wl", 0.5f);
    audio.SetSfxVolume(0.4f);
    EXPECT_FLOAT_EQ(audio.SourceVolume("wl"), 0.5f);
    EXPECT_FLOAT_EQ(audio.Source("wl").volume, 0.2f);
    EXPECT_FLOAT_EQ(audio.Source("button").volume, 0.4f);
}

TEST_F(GameAudioTest, GroupsNameTheirSourcesAndAnUnknownTypeNamesNone) {
    EXPECT_EQ(groups.Of("button"), (std::vector<std::string>{"button", "spin"}));
    EXPECT_TRUE(groups.Of("ghost").empty());
    EXPECT_EQ(groups.All(), (std::vector<std::string>{"music", "button", "spin", "wl"}));
}

TEST_F(GameAudioTest, TheWindowIsHeardOnlyWhileItHasFocusAndIsNotPaused) {
    using Application::SetFocus, Application::SetPaused;
    struct Case {
        const char* name;
        std::vector<std::function<void()>> steps;
        bool muted;
    };
    for (const Case& each : std::vector<Case>{
             {"focus back while minimized",
              {[] { SetFocus(false); }, [] { SetPaused(true); }, [] { SetFocus(true); }},
              true},
             {"a resume without focus",
              {[] { SetFocus(false); }, [] { SetPaused(true); }, [] { SetPaused(false); }},
              true},
             {"minimized and restored",
              {[] { SetFocus(false); }, [] { SetPaused(true); }, [] { SetPaused(false); }, [] { SetFocus(true); }},
              false},
             {"focus back, then the restore",
              {[] { SetFocus(false); }, [] { SetPaused(true); }, [] { SetFocus(true); }, [] { SetPaused(false); }},
              false},
         }) {
        for (const auto& step : each.steps) step();
        Frames(1);
        EXPECT_EQ(audio.IsForceMuted(), each.muted) << each.name;
        EXPECT_EQ(Audio::MasterVolume(), each.muted ? 0 : 1) << each.name;
        SetPaused(false);
        SetFocus(true);
    }
}

} // namespace
} // namespace Kit
