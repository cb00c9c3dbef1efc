/*
 * Plays silent clips through a real `GameAudio` and `AudioManager` and reads back which clips
 * sound, at what volume and how far in. The fixture makes the options with `StandardClient` and
 * calls their `controlSounds` itself, so the tests run on tuned cues without a client. Time is
 * stepped by hand, and the waits are measured against the clip lengths in `Clips` and the fade
 * durations in `AudioManager`. The last test turns to the master volume under lost focus, pauses
 * and muting.
 */
#include "kit/presenter_slot/AudioManager.h"

#include "engine/content/Bundle.h"
#include "engine/testing/Samples.h"
#include "engine/testing/SceneTest.h"
#include "kit/presenter_slot/Scene.h"

namespace Kit::Presenter {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// The clips of a game, silent, with their lengths.
std::string Clips() {
    // The lengths matter to the tests: a clip that is expected to be cut or faded out has to be
    // longer than the time stepped until then, or it would fall silent by itself.
    return Samples::Sounds({{"click", 0.2f},
                            {"reel-spin", 8},
                            {"tension", 2.4f},
                            {"reel-stop", 0.43f},
                            {"win", 2},
                            {"fanfare", 3},
                            {"scatter", 1.5f},
                            {"music", 30},
                            {"big-win", 4}});
}

struct AudioManagerTest : SceneTest {
    AudioManagerTest() {
        // Settings outlive a test, so they are cleared before the sounds are made and again in the
        // destructor; effects switched off in one test would otherwise silence the next.
        for (const char* key : keys) Preferences::DeleteKey(key);
        Assets::Mount(root, *Bundle::FromMemory(Clips()));
        Slot::ClientOptions options = StandardClient({{"anticipation", {"tension"}, Cue::Kind::Loop},
                                                      {"scatter-trigger", {"scatter"}},
                                                      {"total-win", {"fanfare"}},
                                                      {"win-popup", {"big-win"}}});
        // Without music, `Heard` lists just the sounds that a test starts.
        options.audio.startsMusic = false;
        audio = game.Add<GameAudio>(options.audio);
        // The cast holds because the factory that `Tune` installs makes an `AudioManager`. It goes
        // on the node that already carries the `GameAudio`.
        sound = static_cast<AudioManager&>(options.controlSounds(game, *audio, options.ui.sounds));
    }
    ~AudioManagerTest() override {
        for (const char* key : keys) Preferences::DeleteKey(key);
    }

    /// Each clip heard now, by the node path of its source, with its volume.
    std::vector<std::pair<std::string, float>> Heard() const {
        std::vector<std::pair<std::string, float>> heard;
        for (const Ref<AudioSource>& source : root.GetAllInChildren<AudioSource>(Search::All))
            for (const Audio::Played& played : source->Heard()) heard.emplace_back(played.clip, played.volume);
        // The order follows the clip names, not the sources, so the expectations list their clips
        // alphabetically.
        std::ranges::sort(heard);
        return heard;
    }
    std::optional<Audio::Played> Playing(std::string_view clip) const {
        for (const Ref<AudioSource>& source : root.GetAllInChildren<AudioSource>(Search::All))
            for (const Audio::Played& played : source->Heard())
                if (played.clip == clip) return played;
        return {};
    }
    // Gives -1 for a clip that is not playing, to tell it from one that plays at volume 0.
    float VolumeOf(std::string_view clip) const {
        const std::optional<Audio::Played> played = Playing(clip);
        return played ? played->volume : -1;
    }

    static constexpr std::array keys{"audio_music_enabled", "audio_sfx_enabled", "audio_music_volume",
                                     "audio_sfx_volume"};
    // A node of its own under the root, so that a test can destroy the game and look at what
    // remains.
    Node& game = root.AddChild("Game");
    Ref<GameAudio> audio;
    Ref<AudioManager> sound;
};

TEST_F(AudioManagerTest, ANewWinCutsTheOneOnTheWinChannelWhileEffectsGoOnBesideIt) {
    sound->PlayScatterTrigger();
    sound->PlayNormalWin();
    // With the two later waits this makes 0.9 s, so the scatter of 1.5 s is still sounding at the
    // last check.
    Seconds(0.5);
    sound->PlayTotalWin();
    Seconds(0.2);
    EXPECT_THAT(Heard(), ElementsAre(Pair("fanfare", 1), Pair("scatter", 1)));
    sound->PlayWin(true);
    Seconds(0.2);
    EXPECT_THAT(Heard(), ElementsAre(Pair("big-win", 1), Pair("scatter", 1)));
}

TEST_F(AudioManagerTest, TheTotalPlaysUnheardWithEffectsOffAndIsHeardOnceTheyAreOn) {
    audio->SetSfxEnabled(false);
    sound->PlayButton();
    sound->PlayNormalWin();
    sound->PlayTotalWin();
    Seconds(0.2);
    // The button and the win did not start at all, while the total runs at volume 0 and can be
    // raised in the middle of its clip.
    EXPECT_THAT(Heard(), ElementsAre(Pair("fanfare", 0)));
    audio->SetSfxEnabled(true);
    EXPECT_FLOAT_EQ(VolumeOf("fanfare"), 1);
}

TEST_F(AudioManagerTest, ALevelChangeReachesAWinAtOnceButNotOneFadingOut) {
    audio->SetSfxVolume(0.5f);
    sound->PlayNormalWin();
    Seconds(0.2);
    audio->SetSfxVolume(0.8f);
    EXPECT_FLOAT_EQ(VolumeOf("win"), 0.8f);

    sound->PlayScatterTrigger();
    Seconds(0.2);
    // Stops the reel channel, which is silent here; the win fades because of `StopWin` on the next
    // line.
    sound->StopReelSpin();
    StopWin(*audio);
    Seconds(0.1);
    const float falling = VolumeOf("win");
    EXPECT_GT(falling, 0);
    // The bound is 0.6: after 0.1 s the fade must have taken off at least a quarter of the level
    // of 0.8.
    EXPECT_LT(falling, 0.8f * 0.75f);
    audio->SetSfxVolume(1);
    // The new level would lift the volume if it reached a sound that is fading out; the scatter,
    // which is not fading, does take it.
    EXPECT_FLOAT_EQ(VolumeOf("win"), falling);
    EXPECT_FLOAT_EQ(VolumeOf("scatter"), 1);
    Seconds(0.2);
    // Only 0.7 s of the 2 s clip have passed, so it was the fade that ended it.
    EXPECT_FALSE(Playing("win"));
}

TEST_F(AudioManagerTest, TheReelSpinPlaysOnceAndRisesBackWhenRestartedDuringItsFade) {
    sound->StartReelSpin();
    Seconds(1);
    const std::optional<Audio::Played> spinning = Playing("reel-spin");
    ASSERT_TRUE(spinning);
    EXPECT_FALSE(spinning->loop);
    EXPECT_FLOAT_EQ(spinning->volume, 1);

    sound->StopReelSpin();
    // Halfway through the fade of 0.12 s, with the clip at 1 + 0.06 = 1.06 s.
    Seconds(0.06);
    const float falling = VolumeOf("reel-spin");
    EXPECT_GT(falling, 0);
    EXPECT_LT(falling, 1);
    sound->StartReelSpin();
    // The same sound goes on from where it was, rising again over 0.08 s.
    EXPECT_NEAR(Playing("reel-spin")->at, 1.06, 0.03);
    // No time has passed since the restart, so the rise has to begin at the volume the fade had
    // reached, without a jump.
    EXPECT_NEAR(VolumeOf("reel-spin"), falling, 0.02);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(VolumeOf("reel-spin"), 1);
    // The 0.2 s of waiting on top of 1.06 s; a clip started afresh would stand near 0.2 s.
    EXPECT_NEAR(Playing("reel-spin")->at, 1.26, 0.03);

    // Left alone, the fade ends it within 0.12 s.
    sound->StopReelSpin();
    Seconds(0.15);
    EXPECT_FALSE(Playing("reel-spin"));
}

TEST_F(AudioManagerTest, TheAnticipationTakesTheReelChannelUnlessABonusRuns) {
    sound->StartReelSpin();
    Seconds(0.5);
    sound->StartAnticipationSpin();
    Seconds(0.2);
    EXPECT_TRUE(sound->IsAnticipationPlaying());
    EXPECT_THAT(Heard(), ElementsAre(Pair("tension", 1)));
    EXPECT_TRUE(Playing("tension")->loop);

    sound->SetBonusActive(true);
    // Read without stepping time: raising the flag cuts the channel rather than fading it.
    EXPECT_THAT(Heard(), ElementsAre());
    EXPECT_FALSE(sound->IsAnticipationPlaying());
    sound->StartAnticipationSpin();
    Seconds(0.2);
    EXPECT_THAT(Heard(), ElementsAre());

    sound->SetBonusActive(false);
    sound->StartAnticipationSpin();
    Seconds(0.2);
    sound->StopAnticipationSpin(true);
    EXPECT_THAT(Heard(), ElementsAre());
    // Without the anticipation, stopping it leaves the spin alone.
    sound->StartReelSpin();
    // Even an immediate stop does nothing here, since `StartReelSpin` left `isAnticipationPlaying`
    // false.
    sound->StopAnticipationSpin(true);
    EXPECT_TRUE(Playing("reel-spin"));
}

TEST_F(AudioManagerTest, AnAnticipationThatResumesRunsOnFromOneHeldReelToTheNextAndIgnoresTheBonus) {
    sound->anticipationResumes = true;
    // Has to come before `SetBonusActive(true)`, which would otherwise store the flag and make
    // `StartAnticipationSpin` return early.
    sound->bonusHoldsAnticipation = false;
    sound->SetBonusActive(true);
    sound->StartAnticipationSpin();
    Seconds(1);
    sound->StopAnticipationSpin();
    // Within the fade of 0.12 s, so there is still a sound to resume, at 1 + 0.05 = 1.05 s. The
    // clip lasts 2.4 s, so its loop has not yet wrapped.
    Seconds(0.05);
    sound->StartAnticipationSpin();
    EXPECT_NEAR(Playing("tension")->at, 1.05, 0.03);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(VolumeOf("tension"), 1);
    EXPECT_TRUE(Playing("tension")->loop);
}

TEST_F(AudioManagerTest, AReelStopStartsPastItsSilenceAtItsLevel) {
    sound->PlayReelStop();
    Frames(1);
    const std::optional<Audio::Played> thud = Playing("reel-stop");
    ASSERT_TRUE(thud);
    // The start offset of 0.2 s, with a tolerance for the frame that has passed.
    EXPECT_NEAR(thud->at, 0.2, 0.02);
    // Full volume after a single frame shows that the general rise of 0.08 s is not applied.
    EXPECT_FLOAT_EQ(thud->volume, 1);
}

TEST_F(AudioManagerTest, NineEffectsInAFrameCutTheFirstOfThePool) {
    std::vector<std::string> started;
    // Counts starts rather than what is heard, so a click that has been cut or has ended still
    // counts.
    Audio::OnPlayed().Add(root, [&](const Audio::Played& played) { started.push_back(played.clip); });
    sound->PlayScatterTrigger();
    // Seven clicks and the scatter fill the pool of 8. The next click is the ninth effect and
    // takes the place of the oldest, the scatter, which has most of its 1.5 s left.
    for (int effect = 1; effect < 8; ++effect) sound->PlayButton();
    Frames(1);
    EXPECT_TRUE(Playing("scatter"));
    sound->PlayButton();
    Frames(1);
    EXPECT_FALSE(Playing("scatter"));
    EXPECT_EQ(std::ranges::count(started, "click"), 8);
    // The channels are not the pool's: a win and the reels play beside eight effects.
    sound->PlayNormalWin();
    sound->StartReelSpin();
    Frames(1);
    EXPECT_TRUE(Playing("win"));
    EXPECT_TRUE(Playing("reel-spin"));
}

TEST_F(AudioManagerTest, FocusLostAndThenAPauseMuteOnceAndTheGameTakesItsMuteWithIt) {
    std::vector<float> heard;
    // Records a volume only when it differs from the last one, so repeated muting leaves a single
    // entry.
    const auto follow = [&] {
        if (heard.empty() || heard.back() != Audio::MasterVolume()) heard.push_back(Audio::MasterVolume());
    };
    follow();
    for (const auto& step : std::vector<std::function<void()>>{
             [] { Application::SetFocus(false); }, [] { Application::SetPaused(true); },
             [] { Application::SetPaused(false); }, [] { Application::SetFocus(true); }}) {
        step();
        Frames(1);
        follow();
    }
    // The steps give 0, 0, 0 and 1 after the opening 1: ending the pause does not bring the sound
    // back while the focus is still lost.
    EXPECT_THAT(heard, ElementsAre(1, 0, 1));
    EXPECT_FALSE(audio->IsForceMuted());

    // A game that ends muted leaves the lobby audible.
    audio->SetMuteAll(true);
    EXPECT_EQ(Audio::MasterVolume(), 0);
    game.Destroy();
    Frames(1);
    EXPECT_EQ(Audio::MasterVolume(), 1);
}

} // namespace
} // namespace Kit::Presenter
