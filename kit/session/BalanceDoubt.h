#pragma once

#include "kit/session/Answer.h"

namespace Kit {

class Session;
struct BalanceDoubtOptions;

/// Whether the balance is in doubt: an answer that came but could not be read may have been booked (the stake taken,
/// the win paid), and the client cannot know whether it was. The doubt lasts until the server gives a balance again:
/// an answer that carries one that the session takes, a push (unless `BalanceDoubtOptions::endsOnPush` is off), a
/// balance that the game hands the session (`Session::SetServerBalance`), or an init (by the session, or by the game's
/// handler with `End`, as `BalanceDoubtOptions::initEndsIt` says). A message that the session takes no balance from,
/// such as one sent unasked, leaves it. While it lasts, `Session::ServerBalance()` is only the one from before, and the
/// game shows no figure of its own as the server's.
///
/// Each session has one (`Session::Doubt()`), so that every feature that asks the server shares it.
class BalanceDoubt : public Object {
public:
    BalanceDoubt(Session& session, const BalanceDoubtOptions& options);
    /// The doubt of that session.
    static BalanceDoubt* Of(Session& session);

    bool IsInDoubt() const { return inDoubt; }
    /// An answer could not be read; one that read as JSON and carries a balance, which the session has taken, leaves
    /// no doubt.
    void Begin(const Json& answer = {});
    /// The server gave a balance again: `onSettled` is raised, once for the doubt, with the server's balance.
    void End();
    /// For a push: ends the doubt unless the game shows no pushed balance.
    void EndOnPush();

    /// Awaited in place of an answer: `co_await doubt.Watch(session.Request<Json>(...))`. One that came but could not
    /// be read (`RoundFailure::unread`) puts the balance in doubt, and its failure goes on as ever.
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

private:
    Session& session;
    const BalanceDoubtOptions& options;
    bool inDoubt = false;
};

} // namespace Kit
