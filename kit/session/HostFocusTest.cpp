/*
 * Sends host messages through the forwarding and looks at what the sound and the log show
 * afterwards. The fixture has a real audio component and a session on a node of its own, and keeps
 * the music from starting.
 */
#include "kit/session/HostFocus.h"

#include "engine/testing/SceneTest.h"
#include "kit/audio/GameAudio.h"

namespace Kit {
namespace {

struct HostFocusTest : SceneTest {
    GameAudio& audio = root.Add<GameAudio>(AudioOptions{.startsMusic = false});
    Session& session = root.AddChild("Link").Add<Session>();
};

TEST_F(HostFocusTest, OnlyOneIsFocusAndEveryOtherMessageMutesTheGame) {
    // The closing "1" follows a run of losses and so shows that focus lifts the mute again; " 1"
    // shows that the text is compared untrimmed.
    for (const auto& [value, focused] : std::vector<std::pair<std::string, bool>>{
             {"1", true}, {"0", false}, {"true", false}, {"", false}, {" 1", false}, {"1", true}}) {
        EXPECT_EQ(ForwardFocus(value, audio, &session), focused) << value;
        EXPECT_EQ(audio.IsForceMuted(), !focused) << value;
    }
}

TEST_F(HostFocusTest, TheLineIsTheTemplatesOwnAndNoneIsWrittenWithoutOne) {
    const auto logged = [this](std::string_view text) {
        return std::ranges::count_if(logLines, [text](const std::string& line) { return Contains(line, text); });
    };
    ForwardFocus("0", audio, nullptr);
    EXPECT_TRUE(audio.IsForceMuted()) << "a game without a session is still muted";
    // This matches any logged line with a 0 in it, so it has to come before the forwards that
    // write one.
    EXPECT_EQ(logged("0"), 0);
    ForwardFocus("1", audio, &session, "Focus changed: {} ({})");
    ForwardFocus("0", audio, &session, "[FOCUS] Host reports {1} for {0}");
    EXPECT_EQ(logged("Focus changed: 1 (true)"), 1);
    EXPECT_EQ(logged("[FOCUS] Host reports false for 0"), 1);
}

} // namespace
} // namespace Kit
