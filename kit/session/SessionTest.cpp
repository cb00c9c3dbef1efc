#include "kit/session/Session.h"

#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

struct SessionTest : SceneTest {
    /// Whether the second of two hand-offs, to the same address with the same token, sets the link up anew. The
    /// blocker shows while a link is set up; a hand-off that is ignored says so.
    bool Reopens(RepeatedHandOff repeat, const std::string& secondNameSpace) {
        Session& session = root.AddChild("Link").Add<Session>(SessionOptions{.repeatedHandOff = repeat});
        session.RaycastBlocker = root.AddChild("Blocker");
        session.ReceiveAuthToken(address, "token", "room");
        session.SetRaycastBlocker(false);
        session.ReceiveAuthToken(address, "token", secondNameSpace);
        const bool reopened = session.RaycastBlocker->IsActiveSelf();
        const bool warned = std::ranges::any_of(logLines, [](const std::string& line) {
            return Contains(line, "[SocketIO] Matching auth token received, bypassing re-initialization.");
        });
        EXPECT_NE(reopened, warned);
        root.DestroyChildren();
        Frames();
        logLines.clear();
        return reopened;
    }

    /// Nothing listens there, and each case ends before anything could answer.
    const std::string address = "http://127.0.0.1:9";
};

TEST_F(SessionTest, ARepeatedHandOffIsIgnoredOnlyWhereTheGameSaysSo) {
    using enum RepeatedHandOff;
    const std::vector<std::tuple<RepeatedHandOff, std::string, bool>> cases{
        {Reconnects, "room", true}, {SameLogin, "room", false}, {SameLogin, "hall", false},
        {SameLink, "room", false},  {SameLink, "hall", true},
    };
    for (const auto& [repeat, nameSpace, reopens] : cases)
        EXPECT_EQ(Reopens(repeat, nameSpace), reopens) << int(repeat) << " " << nameSpace;
}

} // namespace
} // namespace Kit
