#pragma once

#include "core/services/realtime/PlatformSocketIOManager.h"

/// The realtime link as the lobby uses it: the lobby carries on when it is missing or down.
namespace Platform::Core::LobbyLink {

/// Each is empty otherwise.
Ref<PlatformSocketIOManager> Existing();
Ref<PlatformSocketIOManager> Connected();

/// Makes the link, or connects it again when it is down, if somebody is signed in.
void Reconnect();
/// Asks for the jackpot pool and the notification counts, unless they are known.
void RequestWhatIsMissing();
void HandleSocketConnected();

} // namespace Platform::Core::LobbyLink
