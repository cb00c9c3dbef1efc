#pragma once

#include "kit/session/Session.h"

namespace Kit {

/// What the player is told of a round whose answer came but could not be read: the server may have booked it (taken
/// the stake, paid the win), and the client cannot know whether it did.
inline constexpr std::string_view unreadRoundTitle = "Round Error";
inline constexpr std::string_view unreadRoundText =
    "The outcome of the round could not be read. Your balance shows again once the server sends it.";

/// Whether the balance is in doubt: from a round's answer that could not be read until the server gives a balance
/// again, in a push, an answer that carries one, or an init (which the game reports with `End`, since an init is
/// the game's own to read). While it is in doubt, the game shows no figure of its own as the server's.
class BalanceDoubt : public Component {
public:
    explicit BalanceDoubt(Session& session);
    /// The doubt that a game added beside its session, if any: for a feature that asks the server itself.
    static BalanceDoubt* Of(const Session& session) { return session.GetNode().Get<BalanceDoubt>(); }

    bool IsInDoubt() const { return inDoubt; }
    /// A round's answer could not be read; one that read as JSON and carries a balance, which the session has taken,
    /// leaves no doubt.
    void Begin(const Json& answer = {});
    /// The server gave a balance again: `onSettled` is raised, once for the doubt, with the server's balance.
    void End();
    /// Awaited in place of a round's answer: `co_await doubt.Watch(session.Request<Json>(...))`. One that came but
    /// could not be read (`RoundFailure::unread`) puts the balance in doubt, and its failure goes on as ever.
    struct Watched final : Waiting {
        Watched(Answer<Json> awaited, BalanceDoubt& doubt) : answer(std::move(awaited)), doubt(&doubt) {}
        bool IsOver() override { return answer.IsSettled(); }
        Json await_resume();
        Answer<Json> answer;
        BalanceDoubt* doubt;
    };
    Watched Watch(Answer<Json> answer) { return Watched(std::move(answer), *this); }
    /// Reads an answer that came: what `read` throws on puts the balance in doubt, unless the answer carried one.
    template <class Read> auto Reading(const Json& answer, Read read) -> decltype(read(answer)) {
        try {
            return read(answer);
        } catch (...) {
            Begin(answer);
            throw;
        }
    }

    /// Raised by each answer that puts the balance in doubt, for the game to tell the player at once.
    Event<> onBegun;
    Event<double> onSettled;
    /// Off for a game that shows no pushed balance: only an answer or an init ends its doubt.
    bool endsOnPush = true;

private:
    Ref<Session> session;
    bool inDoubt = false;
};

} // namespace Kit
