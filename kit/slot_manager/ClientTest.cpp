/*
 * Hands a strict session address and token pairs that it cannot use, and expects the link to count
 * as lost as soon as ReceiveAuthToken returns.
 */
#include "kit/slot_manager/Client.h"

#include "engine/testing/SceneTest.h"

namespace Kit::Managed {
namespace {

using StrictSessionTest = SceneTest;

TEST_F(StrictSessionTest, AHandOffThatCannotBeUsedCountsAsAFailedConnect) {
    for (const auto& [address, token] : {std::pair{"nowhere", "token"}, {"http://127.0.0.1:1", ""}}) {
        Session& session = root.AddChild("Session").Add<Session>(StrictSession());
        session.ReceiveAuthToken(address, token, "playground");
        EXPECT_TRUE(session.IsLost()) << address;
    }
}

} // namespace
} // namespace Kit::Managed
