/*
 * Runs `AudioController` in a scene and checks its mutes, groups, levels and fades. The first test
 * reads only the mute flags and needs no clips. The others share a fixture with a bundle of clips
 * and judge by what the audio sources report as heard, letting frames or seconds pass where the
 * scene has to run first.
 */
#include "kit/slot_controller/AudioController.h"

#include "engine/content/Bundle.h"
#include "engine/testing/Samples.h"
#include "engine/testing/SceneTest.h"

namespace Kit::Controller {
namespace {

using AudioControllerTest = SceneTest;

TEST_F(AudioControllerTest, TheSoundButtonUnderAForcedMuteCountsOnlyWhereItEndsIt) {
    for (const bool endsForcedMute : {false, true}) {
        AudioController& audio = root.Add<AudioController>(SoundOptions{.userMuteEndsForcedMute = endsForcedMute});
        // A mute chosen beforehand outlives a forced mute that comes and goes, under either
        // setting.
        audio.SetUserMute(true);
        audio.SetMuteAll(true);
        audio.SetMuteAll(false);
        EXPECT_TRUE(audio.IsMuted());

        // Now the player turns the sound on under the forced mute. With `userMuteEndsForcedMute`
        // that lifts the mute at once and for good; without it the choice is not applied, and the
        // earlier mute comes back.
        audio.SetMuteAll(true);
        audio.SetUserMute(false);
        EXPECT_EQ(audio.IsMuted(), !endsForcedMute);
        audio.SetMuteAll(false);
        EXPECT_EQ(audio.IsMuted(), !endsForcedMute);
        // The sound button shows what is heard.
        EXPECT_EQ(audio.IsUserMuted(), audio.IsMuted());
    }
}

/// Two pieces of music in one group, a reel's stop and a win, with silent clips of some length.
struct KeyedSoundTest : SceneTest {
    // `audio` is initialised before this body runs, so the controller exists before the clips are
    // mounted. Its `Start` has to come after the mount, since `Play` ignores a key without a clip.
    KeyedSoundTest() {
        Assets::Mount(root,
                      *Bundle::FromMemory(Samples::Sounds({{"bg", 30}, {"fbg", 30}, {"reelstop", 30}, {"win", 30}})));
    }

    /// Each clip heard now, with its volume, pitch and loop.
    std::map<std::string, std::tuple<float, float, bool>> Heard() const {
        // Keyed by clip, so two sources playing the same clip would show as one; the number of
        // sources needs a check of its own.
        std::map<std::string, std::tuple<float, float, bool>> heard;
        for (const Ref<AudioSource>& source : root.GetAllInChildren<AudioSource>(Search::All))
            for (const Audio::Played& played : source->Heard())
                heard[played.clip] = {played.volume, source->pitch, played.loop};
        return heard;
    }

    // "reelstop" is not listed, so it plays with the defaults: volume 1, pitch 1, no loop, no
    // group and the channel "".
    AudioController& audio = root.Add<AudioController>(SoundOptions{
        .entries = {{"bg", "music", true, 0.5f}, {"fbg", "music", true, 0.4f}, {"win", {}, false, 0.8f, 1.5f, "wl"}}});
};

TEST_F(KeyedSoundTest, AGroupKeepsOnePieceAndEachKeyPlaysAtItsOwnLevelAndPitch) {
    using Sound = std::tuple<float, float, bool>;
    Frames(1);
    EXPECT_EQ(Heard(), (std::map<std::string, Sound>{{"bg", {0.5f, 1, true}}}));
    // "fbg" shares the group "music" and so stops "bg"; the other two have no group and stop
    // nothing.
    audio.Play("fbg");
    audio.Play("reelstop");
    audio.Play("win");
    Frames(1);
    EXPECT_EQ(Heard(), (std::map<std::string, Sound>{
                           {"fbg", {0.4f, 1, true}}, {"reelstop", {1, 1, false}}, {"win", {0.8f, 1.5f, false}}}));

    // Long enough that a clip which merely kept playing would stand near 2 seconds and fail the
    // check below 0.1.
    Seconds(2);
    audio.Play("bg");
    audio.Play("win");
    EXPECT_FALSE(audio.IsPlaying("fbg"));
    // Six starts of four keys have been made by now, so a new source for each start would give
    // six.
    EXPECT_LT(root.GetAllInChildren<AudioSource>(Search::All).size(), 5u) << "one source a key";
    for (const Ref<AudioSource>& source : root.GetAllInChildren<AudioSource>(Search::All))
        for (const Audio::Played& played : source->Heard())
            if (played.clip != "reelstop") EXPECT_LT(played.at, 0.1) << played.clip << " from its beginning";

    audio.Play("missing");
    audio.Stop("missing");
    EXPECT_TRUE(audio.IsPlaying("bg")) << "a key without a clip stops nothing";
}

TEST_F(KeyedSoundTest, AChannelMuteHoldsForKeysThatStartAfterIt) {
    // The mute also reaches listed keys that have no source yet, so "win" is silent from its first
    // start.
    audio.SetChannelMute("wl", true);
    audio.Play("win");
    audio.Play("reelstop");
    Frames(1);
    EXPECT_EQ(std::get<0>(Heard().at("win")), 0);
    EXPECT_EQ(std::get<0>(Heard().at("reelstop")), 1);
    audio.SetChannelMute("wl", false);
    EXPECT_FLOAT_EQ(std::get<0>(Heard().at("win")), 0.8f);
}

TEST_F(KeyedSoundTest, AKeyStartedUnderTheForcedMuteLeavesItOn) {
    for (const bool endsForcedMute : {false, true}) {
        Node& game = root.AddChild("Game");
        AudioController& other = game.Add<AudioController>(
            SoundOptions{.entries = {{"win", {}, false, 1, 1, "wl"}}, .userMuteEndsForcedMute = endsForcedMute});
        other.SetChannelMute("wl", true);
        other.SetMuteAll(true);
        // Neither a key of a muted channel nor an unlisted one may lift the forced mute by
        // starting, even where a player's choice would.
        other.Play("win");
        other.Play("reelstop");
        EXPECT_TRUE(other.IsMuted()) << endsForcedMute;
        other.SetMuteAll(false);
        EXPECT_FALSE(other.IsMuted()) << endsForcedMute;
        EXPECT_TRUE(other.IsChannelMuted("wl")) << endsForcedMute;
        game.Destroy();
        Frames(1);
    }
}

TEST_F(KeyedSoundTest, AFadeFollowsTheGamesTimeScaleAndAStartLiftsIt) {
    Frames(1);
    // At half speed, 1 second covers 0.5 of the fade, and 2.1 seconds cover 1.05, past its end.
    Clock::SetTimeScale(root.AddChild("Slow").Add<Component>(), 0.5f);
    audio.FadeOut("bg", 1);
    Seconds(1);
    const float falling = std::get<0>(Heard().at("bg"));
    // Half way on game time; on real time it would be over.
    EXPECT_GT(falling, 0);
    EXPECT_LT(falling, 0.5f);
    Seconds(1.1);
    EXPECT_FALSE(audio.IsPlaying("bg"));

    audio.Play("bg");
    audio.FadeOut("bg", 1);
    Seconds(0.5);
    // The fade is a quarter done here. The 1.5 seconds that follow would bring it to its end, so
    // the full level afterwards shows that this start cancelled it.
    audio.Play("bg");
    Seconds(1.5);
    EXPECT_FLOAT_EQ(std::get<0>(Heard().at("bg")), 0.5f);
    audio.FadeOut("fbg", 1);
    EXPECT_FLOAT_EQ(std::get<0>(Heard().at("bg")), 0.5f) << "a key that does not play fades nothing";
}

} // namespace
} // namespace Kit::Controller
