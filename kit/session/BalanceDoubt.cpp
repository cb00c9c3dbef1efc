/*
 * Keeps one flag for whether the server's balance is in doubt: an answer that could not be read
 * sets it, a balance from the server clears it, and events tell the game of both.
 */
#include "kit/session/BalanceDoubt.h"

#include "kit/session/Session.h"

namespace Kit {

BalanceDoubt::BalanceDoubt(Session& link, const BalanceDoubtOptions& chosen) : session(link), options(chosen) {}

BalanceDoubt* BalanceDoubt::Of(Session& session) { return &session.Doubt(); }

void BalanceDoubt::Begin(const Json& answer) {
    if (session.BalanceIn(answer)) return;
    inDoubt = true;
    onBegun.Raise();
}

void BalanceDoubt::End() {
    // The flag is cleared before the event goes out, so an `End` called from a handler does
    // nothing.
    if (!std::exchange(inDoubt, false)) return;
    onSettled.Raise(session.ServerBalance());
}

void BalanceDoubt::EndOnPush() {
    if (options.endsOnPush) End();
}

Json BalanceDoubt::Watched::await_resume() {
    try {
        return answer.Take();
    } catch (const RoundFailure& failure) {
        // A refusal or a time-out is thrown on with the flag untouched.
        if (failure.unread) doubt->Begin(failure.message);
        throw;
    }
}

} // namespace Kit
