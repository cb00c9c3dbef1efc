/*
 * Drives the lobby's music against the test server and checks what a player would hear. A test
 * opens the lobby with "comet-trail" preferred, then asks `Heard` for the name of the clip that
 * plays, or "nothing" when the source is silent. `UntilLoaded` looks at the clip alone, so it
 * succeeds under mute too, and a test can tell a loaded track from an audible one.
 */
#include "core/launch/media/AudioManager.h"

#include "core/services/ServicesTest.h"

namespace Platform::Core {
namespace {

class LobbyMusic : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        ASSERT_TRUE(Assets::MountBuiltIn());
        // A mute stored by an earlier run would make `Heard` answer "nothing" from the start.
        Preferences::DeleteKey("Platform_Audio_Muted");
    }

    void OpenLobby() {
        SignIn();
        session->SetPreferredMusic("comet-trail");
        audio = root.AddChild("AudioManager").Add<AudioManager>();
        Frames();
    }

    AudioSource& Player() { return audio->GetNode()["Music"].Require<AudioSource>(); }
    std::string Heard() { return Player().IsPlaying() ? Player().clip.Name() : "nothing"; }
    bool UntilLoaded(const std::string& name) {
        return Until([&] { return Player().clip.Name() == name; });
    }

    static constexpr const char* trackRoute = "GET /cdn/music/comet-trail.ogg";
    Ref<AudioManager> audio;
};

TEST_F(LobbyMusic, TheBuiltInClipPlaysUntilThePreferredTrackIsThereAndMuteOutlivesARestart) {
    OpenLobby();
    EXPECT_EQ(Heard(), "music/lobby");
    ASSERT_TRUE(UntilLoaded("Comet Trail"));
    EXPECT_EQ(Heard(), "Comet Trail");

    audio->ToggleMute();
    EXPECT_EQ(Json::Parse(*Files::Read(Files::PrivateFolder() / "preferences.json"))->At("Platform_Audio_Muted"),
              Json(1));
    audio->GetNode().Destroy();
    StartClient();
    OpenLobby();
    ASSERT_TRUE(UntilLoaded("Comet Trail"));
    EXPECT_EQ(Heard(), "nothing");
    audio->SetMute(false);
    EXPECT_EQ(Heard(), "Comet Trail");
    // The lobby opened twice but asked for the track once: the second time it came from the stored
    // file.
    EXPECT_EQ(Received(trackRoute).Size(), 1u);
}

TEST_F(LobbyMusic, MuteFocusAndGameEachHoldItWhereItWas) {
    OpenLobby();
    ASSERT_TRUE(UntilLoaded("Comet Trail"));
    Seconds(2);
    audio->OnGameLaunched();
    Application::SetFocus(false);
    Application::SetFocus(true);
    audio->SetMute(false);
    EXPECT_EQ(Heard(), "nothing");
    Seconds(5);
    audio->OnGameExited();
    EXPECT_EQ(Heard(), "Comet Trail");
    // Two seconds were played before the game and five passed during it, so a position near 2, not
    // 7, shows that the music was paused rather than just silenced.
    EXPECT_NEAR(Player().Time(), 2, 0.1);

    audio->SetMute(true);
    Application::SetFocus(false);
    audio->SetMute(false);
    EXPECT_EQ(Heard(), "nothing");
    Application::SetFocus(true);
    EXPECT_EQ(Heard(), "Comet Trail");
}

TEST_F(LobbyMusic, AnInterruptedDownloadLeavesNoFileAndTheMusicPlaying) {
    Server("fault", {trackRoute, Json{{"cut", true}, {"times", 1}}});
    OpenLobby();
    const auto isFailure = [](const std::string& line) { return Contains(line, "Failed to download audio file"); };
    ASSERT_TRUE(Until([&] { return std::ranges::any_of(logLines, isFailure); }));
    EXPECT_EQ(Heard(), "music/lobby");
    EXPECT_FALSE(Files::Exists(Files::PrivateFolder() / "MusicCache/comet-trail.ogg"));

    audio->PlayMusicById("midnight-orbit");
    EXPECT_TRUE(UntilLoaded("Midnight Orbit"));
}

} // namespace
} // namespace Platform::Core
