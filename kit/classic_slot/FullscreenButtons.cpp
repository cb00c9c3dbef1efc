// The host's full screen, which the expand and shrink buttons only show.

#include "kit/classic_slot/FullscreenButtons.h"

#include "core/api/GameLauncherManager.h"
#include "kit/classic_slot/Interface.h"

namespace Kit::Classic {

void FullscreenButtons::Start(Component& owner) {
    // The display callback is set before the first Take, so the state read from the screen has
    // buttons to show it on.
    state.Shows([this](bool expanded) { SetExpandShrinkButtons(expanded); });
    if (ui.options.fullscreenLine) state.LogsReportsAs(ui.options.fullscreenLine);
    state.Take(Screen::IsFullscreen());
    Platform::Api::GameLauncherManager::OnFullscreenStateChanged.Add(
        &owner, [this](bool expanded) { OnFullscreenReported(expanded); });
}

// A fullscreenLine alone turns logging on, even with logsFullscreen off.
bool FullscreenButtons::LogsReports() const { return ui.options.logsFullscreen || ui.options.fullscreenLine; }

// A message changes the buttons only when it changes the state.
void FullscreenButtons::OnFullscreenChanged(const std::string& value) {
    // This path hands over the raw text, even when it repeats the current state.
    if (ui.options.logsFullscreenMessages && LogsReports()) return state.Report(value);
    // Anything but "1" counts as not full screen: while expanded, "0" takes false, and a second
    // "0" then does nothing.
    if ((value == "1") != state.Expanded()) state.Take(value == "1");
}

void FullscreenButtons::OnFullscreenReported(bool expanded) {
    if (LogsReports()) return state.Report(expanded ? "1" : "0");
    state.Take(expanded);
}

void FullscreenButtons::SetExpandShrinkButtons(bool expanded) {
    ui.expandButton.SetActive(!expanded);
    ui.shrinkButton.SetActive(expanded);
    // Neither button accepts presses, whichever one is showing.
    ui.expandButton.SetInteractable(false);
    ui.shrinkButton.SetInteractable(false);
}

} // namespace Kit::Classic
