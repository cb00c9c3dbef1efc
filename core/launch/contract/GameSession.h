#pragma once

// The platform's side of a game's server session.

#include "core/launch/LaunchRequest.h"
#include "core/launch/contract/Script.h"

namespace Platform::Core::GameSession {

/// Gives the scene's session component its server, token and namespace. The result is set once the game has entered
/// its session, and at once when there is nothing to wait for. It listens for as long as `listener` lives.
Future<bool> HandOver(const Scene& scene, const LaunchRequest& request, Owner listener);

/// Closes the link of every active session component, in a way that the game takes for its own exit.
void TerminateAll();

} // namespace Platform::Core::GameSession
