#include "kit/slot_controller/AudioController.h"

#include "engine/testing/SceneTest.h"

namespace Kit::Controller {
namespace {

using AudioControllerTest = SceneTest;

TEST_F(AudioControllerTest, TheSoundButtonUnderAForcedMuteCountsOnlyWhereItEndsIt) {
    for (const bool endsForcedMute : {false, true}) {
        AudioController& audio = root.Add<AudioController>(SoundOptions{.userMuteEndsForcedMute = endsForcedMute});
        audio.SetUserMute(true);
        audio.SetMuteAll(true);
        audio.SetMuteAll(false);
        EXPECT_TRUE(audio.IsMuted());

        audio.SetMuteAll(true);
        audio.SetUserMute(false);
        EXPECT_EQ(audio.IsMuted(), !endsForcedMute);
        audio.SetMuteAll(false);
        EXPECT_EQ(audio.IsMuted(), !endsForcedMute);
        // The sound button shows what is heard.
        EXPECT_EQ(audio.IsUserMuted(), audio.IsMuted());
    }
}

} // namespace
} // namespace Kit::Controller
