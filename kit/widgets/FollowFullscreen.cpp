#include "kit/widgets/FollowFullscreen.h"

#include "core/api/GameLauncherManager.h"

namespace Kit {

void FollowFullscreen(Owner owner, std::function<void(bool)> show, bool readsNow) {
    show(readsNow && Screen::IsFullscreen());
    Platform::Api::GameLauncherManager::OnFullscreenStateChanged.Add(std::move(owner), std::move(show));
}

} // namespace Kit
