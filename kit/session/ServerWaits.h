#pragma once

#include "kit/session/OpenRequests.h"
#include "kit/session/SessionLines.h"

namespace Kit {

/// The waits for the server on a link: the init after a hand-off, and each answer, within `SessionOptions::initTimeout`
/// and `answerTimeout` (unset, the setting "answerTimeoutSeconds", 30 s; 0 for ever). A wait that nothing ended is
/// given up as a lost link would end it, and what comes on the message events after that is dropped until the link is
/// set up anew.
class ServerWaits : public Object {
public:
    /// Whether the game is leaving, and whether the link has been given up already.
    ServerWaits(const SessionOptions& options, std::function<bool()> isLeaving, std::function<bool()> isLost)
        : options(options), isLeaving(std::move(isLeaving)), isLost(std::move(isLost)) {}

    /// A link set up anew: nothing is overdue on it, and its init is awaited once more.
    void NewLink();
    /// `awaited` tells, once the limit has passed, whether the link still waits for its init.
    void WatchInit(std::function<bool()> awaited);
    void WatchAnswer(const std::shared_ptr<OpenRequest>& request, std::string awaited);
    void EndInitWait() { initWaitEnded = true; }
    /// Whether a message is dropped for coming after a wait was given up.
    bool DropsLate(std::string_view event) const;

    /// A wait was given up: the link counts as lost, `LinkLoss::NoAnswer`.
    Event<> onGaveUp;

private:
    /// The seconds that a wait for the server may take, 0 for ever: the game's own, or the setting.
    static double WaitLimit(const std::optional<double>& own);
    /// Ends a wait that nothing ended within its limit, as a lost link ends it.
    void GiveUp(std::string_view awaited, double seconds);

    const SessionOptions& options;
    std::function<bool()> isLeaving, isLost;
    /// Counts the links set up, so that a watch knows the link that it was started for.
    int links = 0;
    /// A wait for the server was given up: nothing more on the message events is taken until the next hand-off.
    bool answerOverdue = false;
    bool initWaitEnded = false;
};

} // namespace Kit
