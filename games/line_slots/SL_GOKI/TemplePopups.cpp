#include "TemplePopups.h"

namespace Platform::Games::SL_GOKI {

void TemplePopups::BuildPopups(const InterfaceOptions& options) {
    UIManager::BuildPopups(options);
    onOpened.Add(this, [this](const Ref<Node>& popup) {
        if (popup == LBPopup_Object || popup == ReconnectPopup_Object || popup == DisconnectPopup_Object ||
            popup == ADPopup_Object)
            PutAwayPanels(popup);
    });
    onClosed.Add(this, [this](const Ref<Node>&) {
        if (!IsGivingWay()) PutAwayPanels();
    });
    // A win popup first closes the paytable, and with it the rest, as it opens.
    winPopup->onOpening.Add(this, [this] { PutAwayPanels(); });
    winPopup->onClosed.Add(this, [this] { PutAwayPanels(); });
}

void TemplePopups::PutAwayPanels(const Ref<Node>& kept) {
    winPopup->Popup().SetActive(false);
    std::vector<Ref<Node>> panels;
    for (const Ref<Node>& panel : {LBPopup_Object, SettingsPopup_Object, PaytablePopup_Object, QuitPopup_Object})
        if (panel != kept) panels.push_back(panel);
    PutAway(std::move(panels));
}

void TemplePopups::PlayClosingClick(const Ref<Node>& popup) {
    if (!IsGivingWay()) UIManager::PlayClosingClick(popup);
}

} // namespace Platform::Games::SL_GOKI
