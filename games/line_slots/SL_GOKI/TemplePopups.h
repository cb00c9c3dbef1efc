#pragma once

#include "Messages.h"
#include "kit/line_slot/UIManager.h"

namespace Platform::Games::SL_GOKI {

/// The temple's popups take one another's place. The low balance, the link's popups and a sign-in elsewhere put away
/// the win popup, the low balance, the settings, the paytable and the quit popup as they open; and whatever closes,
/// the win popup too, takes those with it. Each opening and each close clicks once, whatever it puts away.
///
/// A win popup put away so still ends the round at its own time, as if it had stood to its close. One closed by a tap
/// still has its time: a low balance, the settings, the paytable or the quit popup open by then close with a click.
class TemplePopups final : public UIManager {
public:
    using UIManager::UIManager;

protected:
    void BuildPopups(const InterfaceOptions& options) override;

private:
    /// The panels that a popup opening by itself, and any close, put away.
    std::vector<Ref<Node>> Panels() const {
        return {LBPopup_Object, SettingsPopup_Object, PaytablePopup_Object, QuitPopup_Object};
    }
    bool IsPanelUp() const;
    /// The win popup and every panel, but `kept`, the popup that is opening.
    void PutAwayPanels(const Ref<Node>& kept = {});
    /// The time of a win popup closed by a tap.
    Routine CloseAt(double time);

    /// When the win popup on show closes by its time, and whether a popup has put it away before then.
    double closesAt = 0;
    bool winPutAway = false;
};

} // namespace Platform::Games::SL_GOKI
