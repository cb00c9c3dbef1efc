/*
 * Checks how the controller mutes its sources by type, plays cues through a game's keyed calls and
 * treats unknown keys of the "wl" source. The fixtures turn off the music at start, so a test
 * begins without it. The tests make the public calls and then read the sources' mute, pitch, clip
 * and time. Steps within a test build on the state that earlier steps left, so their order
 * matters.
 */
#include "kit/line_slot/AudioController.h"

#include "engine/content/Bundle.h"
#include "engine/testing/Samples.h"
#include "engine/testing/SceneTest.h"

namespace Kit::LineSlot {
namespace {

struct AudioControllerTest : SceneTest {
    AudioController& audio = root.Add<AudioController>(std::vector<Cue>{}, false, true, /*startsMusic=*/false);
    AudioControllerTest() {
        // The bonus music goes with the base music; the losing sound and the spin button are in no group.
        audio.sources = {{"bg", {"music", "bonusMusic"}},
                         {"button", {"button"}},
                         {"wl", {"wl", "bonus"}},
                         {"all", {"music", "bonusMusic", "button", "wl", "bonus"}}};
    }
    // Lists the muted sources in the fixed order of this loop, which the expected lists have to
    // follow. "lose" and "spinButton" are asked too, though no type holds them, so that a switch
    // that reaches too far shows up.
    std::vector<std::string> Muted() {
        std::vector<std::string> muted;
        for (const char* source : {"music", "bonusMusic", "button", "wl", "bonus", "lose", "spinButton"})
            if (audio.Source(source).mute) muted.emplace_back(source);
        return muted;
    }
    using Sources = std::vector<std::string>;
};

TEST_F(AudioControllerTest, TheSwitchesMuteTheirTypesAndLeaveTheSourcesOfNoneAlone) {
    audio.MuteMusic(true);
    EXPECT_EQ(Muted(), (Sources{"music", "bonusMusic"}));
    audio.MuteSound(true);
    EXPECT_EQ(Muted(), (Sources{"music", "bonusMusic", "button", "wl", "bonus"}));
    audio.MuteMusic(false);
    EXPECT_EQ(Muted(), (Sources{"button", "wl", "bonus"}));

    audio.ToggleMute(true, "ghost");
    EXPECT_EQ(Muted(), (Sources{"button", "wl", "bonus"}));
    // Three of the five sources are muted already and the two music sources join them; the
    // unmuting below then has to clear all five.
    audio.ToggleMute(true, "all");
    EXPECT_EQ(Muted(), (Sources{"music", "bonusMusic", "button", "wl", "bonus"}));
    audio.ToggleMute(false, "all");
    EXPECT_TRUE(Muted().empty());
}

// Music goes from off to on and sound from on to off while the forced mute holds, so restoring the
// earlier state would fail here, and so would unmuting everything.
TEST_F(AudioControllerTest, ASwitchTurnedUnderAForcedMuteIsHeardAsItWasLeftOnceTheMuteEnds) {
    audio.MuteMusic(true);
    audio.SetMuteAll(true);
    audio.MuteMusic(false);
    audio.MuteSound(true);
    audio.SetMuteAll(false);
    EXPECT_FALSE(audio.IsForceMuted());
    EXPECT_EQ(Muted(), (Sources{"button", "wl", "bonus"}));
}

/// A game's own calls by key, with silent clips of some length.
struct KeyedAudioTest : SceneTest {
    KeyedAudioTest() { Assets::Mount(root, *Bundle::FromMemory(Samples::Sounds({{"win", 30}, {"laugh", 30}}))); }
    AudioController& Make() {
        using enum Cue::Kind;
        // "wins" knows one key and replays its source for others; "laughs" lists no keys, so
        // whatever key it gets leads to its `otherwise` cue, after "wl" is stopped.
        return root.Add<AudioController>(
            AudioTable{.cues = {{"bigWin", {"win"}, Cut, "wl"}, {"ghost", {"laugh"}, Cut, "ghost"}},
                       .calls = {{"wins", {.cues = {{"big", "bigWin"}}, .source = "wl", .replaysOtherwise = true}},
                                 {"laughs", {.otherwise = "ghost", .source = "ghost", .stops = {"wl"}}}},
                       .startsMusic = false});
    }
};

TEST_F(KeyedAudioTest, AKeyPlaysItsCueAtThePitchGivenAndAnyOtherPlaysWhatItsCallSays) {
    AudioController& audio = Make();
    audio.PlayKey("wins", "big", 1.25f);
    EXPECT_TRUE(audio.IsPlaying("bigWin"));
    EXPECT_FLOAT_EQ(audio.Source("wl").pitch, 1.25f);
    // Moves the clip well past its start, so that a time below 0.1 afterwards can only come from a
    // replay.
    Seconds(5);
    audio.PlayKey("wins", "small");
    EXPECT_TRUE(audio.IsPlaying("bigWin"));
    EXPECT_LT(audio.Source("wl").Time(), 0.1f) << "played again from its start";
    audio.StopKeys("wins");
    EXPECT_FALSE(audio.Source("wl").IsPlaying());
    EXPECT_FLOAT_EQ(audio.Source("wl").pitch, 1);

    // Sets "wl" playing again; without this the check that "laughs" stops it would prove nothing.
    audio.PlayKey("wins", "big");
    audio.PlayKey("laughs", "anything");
    EXPECT_TRUE(audio.IsPlaying("ghost"));
    EXPECT_FALSE(audio.Source("wl").IsPlaying()) << "the call stops what it cuts";
    // "big" is a key of "wins", so this also shows that a key is not looked up in another call.
    audio.PlayKey("cries", "big");
    EXPECT_FALSE(audio.Source("wl").IsPlaying()) << "a call that the table lacks plays nothing";
}

/// The win source of a game whose key in no table plays the spin's clip once.
struct OtherKeyAudioTest : SceneTest {
    OtherKeyAudioTest() {
        Assets::Mount(root, *Bundle::FromMemory(Samples::Sounds({{"spin-loop", 30}, {"win", 30}, {"lose", 30}})));
    }
    AudioController& Make(std::string otherwise) {
        return root.Add<AudioController>(AudioTable{.cues = {{"lose", {"lose"}, Cue::Kind::Cut, "wl"}},
                                                    .wlOtherwise = std::move(otherwise),
                                                    .startsMusic = false});
    }
    // Names the clip together with its loop flag, since "spin" and "spin/once" share one clip and
    // differ only in looping.
    std::string Playing(AudioController& audio) {
        AudioSource& wl = audio.Source("wl");
        return wl.IsPlaying() && wl.clip ? wl.clip.Name() + (wl.loop ? " looping" : " once") : "nothing";
    }
};

TEST_F(OtherKeyAudioTest, AKeyInNoTableCutsTheWinSourceAndPlaysTheSpinClipOnceWhereTheGameSaysSo) {
    AudioController& audio = Make("spin/once");
    // One controller takes all the keys in turn, so each has to replace the clip and loop flag
    // left by the one before. "spinstop" differs from "spinStop" in case alone and so falls back
    // like "jingle".
    for (const auto& [key, expected] :
         std::vector<std::pair<std::string, std::string>>{{"spin", "spin-loop looping"},
                                                          {"jingle", "spin-loop once"},
                                                          {"lose", "lose once"},
                                                          {"spin", "spin-loop looping"},
                                                          {"win", "win once"},
                                                          {"spinstop", "spin-loop once"}}) {
        audio.PlayWLAudio(key);
        EXPECT_EQ(Playing(audio), expected) << key;
    }
    // Once through, the clip is not heard again.
    audio.PlayWLAudio("jingle");
    // Outlasts the clip, whereas a looping source would still be playing.
    Seconds(60);
    EXPECT_EQ(Playing(audio), "nothing");
}

TEST_F(OtherKeyAudioTest, WithoutAFallbackAKeyInNoTableLeavesTheWinSourceAsItIs) {
    AudioController& audio = Make("");
    audio.PlayWLAudio("spin");
    audio.PlayWLAudio("jingle");
    EXPECT_EQ(Playing(audio), "spin-loop looping");
}

} // namespace
} // namespace Kit::LineSlot
