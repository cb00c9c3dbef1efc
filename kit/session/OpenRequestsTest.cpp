/*
 * Checks which request a message settles and how, and what ends a guarded round. Every case opens
 * requests through `Ask`, feeds raw text in through the same `Deliver` that a session uses, and
 * compares the short word that `StateOf` makes of the outcome. The tables depend on requests being
 * held weakly: an answer dropped at the end of a pass takes its request along, so one left open
 * cannot catch the next row's message.
 */
#include "kit/session/OpenRequests.h"

#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

struct Prize {
    int amount = 0;
};
RECORD(Prize, amount)

struct OpenRequestsTest : SceneTest {
    Answer<Prize> Ask(RequestOptions options) { return Answer<Prize>(requests.Open(std::move(options))); }
    void Receive(std::string_view text, bool rawIdFilter = false) {
        // The arrival only refers to the parsed result, a temporary that lives until this
        // statement ends, so nothing may keep the arrival for later.
        requests.Deliver({"", text, Json::Parse(text), rawIdFilter});
    }
    static std::string StateOf(const Answer<Prize>& answer) {
        try {
            // `Take` is where the record is read, so {"id":"Prize","amount":[]} settles the
            // request and still ends up as "failed", not "unread".
            return answer.IsSettled() ? std::to_string(answer.Take().amount) : "open";
        } catch (const RoundFailure& failure) {
            if (failure.kind == RoundFailure::Kind::Refused) return fmt::format("refused: {}", failure.what());
            return failure.unread ? "unread" : "failed";
        }
    }

    OpenRequests requests;
};

TEST_F(OpenRequestsTest, AMessageSettlesARequestByItsId) {
    const std::vector<std::tuple<const char*, bool, const char*>> cases = {
        {R"({"id": "Prize", "amount": 3})", false, "3"},
        {R"({"id": "Prize", "amount": 3})", true, "open"},
        {R"({"id":"Prize","amount":3})", true, "3"},
        {R"({"id":"Other","success":false})", false, "open"},
        {R"({"success":false,"payload":{"message":"No"}})", false, "refused: No"},
        {R"({"id":"Prize","amount":[]})", false, "failed"},
        {R"({"id":"Pri)", false, "unread"},
        {R"({"id":"Pri)", true, "unread"},
        {"[3]", false, "unread"},
    };
    for (const auto& [text, rawIdFilter, state] : cases) {
        const Answer<Prize> answer = Ask({.ids = {"Prize"}});
        Receive(text, rawIdFilter);
        EXPECT_EQ(StateOf(answer), state) << text;
    }
}

TEST_F(OpenRequestsTest, AQuotedIdCountsWhereverItStandsInAnyCase) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"({"id": "prizE", "amount": 3})", "3"},    {R"({"kind":"PRIZE","amount":4})", "4"},
        {R"({"id":"Prizes","amount":5})", "open"},   {R"({"id":"Other","success":false})", "open"},
        {R"({"id":"prize","amount":[]})", "failed"},
    };
    for (const auto& [text, state] : cases) {
        const Answer<Prize> answer = Ask({.ids = {"Prize"}});
        requests.Deliver({.text = text, .message = Json::Parse(text), .quotedIds = true});
        EXPECT_EQ(StateOf(answer), state) << text;
    }
}

TEST_F(OpenRequestsTest, AnAnswerGoesToTheOldestThatStillWaits) {
    const Answer<Prize> overdue = Ask({.timeLimit = 1});
    // These requests name no ids, so any message on the event fits them and only their age
    // decides.
    const Answer<Prize> first = Ask({});
    const Answer<Prize> second = Ask({});
    const Answer<Prize> anxious = Ask({.failsWhenLost = true});
    // This passes the 1 second limit of `overdue`, which therefore no longer waits when the
    // message comes; `first` is then the oldest and takes the 1.
    Seconds(1.1);
    Receive(R"({"amount":1})");
    requests.LinkLost();
    EXPECT_EQ(StateOf(overdue), "failed");
    EXPECT_EQ(StateOf(first), "1");
    EXPECT_EQ(StateOf(second), "open");
    EXPECT_EQ(StateOf(anxious), "failed");
}

TEST_F(OpenRequestsTest, AnAnswerThatALaterRequestClaimsGoesToIt) {
    const auto ofKind = [](int kind) {
        return RequestOptions{.claims = [kind](const Json& answer) { return answer["kind"].AsInt() == kind; }};
    };
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {R"({"kind":2,"amount":5})", {"open", "5"}},
        {R"({"kind":1,"amount":5})", {"5", "open"}},
        // What none claims, a refusal, and what does not read go to the oldest.
        {R"({"kind":3,"amount":5})", {"5", "open"}},
        {R"({"success":false})", {"refused: ", "open"}},
        {R"({"kind":)", {"unread", "open"}},
    };
    for (const auto& [text, states] : cases) {
        // A braced list is evaluated from left to right, so the request for kind 1 is the older
        // one in each row.
        const std::vector<Answer<Prize>> answers = {Ask(ofKind(1)), Ask(ofKind(2))};
        Receive(text);
        std::vector<std::string> seen;
        for (const Answer<Prize>& answer : answers) seen.push_back(StateOf(answer));
        EXPECT_EQ(seen, states) << text;
    }
}

TEST_F(OpenRequestsTest, AnyExceptionEndsAGuardedRoundButOnlyAnUnforeseenOneIsAFault) {
    int ended = 0;
    const auto play = [&](std::function<void()> step) {
        StartRoutineFor(root, GuardRound(AsRoutine([step]() -> Routine {
                                             // The step runs after a frame's wait, so its
                                             // exception leaves a resumed routine; hence the two
                                             // frames below.
                                             co_await NextFrame();
                                             step();
                                         }),
                                         [&](const RoundFailure&) { ++ended; }));
        Frames(2);
    };
    play([] { Expect(false, "five reels"); });
    EXPECT_TRUE(TakeFaults().empty());
    play([] { std::vector<int>().at(3) = 0; });
    EXPECT_EQ(TakeFaults().size(), 1u);
    // A step that throws nothing must not call the handler, which keeps the count at 2.
    play([] {});
    EXPECT_EQ(ended, 2);
}

} // namespace
} // namespace Kit
