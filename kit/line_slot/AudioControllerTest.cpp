#include "kit/line_slot/AudioController.h"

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
    audio.ToggleMute(true, "all");
    EXPECT_EQ(Muted(), (Sources{"music", "bonusMusic", "button", "wl", "bonus"}));
    audio.ToggleMute(false, "all");
    EXPECT_TRUE(Muted().empty());
}

TEST_F(AudioControllerTest, ASwitchTurnedUnderAForcedMuteIsHeardAsItWasLeftOnceTheMuteEnds) {
    audio.MuteMusic(true);
    audio.SetMuteAll(true);
    audio.MuteMusic(false);
    audio.MuteSound(true);
    audio.SetMuteAll(false);
    EXPECT_FALSE(audio.IsForceMuted());
    EXPECT_EQ(Muted(), (Sources{"button", "wl", "bonus"}));
}

} // namespace
} // namespace Kit::LineSlot
