/*
 * Checks that both loops pause and resume with the window's focus, and that a mute during the
 * pause keeps them silent.
 */
#include "core/launch/minigames/MiniGameAudioController.h"

#include "core/launch/media/AudioManager.h"
#include "engine/testing/SceneTest.h"

namespace Platform::Core {
namespace {

using MiniGameAudio = SceneTest;

TEST_F(MiniGameAudio, MusicHeldForLostFocusResumesUnlessMutedMeanwhile) {
    // Awake fetches the loop clips, so the assets are mounted before the component is added.
    ASSERT_TRUE(Assets::MountBuiltIn());
    Node& node = Scene::Active().Root().AddChild("Audio");
    MiniGameAudioController& audio = node.Add<MiniGameAudioController>();
    const auto playing = [&] {
        return std::ranges::count_if(node.GetAllInChildren<AudioSource>(),
                                     [](const auto& s) { return s->IsPlaying(); });
    };
    audio.PlayBgMusic();
    audio.StartWheelSpinLoop();

    Application::SetFocus(false);
    EXPECT_EQ(playing(), 0);
    Application::SetFocus(true);
    EXPECT_EQ(playing(), 2);

    Application::SetFocus(false);
    // The event is static, so it can be raised without an AudioManager.
    AudioManager::OnMuteStateChanged.Raise(true);
    Application::SetFocus(true);
    audio.PlayWinPopupSfx();
    // Zero proves two things: the loops stayed paused, and the fanfare was skipped.
    EXPECT_EQ(playing(), 0);
}

} // namespace
} // namespace Platform::Core
