#pragma once

#include "kit/popups/PopupManager.h"

namespace Kit::Slot {

/// The question whether to leave, as a panel of the interface's own: it opens over whatever popups stand, and leaves
/// them as they are when it closes. Its card grows in with the popups' overshoot and goes as `PopupOptions`'s
/// `exitQuestionClose` (or their own close) gives.
class QuitPanel : public Component {
public:
    /// Made over everything else in `layer`, hidden.
    static QuitPanel& Build(Node& layer, const PopupOptions& popups);
    QuitPanel(const Dialog& dialog, const PopupOptions& popups);

    /// Shows it, and grows its card from nothing; nothing while it shows, unless on its way out.
    void Open();
    /// Shrinks its card away and hides it; nothing while it is hidden or already on its way out.
    void Close();
    bool IsOpen() const { return GetNode().IsActiveSelf(); }

    /// "Yes": the player leaves.
    Event<> onLeave;
    const Dialog dialog;

private:
    float openSeconds;
    PopupClose close;
    bool closing = false;
};

} // namespace Kit::Slot
