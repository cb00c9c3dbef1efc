#pragma once

#include "Messages.h"
#include "kit/slot_controller/AutoSpinPopup.h"
#include "kit/slot_controller/Cabinet.h"
#include "kit/slot_controller/InfoPanel.h"

namespace Platform::Games::SL_JOQE {

/// The game's own popups and panels: the paytable, the settings, auto spin, the free-spin popup and panel with the
/// purple bars, the bouncing text of the special spin, and the win popup with its three titles. The system popups
/// are the cabinet's.
class UIManager : public Component {
public:
    static UIManager& Build(const Cabinet& cabinet);
    UIManager(const Cabinet& cabinet);

    /// The win of the payload, or none.
    void UpdatePlayerInfo(const Payload* payload) const;
    void PopulateSymbolsPayout(const std::vector<PaySymbol>& symbols);
    /// Closes what is on top unless it is the paytable or the settings.
    void CloseNonPersistentPopup();
    void FreeSpinPopup(int amount, bool enableBg);
    void CloseFreeSpinPopup();
    /// -1 leaves a text as it is.
    void UpdateFreeSpinInfo(int count, double winnings);
    void ToggleFreeSpinPanel(bool on);
    void EnablePurplebar(bool on);
    void FreeSpinTextAnim();
    /// 0 for a plain win, 1 to 3 for the titles.
    void EnableWinPopUp(int type, double value);
    void CloseWinPopup();
    bool IsWinPopupOpen() const { return WinPopup_Object->IsActiveSelf(); }

    /// Opened from the bar and from the panel beside the reels.
    Ref<Controller::AutoSpinPopup> autoSpin;
    /// Set when the win popup closes.
    bool winAnimComplete = false;
    Ref<Node> gameButtonPanel, freeSpinPanel;

private:
    Routine WinTextAnim(double amount, bool special);

    Ref<Controller::UIManager> popups;
    Hud hud;
    Ref<Node> FreeSPinPopUpObject, freeSpinBg;
    Ref<Label> FreeSpinCount, freeSpinInfo, freeSpinWinnings;
    std::array<Ref<Image>, 2> purpleBar;
    Ref<Node> freeSpinText;
    InfoPanel paytable;
    std::vector<Ref<Label>> SymbolsText;
    Ref<Label> Wild_Text, BonusFreeSpins_Text;
    Ref<Node> SettingsPopup_Object;
    Ref<Node> WinPopup_Object, specialWinObject;
    Ref<Image> specialWinTitle;
    Ref<Label> Win_Text, SpecialWin_Text;
    Ref<Button> winPopUpExit_Button;
    Tween WintextTween;
    RoutineHandle winText;
};

} // namespace Platform::Games::SL_JOQE
