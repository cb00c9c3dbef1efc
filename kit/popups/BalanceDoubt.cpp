/*
 * Keeps one flag that an unreadable round answer sets and a server balance clears, raising an
 * event either way.
 */
#include "kit/popups/BalanceDoubt.h"

namespace Kit {

BalanceDoubt::BalanceDoubt(Session& link) : session(link) {
    link.onBalanceSync.Add(this, [this] {
        if (endsOnPush) End();
    });
    link.onMessage.Add(this, [this](const Json& message) {
        if (session->BalanceIn(message)) End();
    });
}

void BalanceDoubt::Begin(const Json& answer) {
    if (session->BalanceIn(answer)) return;
    inDoubt = true;
    onBegun.Raise();
}

void BalanceDoubt::End() {
    // The flag falls before the event is raised, so a listener that calls `End` again raises
    // nothing more.
    if (!std::exchange(inDoubt, false)) return;
    onSettled.Raise(session->ServerBalance());
}

Json BalanceDoubt::Watched::await_resume() {
    try {
        return answer.Take();
    } catch (const RoundFailure& failure) {
        if (failure.unread) doubt->Begin(failure.message);
        throw;
    }
}

} // namespace Kit
