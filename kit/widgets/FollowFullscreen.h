#pragma once

#include "kit/Kit.h"

namespace Kit {

/// Calls `show` with the platform's full-screen state now, and whenever that changes while `owner` lives. Without
/// `readsNow` the first call takes the window as not full screen, whatever it is, until the platform reports it.
void FollowFullscreen(Owner owner, std::function<void(bool)> show, bool readsNow = true);

/// What a game's full-screen indicators show, with each report of the state logged as
/// "[UI] OnFullscreenChanged callback: isFullscreen=1, newState=true" and each change it makes to them as
/// "[UI] Button states synced to fullscreen: EXPANDED" (or SHRINK).
class LoggedFullscreen {
public:
    /// A report's line in a game's own words: the value, "1" or "0", and whether it is full screen.
    using Line = std::function<void(const std::string& value, bool expanded)>;

    /// `shown`: what the indicators show before the first report; without it the first report is a change.
    /// `capitalFlags` writes the state "True" or "False".
    explicit LoggedFullscreen(std::optional<bool> shown = std::nullopt, bool capitalFlags = false)
        : shown(shown), capitalFlags(capitalFlags) {}

    /// Each report is logged in `line` in place of the callback line; the change that it makes keeps its own.
    void LogsReportsAs(Line reportLine) { line = std::move(reportLine); }

    /// Reports the platform's state now and whenever it changes while `owner` lives; `show` turns the indicators,
    /// which stand as `shown` until a report changes them.
    /// Without `reportsNow` the state now is shown unlogged, as the window has it when `readsNow`, else as not full
    /// screen, and only the platform's later reports are logged.
    void Follow(Owner owner, std::function<void(bool)> show, bool reportsNow = true, bool readsNow = true);
    /// A report of the state, "1" when the window fills the screen.
    void Report(const std::string& value);
    /// For a game that follows the platform itself and logs only the host's reports: `show` turns the indicators,
    /// and `Take` shows a state as it is, unlogged and whatever was shown before.
    void Shows(std::function<void(bool)> turn) { show = std::move(turn); }
    void Take(bool expanded);
    bool Expanded() const { return shown.value_or(false); }

private:
    std::optional<bool> shown;
    bool capitalFlags;
    std::function<void(bool)> show;
    Line line;
};

} // namespace Kit
