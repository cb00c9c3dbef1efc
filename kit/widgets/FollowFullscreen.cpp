/*
 * Passes the platform's full-screen state to a callback, once at the start and again on each
 * report. LoggedFullscreen sends the reports through Report, which logs them and turns the
 * indicators where the state differs from `shown`.
 */
#include "kit/widgets/FollowFullscreen.h"

#include "core/api/GameLauncherManager.h"

namespace Kit {

void FollowFullscreen(Owner owner, std::function<void(bool)> show, bool readsNow) {
    show(readsNow && Screen::IsFullscreen());
    Platform::Api::GameLauncherManager::OnFullscreenStateChanged.Add(std::move(owner), std::move(show));
}

void LoggedFullscreen::Follow(Owner owner, std::function<void(bool)> turn, bool reportsNow, bool readsNow) {
    show = std::move(turn);
    if (reportsNow) {
        // The indicators stand as `shown` until the first report changes them, as a scene would have built them.
        if (show && shown) show(*shown);
        // The first call comes at once, so the state now is logged and compared like a later
        // report.
        FollowFullscreen(std::move(owner), [this](bool fullscreen) { Report(fullscreen ? "1" : "0"); });
        return;
    }
    shown = readsNow && Screen::IsFullscreen();
    if (show) show(*shown);
    // The lambda holds a bare `this`, so this object must live as long as `owner` does.
    Platform::Api::GameLauncherManager::OnFullscreenStateChanged.Add(
        std::move(owner), [this](bool fullscreen) { Report(fullscreen ? "1" : "0"); });
}

void LoggedFullscreen::Report(const std::string& value) {
    const bool expanded = value == "1";
    if (line) line(value, expanded);
    else
        Log::Info("[UI] OnFullscreenChanged callback: isFullscreen={}, newState={}", value,
                  capitalFlags ? (expanded ? "True" : "False") : (expanded ? "true" : "false"));
    if (shown == expanded) return;
    // Set before the call, so that Expanded() already gives the new state inside `show`.
    shown = expanded;
    if (show) show(expanded);
    Log::Info("[UI] Button states synced to fullscreen: {}", expanded ? "EXPANDED" : "SHRINK");
}

void LoggedFullscreen::Take(bool expanded) {
    shown = expanded;
    if (show) show(expanded);
}

} // namespace Kit
