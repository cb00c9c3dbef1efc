/*
 * Brings the process-wide managers into being and publishes some of them by interface. A startup
 * hook runs this before the first scene. Each manager is looked up first and added to a shared
 * node only when absent, and registration follows once all of them exist. Because the container
 * merely watches its services, it is the nodes that keep the managers alive.
 */
#include "core/services/PlatformKernel.h"

#include "core/launch/GameLauncherManager.h"
#include "core/launch/bundles/GameDownloadManager.h"
#include "core/launch/catalogue/GameCatalogueRepository.h"
#include "core/launch/media/GameThumbnailManager.h"
#include "core/launch/minigames/MiniGameManager.h"
#include "core/launch/web/WebGameManager.h"
#include "core/services/api/ApiManager.h"
#include "core/services/auth/UserSession.h"
#include "core/ui/PlatformOrientationManager.h"
#include "core/ui/ThemeController.h"
#include "core/ui/UIManager.h"
#include "engine/scene/Application.h"

namespace Platform::Core::PlatformKernel {
namespace {

constexpr const char* ManagersName = "--Managers--";

const StartupHook startUp{StartupPhase::BeforeFirstScene, InitializePlatformServices};

/// One that a scene already holds stays where it is.
template <class T> T& EnsureManager() {
    if (T* present = FindComponent<T>()) return *present;
    Node* managers = FindNode(ManagersName);
    // Made by the first manager that is missing; later ones find it by name. It hangs in the
    // persistent scene so that changing scenes does not destroy it.
    if (!managers) managers = &Scene::Persistent().Root().AddChild(ManagersName);
    return managers->GetOrAdd<T>();
}

} // namespace

// May run again: managers that are present are reused and registered anew, which a replaced
// container needs since it starts out empty.
void InitializePlatformServices() {
    ApiManager& api = EnsureManager<ApiManager>();
    UserSession& session = EnsureManager<UserSession>();
    EnsureManager<PlatformOrientationManager>();
    EnsureManager<UIManager>();
    EnsureManager<ThemeController>();
    GameLauncherManager& launcher = EnsureManager<GameLauncherManager>();
    GameDownloadManager& downloads = EnsureManager<GameDownloadManager>();
    EnsureManager<GameThumbnailManager>();
    EnsureManager<WebGameManager>();
    EnsureManager<MiniGameManager>();

    PlatformContainer::RegisterService<IApiManager>(api);
    PlatformContainer::RegisterService<IUserSession>(session);
    PlatformContainer::RegisterService<IGameLauncherManager>(launcher);
    PlatformContainer::RegisterService<IGameDownloadManager>(downloads);
    // The catalogue is not made by EnsureManager; it supplies its own instance.
    PlatformContainer::RegisterService<IGameCatalogueRepository>(GameCatalogueRepository::Instance());
}

} // namespace Platform::Core::PlatformKernel
