#pragma once

#include <string>
#include <string_view>

namespace Platform::Core {

/// Under this tag the launcher and all of its parts log.
inline constexpr std::string_view LauncherTag = "GameLauncherManager";

/// All that it takes to start a game that has a bundle.
struct LaunchRequest {
    /// Used when the bundle names no scene.
    std::string sceneName;
    /// The game server, and the token that lets the player in.
    std::string socketUrl;
    std::string token;
    std::string bundleUrl;
    std::string nameSpace = "playground";
    std::string gameSlug;
};

} // namespace Platform::Core
