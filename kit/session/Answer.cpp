/*
 * Brings a request to one of two ends, an answer or a stored `RoundFailure`. Reading the message
 * throws that failure, and the guard around a round catches it and hands it to the game.
 */
#include "kit/session/Answer.h"

namespace Kit {

void Expect(bool holds, std::string_view what) {
    if (!holds) throw RoundFailure(RoundFailure::Kind::Unusable, fmt::format("expected {}", what));
}

Routine GuardRound(Routine round, std::function<void(const RoundFailure&)> fail) {
    std::optional<RoundFailure> failure;
    try {
        co_await round;
    } catch (const RoundFailure& known) {
        failure = known;
    } catch (const std::exception& unforeseen) {
        // With a sound server this is a bug of ours.
        Log::CurrentException("a round");
        failure.emplace(RoundFailure::Kind::Unusable, unforeseen.what());
    }
    // Called outside the try block, so what `fail` itself throws is not caught here as a failure
    // of the round.
    if (failure) fail(*failure);
}

bool OpenRequest::IsSettled() {
    if (answer || failure) return true;
    // A limit of 0 or less never runs out here. Once stored, the failure wins: `Message` throws it
    // even if an answer has come since.
    if (options.timeLimit <= 0 || Clock::Time() - sentAt < options.timeLimit) return false;
    failure.emplace(RoundFailure::Kind::TimedOut, "no answer in time");
    return true;
}

const Json& OpenRequest::Message() const {
    if (failure) throw *failure;
    return answer.value();
}

} // namespace Kit
