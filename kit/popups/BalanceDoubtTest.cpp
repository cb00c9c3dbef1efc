/*
 * Drives a doubt by hand, raising the session's events directly instead of using a connection, and
 * records what it reports through `onBegun` and `onSettled`.
 */
#include "kit/popups/BalanceDoubt.h"

#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

// The text must be valid JSON: the parse result is dereferenced unchecked.
Json Message(std::string_view text) { return *Json::Parse(text); }

struct BalanceDoubtTest : SceneTest {
    BalanceDoubt& Beside(SessionOptions options = {}) {
        Session& session = root.Add<Session>(std::move(options));
        BalanceDoubt& doubt = root.Add<BalanceDoubt>(session);
        doubt.onBegun.Add(&doubt, [this] { ++begun; });
        doubt.onSettled.Add(&doubt, [this](double balance) { settled.push_back(balance); });
        return doubt;
    }

    int begun = 0;
    std::vector<double> settled;
};

TEST_F(BalanceDoubtTest, AnAnswerThatCarriesItsBalanceLeavesNoDoubtAndOneWithoutDoubtsUntilTheServerGivesOne) {
    BalanceDoubt& doubt = Beside();
    doubt.Begin(Message(R"({"id":"ResultData","player":{"balance":12}})"));
    EXPECT_FALSE(doubt.IsInDoubt()) << "the session took the balance that the answer carried";
    doubt.Begin(Message(R"({"id":"ResultData","matrix":7})"));
    // A second answer during the same doubt raises `onBegun` again, so `begun` reaches 2, while
    // the first call, which carried a balance, adds nothing.
    doubt.Begin();
    EXPECT_TRUE(doubt.IsInDoubt());
    EXPECT_EQ(begun, 2) << "each answer is told";

    Session& session = *root.Get<Session>();
    session.onMessage.Raise(Message(R"({"id":"ResultData","matrix":[]})"));
    EXPECT_TRUE(doubt.IsInDoubt()) << "a message without a balance says nothing of it";
    // `End` reports `ServerBalance`, not the figure in the message, so the session is given 31
    // before the message is raised.
    session.SetServerBalance(31);
    session.onMessage.Raise(Message(R"({"id":"bonusResult","payload":{"balance":31}})"));
    EXPECT_FALSE(doubt.IsInDoubt());
    EXPECT_EQ(settled, std::vector<double>{31});
    // No doubt is left here, so the push of 40 adds nothing to `settled`.
    session.onBalanceSync.Raise(40);
    EXPECT_EQ(settled.size(), 1) << "the end of a doubt is told once";
}

TEST_F(BalanceDoubtTest, APushEndsItUnlessTheGameHearsNoneAndOnlyTheSessionsBalanceMessagesCount) {
    BalanceDoubt& doubt = Beside({.balanceIds = {"ResultData"}});
    Session& session = *root.Get<Session>();
    doubt.endsOnPush = false;
    doubt.Begin();
    session.onBalanceSync.Raise(5);
    EXPECT_TRUE(doubt.IsInDoubt());
    session.onMessage.Raise(Message(R"({"id":"Other","player":{"balance":5}})"));
    EXPECT_TRUE(doubt.IsInDoubt()) << "the session takes no balance from that id";
    // The flag is read at each push, so switching it takes effect without a new listener.
    doubt.endsOnPush = true;
    session.onBalanceSync.Raise(5);
    EXPECT_FALSE(doubt.IsInDoubt());
}

} // namespace
} // namespace Kit
