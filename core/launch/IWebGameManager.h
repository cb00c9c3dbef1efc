#pragma once

#include "core/services/PlatformContainer.h"
#include "core/services/PlatformLogger.h"

namespace Platform::Core {

/// Where the launcher and the download queue send a game that is a web page. It registers itself in the container.
class IWebGameManager {
public:
    /// Logs its absence under the caller's tag.
    static Ref<IWebGameManager> FindOrReport(std::string_view tag) {
        const Ref<IWebGameManager> web = PlatformContainer::TryResolveService<IWebGameManager>();
        if (!web) {
            PlatformLogger::LogError(
                tag, "WebGameManager instance is null! Ensure WebGameManager is attached in LobbyScene.");
        }
        return web;
    }

    virtual bool IsWebGameOpen() const = 0;
    virtual void OpenGame(const std::string& url, const std::string& gameSlug, const std::string& orientation) = 0;
    virtual void OpenSocketGame(const std::string& realtimeUrl, const std::string& shortToken,
                                const std::string& gameSlug, const std::string& orientation) = 0;
    virtual void CloseGame(bool restoreLobby) = 0;

protected:
    ~IWebGameManager() = default;
};

} // namespace Platform::Core
