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
    winPopup->onOpening.Add(this, [this] {
        PutAwayPanels();
        winPutAway = false;
        closesAt = Clock::Time(winPopup->Options().clock) + winPopup->Options().closeSeconds;
    });
    winPopup->onClosed.Add(this, [this] {
        // Its time closes it with a click, which one put away already still gives while a panel is left to close.
        if (!winPopup->WasSkipped() && winPutAway && IsPanelUp()) Audio().PlayButtonAudio();
        PutAwayPanels();
        if (winPopup->WasSkipped()) StartRoutine(CloseAt(closesAt));
    });
}

Routine TemplePopups::CloseAt(double time) {
    const TimeBase clock = winPopup->Options().clock;
    co_await Wait(time - Clock::Time(clock), clock);
    // A later win popup shown by then closes by itself.
    if (winPopup->Popup().IsActiveSelf()) co_return;
    if (!IsPanelUp()) co_return;
    Audio().PlayButtonAudio();
    PutAwayPanels();
}

bool TemplePopups::IsPanelUp() const {
    return std::ranges::any_of(Panels(), [](const Ref<Node>& panel) { return panel && panel->IsActiveSelf(); });
}

void TemplePopups::PutAwayPanels(const Ref<Node>& kept) {
    Node& win = winPopup->Popup();
    if (win.IsActiveSelf()) winPutAway = true;
    win.SetActive(false);
    std::vector<Ref<Node>> panels;
    for (const Ref<Node>& panel : Panels())
        if (panel != kept) panels.push_back(panel);
    PutAway(std::move(panels));
}

} // namespace Platform::Games::SL_GOKI
