// For the driver: a game's launch without sign-in, lobby, download or overlay. From there on it is the real launcher.

#include "core/launch/GameLauncherManager.h"
#include "core/ui/UIManager.h"
#include "engine/drive/DriveCommand.h"

namespace Platform::Core {
namespace {

const SceneBuilder emptyScene{"Empty", [](Node&) {}};

RoutineHandle entering;

Routine Enter(LaunchRequest request, std::shared_ptr<Bundle> bundle) {
    co_await GameLauncherManager::Instance()->EnterGame(std::move(request), std::move(bundle));
}

Json Launch(const Json& command) {
    const std::string code = command.At("code").AsString();
    LaunchRequest request{.sceneName = code,
                          .socketUrl = command.At("url").AsString(),
                          .token = command.At("token").AsString(),
                          .gameSlug = code};
    if (command.Has("nameSpace")) request.nameSpace = command["nameSpace"].AsString();
    const auto bundle = *Bundle::FromFile(Paths::Content() / "games" / code / "game.bundle");
    entering.Stop();
    entering = StartRoutineFor(GameLauncherManager::Instance(), Enter(request, bundle));
    return {};
}

const DriveCommand launch{"launch", Launch};

/// Whether the platform is still on its way into a game or out of one.
const DriveCommand launching("launching", [](const Json&) {
    return Json(entering || GameLauncherManager::Instance()->IsLaunchingGame() || UIManager::Instance()->IsLoading());
});

} // namespace
} // namespace Platform::Core
