#pragma once

#include <string>

namespace Platform::Core {

/// What runs in every page of a web game once it has loaded: the bridge for its exit messages, a poller that says
/// "ready" when there is something to see, and, if asked for, a button back to the lobby. Each part runs once a page.
std::string PageScript(bool withLobbyButton);

} // namespace Platform::Core
