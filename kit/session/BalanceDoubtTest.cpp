/*
 * Checks what puts a balance in doubt and what ends it, using a real session and messages written
 * as JSON text. The fixture adds the session to the root and listens to its doubt: `begun` counts
 * the answers that left a doubt, and `settled` collects the balances told as one ends.
 */
#include "kit/session/Session.h"

#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

// The text must be valid JSON, as the result is dereferenced unchecked.
Json Message(std::string_view text) { return *Json::Parse(text); }

struct BalanceDoubtTest : SceneTest {
    BalanceDoubt& Of(SessionOptions options = {}) {
        Session& session = root.Add<Session>(std::move(options));
        BalanceDoubt& doubt = session.Doubt();
        doubt.onBegun.Add(&session, [this] { ++begun; });
        doubt.onSettled.Add(&session, [this](double balance) { settled.push_back(balance); });
        return doubt;
    }

    int begun = 0;
    std::vector<double> settled;
};

TEST_F(BalanceDoubtTest, AnAnswerThatCarriesItsBalanceLeavesNoDoubtAndOneWithoutDoubtsUntilTheServerGivesOne) {
    BalanceDoubt& doubt = Of();
    Session& session = *root.Get<Session>();
    doubt.Begin(Message(R"({"id":"ResultData","player":{"balance":12}})"));
    EXPECT_FALSE(doubt.IsInDoubt()) << "the session took the balance that the answer carried";
    doubt.Begin(Message(R"({"id":"ResultData","matrix":7})"));
    doubt.Begin();
    EXPECT_TRUE(doubt.IsInDoubt());
    EXPECT_TRUE(session.IsBalanceUnknown()) << "the session and its doubt are one";
    // Of the three calls the first returned early; the other two both raise, although the doubt
    // already stood at the last.
    EXPECT_EQ(begun, 2) << "each answer is told";

    session.SetServerBalance(31);
    EXPECT_FALSE(session.IsBalanceUnknown());
    EXPECT_EQ(settled, std::vector<double>{31}) << "a balance that the game hands the session is the server's word";
    // `SetServerBalance` has ended the doubt already, so this call finds the flag down and raises
    // nothing.
    doubt.End();
    EXPECT_EQ(settled.size(), 1) << "the end of a doubt is told once";
}

TEST_F(BalanceDoubtTest, AReadingThatFailsDoubtsUnlessTheAnswerCarriedABalanceThatTheSessionTakes) {
    BalanceDoubt& doubt = Of({.balanceIds = {"ResultData"}});
    const auto fails = [](const Json&) -> int { throw RoundFailure(RoundFailure::Kind::Unusable, "no reels"); };
    EXPECT_THROW(doubt.Reading(Message(R"({"id":"ResultData","player":{"balance":5}})"), fails), RoundFailure);
    EXPECT_FALSE(doubt.IsInDoubt());
    EXPECT_THROW(doubt.Reading(Message(R"({"id":"Other","player":{"balance":5}})"), fails), RoundFailure);
    EXPECT_TRUE(doubt.IsInDoubt()) << "the session takes no balance from that id";
    // A reading that succeeds gives its value back and never reaches `Begin`, although `{}`
    // carries no balance.
    EXPECT_EQ(doubt.Reading(Message("{}"), [](const Json&) { return 3; }), 3);
}

} // namespace
} // namespace Kit
