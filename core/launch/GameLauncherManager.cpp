// The launcher's life, and what it does while a game runs. GameLaunch.cpp has the way in and GameExit.cpp the ways out.

#include "core/launch/GameLauncherManager.h"

#include "core/launch/bundles/LoadedBundles.h"
#include "core/launch/contract/GameBackKey.h"
#include "core/launch/contract/GameSession.h"
#include "core/services/PlatformLogger.h"

namespace Platform::Core {
namespace {

// Makes these members callable by string. The strings are the contract with callers, so renaming a
// method must leave them as they are. Member pointers carry no default arguments.
const auto byName = Reflect<GameLauncherManager>("Platform.Core", "GameLauncherManager")
                        .Field("IsInGame", &GameLauncherManager::IsInGame)
                        .Field("IsLaunchingGame", &GameLauncherManager::IsLaunchingGame)
                        .Method("LaunchGameBySlug", &GameLauncherManager::LaunchGameBySlug)
                        .Method("OnWebGLDimensionsChanged", &GameLauncherManager::OnWebGLDimensionsChanged)
                        .Method("OnFullscreenChanged", &GameLauncherManager::OnFullscreenChanged);

} // namespace

// The base class runs first and settles which object is the instance. A second launcher stops
// there and neither registers itself nor touches the screen.
void GameLauncherManager::Awake() {
    Singleton::Awake();
    if (!IsInstance()) return;
    PlatformContainer::RegisterService<Api::GameLauncherManager>(this);
    ApplyTargetFrameRate(TargetFrameRate);
    LockToLandscape();
}

// Asked before the base class tears down, so that a duplicate going away does not clear the
// bundles of the real launcher.
void GameLauncherManager::OnDestroy() {
    if (IsInstance()) LoadedBundles::Clear();
    Singleton::OnDestroy();
}

// With vertical sync on, a 60 Hz display would hold frames to 60, whatever the cap says.
void GameLauncherManager::ApplyTargetFrameRate(int framesPerSecond) {
    Screen::SetVSync(false);
    Application::SetFrameCap(Forever(), framesPerSecond);
    PlatformLogger::Log("Platform", fmt::format("Vertical sync off, target frame rate {}.", framesPerSecond));
}

GameDisplay::Orientations GameLauncherManager::ActiveOrientations() {
    const Ref<GameLauncherManager> launcher = Instance();
    return launcher && launcher->IsInGame() ? launcher->display.Declared() : GameDisplay::Orientations();
}

// The game is offered the key first, and the lobby returns only if it declines. Before the scene
// is loaded the key does nothing here.
void GameLauncherManager::HandleInGameBackKey() {
    if (!IsInGame()) return;
    PlatformLogger::Log(LauncherTag, "Back key pressed in active game scene.");
    if (!GameBackKey::Offer()) ReturnToLobby();
}

void GameLauncherManager::TerminateActiveGameSockets() { GameSession::TerminateAll(); }

// Input that does not fit is dropped in silence: "1280" has one part, and "abc,720" gives a width
// of 0. The display therefore only gets positive sizes.
void GameLauncherManager::OnWebGLDimensionsChanged(const std::string& size) {
    const std::vector<std::string> sides = Split(size, ",");
    if (sides.size() != 2) return;
    const int width = ParseInt(sides[0]).value_or(0);
    const int height = ParseInt(sides[1]).value_or(0);
    if (width > 0 && height > 0) display.SetViewport(width, height);
}

void GameLauncherManager::OnFullscreenChanged(const std::string& state) {
    // Only the exact text "1" means full screen; "true" would count as windowed.
    const bool fullscreen = state == "1";
    PlatformLogger::Log(LauncherTag,
                        fmt::format("[WebGL] Fullscreen state changed: {}", fullscreen ? "True" : "False"));
    OnFullscreenStateChanged.Raise(fullscreen);
}

} // namespace Platform::Core
