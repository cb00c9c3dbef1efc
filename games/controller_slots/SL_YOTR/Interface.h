#pragma once

#include "Messages.h"
#include "kit/slot_controller/InfoPanel.h"
#include "kit/widgets/SkeletalAnimController.h"

namespace Platform::Games::SL_YOTR {

/// The win popup: a rig that appears, loops while the amount counts up, and closes; big from ten total bets.
class WinPopup : public Component {
public:
    /// Under the bar, and one of the popups all the same: it takes the place of the popup that is up as it opens, and
    /// one opened over it takes its place in turn.
    static WinPopup& Build(Node& layer, UIManager& ui);
    explicit WinPopup(UIManager& ui) : ui(ui) {}

    /// Ends when the popup has closed.
    Routine WinPopupRoutine(bool isBigWin, double amount);
    /// Only while it loops.
    void RequestSkipWin() { skipWinRequested = winLoopStarted; }
    bool IsShowing() const { return WinPopup_Object->IsActiveSelf(); }

private:
    Ref<UIManager> ui;
    Ref<Node> WinPopup_Object;
    Ref<PopupOnLayer> turn;
    Ref<SkeletalAnimController> NormalWin, BigWin;
    Ref<Label> Win_Text;
    Ref<Button> cancelWinButton;
    bool skipWinRequested = false;
    bool winLoopStarted = false;
};

/// The paytable's pages, and their texts for the bet.
class Paytable {
public:
    explicit Paytable(UIManager& ui);

    void PopulateSymbolsPayout(const UiData& table, const InitFeatures& features, double currentBet) const;

private:
    InfoPanel panel;
    std::vector<Ref<Label>> SymbolsText;
    Ref<Label> Bat_Text, Wild_Text;
};

/// What the game says over its reels: its state under them, a line's amount beside the row that the line crosses on
/// the third reel, and the popup of free spins won.
struct Messages {
    static Messages Build(Node& board, Node& popups);

    void SetActiveWinLineText(int row, double amount) const;
    void FreeSpinPopup(UIManager& ui, int amount) const;
    void CloseFreeSpinPopup(UIManager& ui) const;

    Ref<Label> gameStateText;
    std::array<Ref<Label>, 3> winLineText;
    Ref<Node> FreeSPinPopUpObject;
    Ref<Label> FreeSpinCount;
};

} // namespace Platform::Games::SL_YOTR
