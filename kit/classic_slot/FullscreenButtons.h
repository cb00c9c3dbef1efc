#pragma once

#include "kit/Kit.h"

namespace Kit::Classic {

class Interface;

/// The `InterfaceOptions::fullscreenLog` of the five-reel classics: "[UI] OnFullscreenChanged callback:
/// isFullscreen=1, newState=True", with the value received and the state as "True" or "False".
void LogFullscreenCallback(const std::string& value, bool expanded);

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
    /// A report or a message of full screen, logged as `fullscreenLog` says.
    void FollowFullscreenLogged(const std::string& value, bool expanded);
    void SetExpandShrinkButtons(bool expanded);

    Interface& ui;
    bool isExpanded = false;
};

} // namespace Kit::Classic
