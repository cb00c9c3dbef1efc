#pragma once

#include "kit/session/Session.h"

namespace Kit {

/// What the player is told of a round whose answer came but could not be read: the server may have booked it (taken
/// the stake, paid the win), and the client cannot know whether it did (`BalanceDoubt`).
inline constexpr std::string_view unreadRoundTitle = "Round Error";
inline constexpr std::string_view unreadRoundText =
    "The outcome of the round could not be read. Your balance shows again once the server sends it.";

} // namespace Kit
