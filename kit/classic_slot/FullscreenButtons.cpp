// The host's full screen, which the expand and shrink buttons only show.

#include "kit/classic_slot/FullscreenButtons.h"

#include "core/api/GameLauncherManager.h"
#include "kit/classic_slot/Interface.h"

namespace Kit::Classic {

void LogFullscreenCallback(const std::string& value, bool expanded) {
    Log::Info("[UI] OnFullscreenChanged callback: isFullscreen={0}, newState={1}", value, expanded ? "True" : "False");
}

void FullscreenButtons::Start(Component& owner) {
    SetExpandShrinkButtons(Screen::IsFullscreen());
    Platform::Api::GameLauncherManager::OnFullscreenStateChanged.Add(
        &owner, [this](bool expanded) { OnFullscreenReported(expanded); });
}

void FullscreenButtons::OnFullscreenChanged(const std::string& value) {
    const bool expanded = value == "1";
    if (ui.options.logsFullscreenMessages && ui.options.fullscreenLog) return FollowFullscreenLogged(value, expanded);
    if (expanded == isExpanded) return;
    SetExpandShrinkButtons(expanded);
}

void FullscreenButtons::OnFullscreenReported(bool expanded) {
    if (!ui.options.fullscreenLog) return SetExpandShrinkButtons(expanded);
    FollowFullscreenLogged(expanded ? "1" : "0", expanded);
}

void FullscreenButtons::FollowFullscreenLogged(const std::string& value, bool expanded) {
    ui.options.fullscreenLog(value, expanded);
    if (expanded == isExpanded) return;
    SetExpandShrinkButtons(expanded);
    Log::Info("[UI] Button states synced to fullscreen: {0}", expanded ? "EXPANDED" : "SHRINK");
}

void FullscreenButtons::SetExpandShrinkButtons(bool expanded) {
    isExpanded = expanded;
    ui.expandButton.SetActive(!expanded);
    ui.shrinkButton.SetActive(expanded);
    ui.expandButton.SetInteractable(false);
    ui.shrinkButton.SetInteractable(false);
}

} // namespace Kit::Classic
