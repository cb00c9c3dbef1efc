#pragma once

// What the launcher and its caches need to know of addresses and names that come from a server.

#include "core/services/Common.h"

namespace Platform::Core {

/// What a launch address carries in its query.
struct GameServerAccess {
    std::string socketUrl;
    std::string gameToken;
};

/// Nothing unless both "url" and "token" are there, in any case. Of two values under one name the later counts.
std::optional<GameServerAccess> TryParseLaunchUrl(std::string_view launchUrl);

/// An address as it may be logged: its query and fragment can carry the player's session.
std::string WithoutQuery(std::string_view address);
/// ".png" of "https://host/a.png?v=2", in the case written; empty when there is none.
std::string ExtensionOf(std::string_view address);
/// Whether a text can be part of a file's name without leading out of its folder.
bool IsSafeFileName(std::string_view name);

} // namespace Platform::Core
