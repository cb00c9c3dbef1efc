#pragma once

#include "Messages.h"
#include "kit/line_slot/UIManager.h"

namespace Platform::Games::SL_GOKI {

/// The temple's popups take one another's place. The low balance, the link's popups and a sign-in elsewhere put away
/// the win popup, the low balance, the settings, the paytable and the quit popup as they open; and whatever closes,
/// the win popup too, takes those with it. Each opening and each close clicks once, whatever it puts away.
///
/// A win popup put away so still ends the round at its own time, as if it had stood to its close.
class TemplePopups final : public UIManager {
public:
    using UIManager::UIManager;

protected:
    void BuildPopups(const InterfaceOptions& options) override;
    void PlayClosingClick(const Ref<Node>& popup) override;

private:
    /// Every panel of the close, but `kept`, the popup that is opening.
    void PutAwayPanels(const Ref<Node>& kept = {});
};

} // namespace Platform::Games::SL_GOKI
