#pragma once

#include "engine/base/Event.h"

namespace Platform::Api {

/// All that a game sees of the platform. The platform, for its part, reaches a game only by name: see
/// core/launch/README.md.
class GameLauncherManager {
public:
    /// Empty when no platform runs.
    static Engine::Ref<GameLauncherManager> Instance();
    /// With true for full screen.
    static Engine::Event<bool> OnFullscreenStateChanged;

    /// Ends the game: its sessions are closed, its scene is unloaded in a later frame, and the lobby comes back.
    virtual void ReturnToLobby() = 0;

protected:
    ~GameLauncherManager() = default;
};

} // namespace Platform::Api
