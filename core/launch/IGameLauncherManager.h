#pragma once

namespace Platform::Core {

/// The game launcher as the rest of the platform sees it, through the container.
class IGameLauncherManager {
public:
    virtual bool IsInGame() const = 0;
    /// Closes the running game's own server session at once.
    virtual void TerminateActiveGameSockets() = 0;

protected:
    ~IGameLauncherManager() = default;
};

} // namespace Platform::Core
