/*
 * Defines the launcher's static event and looks the current launcher up in the service container
 * on each call.
 */
#include "core/api/GameLauncherManager.h"

#include "core/services/PlatformContainer.h"

namespace Platform::Api {

Engine::Event<bool> GameLauncherManager::OnFullscreenStateChanged;

Engine::Ref<GameLauncherManager> GameLauncherManager::Instance() {
    return Core::PlatformContainer::TryResolveService<GameLauncherManager>();
}

} // namespace Platform::Api
