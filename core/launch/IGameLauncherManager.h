#pragma once

#include "core/launch/LaunchRequest.h"

namespace Platform::Core {

/// The game launcher as the rest of the platform sees it, through the container.
class IGameLauncherManager {
public:
    /// Whether a game's scene is loaded, which it is from the middle of a launch on.
    virtual bool IsInGame() const = 0;
    virtual bool IsLaunchingGame() const = 0;

    /// Covers the lobby, asks the platform how the game is started, and starts it. A failure is shown to the player,
    /// who is back in the lobby then. `bundleUrl` is used when the platform names none.
    virtual void LaunchGameBySlug(const std::string& gameSlug, const std::string& fallbackSceneName,
                                  const std::string& bundleUrl = {}, const std::string& nameSpace = "playground") = 0;
    /// The part of that which follows the platform's answer.
    virtual void LaunchGame(const LaunchRequest& request) = 0;
    /// Gives up the launch of a game, a web game or a mini game, wherever it has got to.
    virtual void CancelGameLaunch() = 0;
    virtual void ReturnToLobby() = 0;
    /// For a logout: ends everything at once, and leaves the scenes for the login scene to replace.
    virtual void ForceExitGameToLogin() = 0;

    /// Opens or closes the game's quit popup, or else leaves the game.
    virtual void HandleInGameBackKey() = 0;
    /// Closes the running game's own server session at once.
    virtual void TerminateActiveGameSockets() = 0;

protected:
    ~IGameLauncherManager() = default;
};

} // namespace Platform::Core
