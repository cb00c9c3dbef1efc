#pragma once

#include "kit/widgets/FollowFullscreen.h"

namespace Kit::Classic {

class Interface;

/// The expand and shrink buttons, which only show whether the host is full screen, and the log of its reports.
class FullscreenButtons {
public:
    explicit FullscreenButtons(Interface& ui) : ui(ui) {}

    /// Follows the launcher's reports from now on, showing the state now.
    void Start(Component& owner);
    /// The host's message by name; "1" is full screen.
    void OnFullscreenChanged(const std::string& value);

private:
    /// The launcher reports full screen, or not: the expand and shrink buttons show which.
    void OnFullscreenReported(bool expanded);
    bool LogsReports() const;
    void SetExpandShrinkButtons(bool expanded);

    Interface& ui;
    LoggedFullscreen state{false, true};
};

} // namespace Kit::Classic
