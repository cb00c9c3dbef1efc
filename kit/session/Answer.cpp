#include "kit/session/Answer.h"

namespace Kit {
namespace {

/// What a failure's line tells: its own text, or its kind where it has none (a refusal that gave no reason).
std::string_view Told(const RoundFailure& failure) {
    if (*failure.what() != '\0') return failure.what();
    switch (failure.kind) {
    case RoundFailure::Kind::Refused: return "refused, without a reason";
    case RoundFailure::Kind::Unusable: return "an answer that cannot be used";
    case RoundFailure::Kind::TimedOut: return "no answer in time";
    case RoundFailure::Kind::LinkLost: return "the link is lost";
    }
    return "unknown";
}

} // namespace

void Expect(bool holds, std::string_view what) {
    if (!holds) throw RoundFailure(RoundFailure::Kind::Unusable, fmt::format("expected {}", what));
}

Routine GuardRound(Routine round, std::function<void(const RoundFailure&)> fail, bool logsFailure) {
    std::optional<RoundFailure> failure;
    try {
        co_await round;
    } catch (const RoundFailure& known) {
        if (logsFailure) Log::Error("[Round] Failed: {}", Told(known));
        failure = known;
    } catch (const std::exception& unforeseen) {
        // With a sound server this is a bug of ours.
        Log::CurrentException("a round");
        failure.emplace(RoundFailure::Kind::Unusable, unforeseen.what());
    }
    if (failure) fail(*failure);
}

bool OpenRequest::IsSettled() {
    if (answer || failure) return true;
    if (options.timeLimit <= 0 || Clock::Time() - sentAt < options.timeLimit) return false;
    failure.emplace(RoundFailure::Kind::TimedOut, "no answer in time");
    return true;
}

const Json& OpenRequest::Message() const {
    if (failure) throw *failure;
    return answer.value();
}

} // namespace Kit
