#include "kit/popups/BalanceDoubt.h"

namespace Kit {

BalanceDoubt::BalanceDoubt(Session& link) : session(link) {
    link.onBalanceSync.Add(this, [this] {
        if (endsOnPush) End();
    });
    link.onMessage.Add(this, [this](const Json& message) {
        if (CarriesBalance(*session, message)) End();
    });
}

void BalanceDoubt::Begin(const Json& answer) {
    if (CarriesBalance(*session, answer)) return;
    inDoubt = true;
    onBegun.Raise();
}

void BalanceDoubt::End() {
    if (!std::exchange(inDoubt, false)) return;
    onSettled.Raise(session->ServerBalance());
}

bool BalanceDoubt::CarriesBalance(const Session& session, const Json& message) {
    const std::vector<std::string>& ids = session.Options().balanceIds;
    if (!ids.empty() && std::ranges::count(ids, message["id"].AsString()) == 0) return false;
    return message["player"]["balance"].ToDouble() || message["payload"]["balance"].ToDouble();
}

Json BalanceDoubt::Watched::await_resume() {
    try {
        return answer.Take();
    } catch (const RoundFailure& failure) {
        if (IsUnreadAnswer(failure)) doubt->Begin(failure.message);
        throw;
    }
}

bool IsUnreadAnswer(const RoundFailure& failure) { return failure.kind == RoundFailure::Kind::Unusable; }

} // namespace Kit
