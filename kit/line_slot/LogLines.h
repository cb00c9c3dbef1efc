#pragma once

#include "kit/orientation/Orientation.h"
#include "kit/session/SessionOptions.h"

namespace Kit::LineSlot {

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

/// A new size turns and fits the game 0.2 s later, over 0.2 s, and logs the match it moves to.
inline constexpr OrientationOptions loggedQuickTurn{
    .transitionDuration = 0.2f, .waitForRotation = 0.2f, .matchLog = "matchWidthOrHeight set to: {0}"};

} // namespace Kit::LineSlot
