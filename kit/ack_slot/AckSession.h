#pragma once

#include "kit/slot_controller/Cabinet.h"

namespace Kit::Ack {

/// Where the sessions of the acknowledged-request games differ from one another.
struct AckLinkOptions {
    /// The id sent in "AUTH" for every "socketState" of true; empty sends none.
    std::string authGameId = {};
    Entering entering = Entering::Once;
    /// `DropLink` closes the socket and leaves the game on screen without a popup, until the unanswered pings give the
    /// link up; `LeaveGame` goes back to the lobby.
    ExitUser exitUser = ExitUser::DropLink;
    /// The application's own focus reports, on real time and checked again on return; or the host's focus message
    /// alone, on game time, so that time the game spends suspended does not count.
    FocusSource focus = FocusSource::Application;
    TimeBase backgroundClock = TimeBase::Real;
    /// Between closing the link and returning to the lobby.
    TimeBase exitClock = TimeBase::Real;
};

/// The link of the acknowledged-request games: a ping every 2 s, the reconnecting popup at the third miss and the link
/// given up at the fifth, a minute in the background, "AnotherDevice" heard, and every request waiting for its answer
/// without a limit.
SessionOptions AckSession(const AckLinkOptions& options = {});

} // namespace Kit::Ack
