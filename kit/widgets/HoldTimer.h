#pragma once

#include "kit/Kit.h"

namespace Kit {

/// The time of a press that may become a hold: the hold falls due a set time after the press. A frame hears its input
/// before it runs its timers, so a release in the frame in which the hold falls due is a hold too, not a short press.
class HoldTimer {
public:
    /// Starts a press, in place of one under way; `onHeld` runs when it has lasted `seconds` of `clock`.
    void Press(Owner owner, double seconds, std::function<void()> onHeld, TimeBase clock = TimeBase::Game);
    /// Ends the press: true when it was let go before the hold fell due. At that time or later it runs the hold first,
    /// unless it has run already; without a press under way it is false.
    bool Release();
    /// Forgets the press, so that neither a hold nor a release follows.
    void Cancel() { timer.Cancel(); }
    bool IsPending() const { return timer.IsPending(); }

private:
    void Hold() const;

    Timer timer;
    double due = 0;
    TimeBase clock = TimeBase::Game;
    std::function<void()> onHeld;
};

} // namespace Kit
