/*
 * Checks that a source keeps time by the clock alone, with no device open. The clips carry only a
 * name and a length, as nothing decodes them. The tests step frames and compare what plays, where
 * it stands and what is reported.
 */
#include "engine/testing/SceneTest.h"

namespace Engine {
namespace {

class AudioSourceTest : public SceneTest {
protected:
    const AudioClip second{{"second", 1}};
    const AudioClip tick{{"tick", 0.25f}};
    Node& node = root.AddChild("Speaker");
    AudioSource& source = node.Add<AudioSource>(second);
};

TEST_F(AudioSourceTest, WithoutADeviceAClipTakesItsRealTimeOverItsPitch) {
    Clock::SetTimeScale(root, 0);
    source.pitch = 2;
    source.Play();
    // At 60 frames a second and pitch 2, 28 frames make 0.93 seconds of the 1-second clip and 32
    // make 1.07. The time scale of 0 must not matter.
    Frames(28);
    EXPECT_TRUE(source.IsPlaying());
    Frames(4);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopEndsWithThePassInWhichItIsSwitchedOff) {
    source.loop = true;
    source.Play();
    Seconds(2.5);
    EXPECT_NEAR(source.Time(), 0.5, 0.02);
    // From 0.5 the pass has half a second left, so it still plays at 0.9 and is over at 1.1.
    source.loop = false;
    Seconds(0.4);
    EXPECT_TRUE(source.IsPlaying());
    Seconds(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayCutsTheClipAndLeavesOneShots) {
    source.Play();
    source.PlayOneShot(second);
    Seconds(0.5);
    source.Play(tick);
    EXPECT_EQ(source.Time(), 0);
    // The tick has ended by now, but the one-shot is at 0.9 of its 1 second.
    Seconds(0.4);
    EXPECT_TRUE(source.IsPlaying());
    Seconds(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.clip = second;
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PausesHoldThePosition) {
    source.Play();
    Seconds(0.25);
    source.Pause();
    Seconds(2);
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause();

    Node& game = root.AddChild("Game");
    Audio::SetPaused(game, true);
    Seconds(2);
    // The pause belongs to game and ends with it, so the position counts only 0.25 + 0.25.
    game.Destroy();
    Seconds(0.25);
    EXPECT_NEAR(source.Time(), 0.5, 0.02);
}

TEST_F(AudioSourceTest, EverySoundIsReportedAsHeardAndAnInactiveSourceIsSilent) {
    std::vector<float> volumes;
    Audio::OnPlayed().Add(node, [&](const Audio::Played& played) { volumes.push_back(played.volume); });
    Node& game = root.AddChild("Game");
    Audio::SetMasterVolume(game, 0.5f);
    source.PlayOneShot(tick, 0.5f);
    game.Destroy();
    source.Play();
    source.mute = true;
    source.Play();
    source.PlayOneShot({});

    node.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    // The first is 0.5 at a master volume of 0.5. The muted Play is reported at 0, while the empty
    // clip and the inactive source add nothing.
    EXPECT_THAT(volumes, testing::ElementsAre(0.25f, 1, 0));
}

} // namespace
} // namespace Engine
