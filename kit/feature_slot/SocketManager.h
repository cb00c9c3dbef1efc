#pragma once

// The session of the slot-manager games whose round is told by feature managers. The platform finds it under the name
// "SocketManager"; everything else it does is the kit's `Session` with the options below.

#include "kit/session/Session.h"

namespace Kit::Featured {

class SocketManager : public Session {
public:
    using Session::Session;
};

/// A ping every 2 s, doubted at the 6th miss and given up at the 10th, in game time. Every hand-off connects anew,
/// "ExitUser" leaves for the lobby, later inits refresh the interface without entering again, the window's own focus
/// and pause count, and the minute in the background and the wait before the lobby are real time. A game sets what
/// differs on the result: `heartbeat`, `exitUser`, `hearsAnotherDevice`, `background`, `entering`.
SessionOptions FeatureSession();

} // namespace Kit::Featured
