#pragma once

#include "kit/orientation/Orientation.h"
#include "kit/session/SessionOptions.h"

namespace Kit::LineSlot {

/// The words in which a game logs each hand-off: "{0}" the address and "{1}" the namespace, never the token.
inline const std::string handOffLine = "[SocketIOManager] ReceiveAuthToken called - URL: {0}, NameSpace: {1}";
/// The words in which such a game tells of a hand-off given as one JSON text, before it reads it; never the text.
inline const std::string handOffRecordLine = "[SocketIOManager] Auth data received";

/// The link's lines of a game that logs its way as the template's session does: "Setup socket manager" and the
/// namespace, a socket state of true as "my state is True", and each step of the way out; a pushed balance is not
/// logged. A game changes on its copy what it logs otherwise.
inline SessionLog SteppedLinkLog() {
    return {.balanceSync = "",
            .setup = "Setup socket manager",
            .socketNamespace = "nameSpace: {0}",
            .waitingToClose = "Waiting for socket to close",
            .closed = "Socket Closed",
            .socketStateTrue = "my state is True"};
}

/// The link's lines of `SteppedLinkLog()`, and each message logged as it came, before it is read, as "Received
/// some_event with data: " and its text.
inline SessionLog EchoedLinkLog() {
    SessionLog log = SteppedLinkLog();
    log.received = "Received some_event with data: {0}";
    return log;
}

/// A link that says nothing of a long stay in the background, a pushed balance or its closing: `log`, the game's own
/// lines, with those three set to nothing whatever it says of them.
inline SessionLog QuietLinkLog(SessionLog log = {}) {
    log.backgroundTimeout = "";
    log.balanceSync = "";
    log.closing = "";
    return log;
}

/// The line of a size read from the platform, before it applies.
inline constexpr std::string_view receivedSizeLog = "Received Dimensions - Width: {0}, Height: {1}";

/// A new size turns and fits the game 0.2 s later, over 0.2 s; each size read is logged as it applies, and the
/// match it moves to.
inline constexpr OrientationOptions sizeLoggedQuickTurn{.transitionDuration = 0.2f,
                                                        .waitForRotation = 0.2f,
                                                        .receivedLog = receivedSizeLog,
                                                        .matchLog = "matchWidthOrHeight set to: {0}"};

/// As `sizeLoggedQuickTurn`, and the window's size at the start turns and fits the game over the same 0.2 s.
inline constexpr OrientationOptions sizeLoggedQuickTurnFromStart = [] {
    OrientationOptions options = sizeLoggedQuickTurn;
    options.animatesFirstLayout = true;
    return options;
}();

} // namespace Kit::LineSlot
