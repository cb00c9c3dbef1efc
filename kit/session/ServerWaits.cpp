#include "kit/session/ServerWaits.h"

namespace Kit {

void ServerWaits::NewLink() {
    answerOverdue = false;
    initWaitEnded = false;
    ++links;
}

double ServerWaits::WaitLimit(const std::optional<double>& own) {
    if (own) return *own;
    const std::optional<double> set = Settings::Root()["answerTimeoutSeconds"].ToDouble();
    return set && *set >= 0 ? *set : 30;
}

void ServerWaits::WatchInit(std::function<bool()> awaited) {
    const double limit = WaitLimit(options.initTimeout);
    if (limit <= 0) return;
    After(
        this, limit,
        [this, limit, link = links, awaited = std::move(awaited)] {
            if (link == links && !initWaitEnded && awaited()) GiveUp("the init", limit);
        },
        TimeBase::Real);
}

void ServerWaits::WatchAnswer(const std::shared_ptr<OpenRequest>& request, std::string awaited) {
    // A request with a limit of its own fails by that alone, and its game ends the round its own way.
    const double limit = WaitLimit(options.answerTimeout);
    if (limit <= 0 || request->options.timeLimit > 0) return;
    After(
        this, limit,
        [this, limit, awaited = std::move(awaited), weak = std::weak_ptr(request)] {
            const std::shared_ptr<OpenRequest> waiting = weak.lock();
            if (!waiting || waiting->IsSettled() || isLeaving()) return;
            waiting->failure.emplace(RoundFailure::Kind::LinkLost, fmt::format("no answer to {} in time", awaited));
            // A link already lost has been told of, and its answer can only be late now.
            if (isLost()) answerOverdue = true;
            else GiveUp(awaited, limit);
        },
        TimeBase::Real);
}

void ServerWaits::GiveUp(std::string_view awaited, double seconds) {
    SessionLines::WriteLine(Log::Level::Warning, options.log.noAnswer, awaited, static_cast<int>(std::lround(seconds)));
    answerOverdue = true;
    onGaveUp.Raise();
}

bool ServerWaits::DropsLate(std::string_view event) const {
    if (!answerOverdue) return false;
    SessionLines::WriteLine(Log::Level::Warning, options.log.lateAnswer, event);
    return true;
}

} // namespace Kit
