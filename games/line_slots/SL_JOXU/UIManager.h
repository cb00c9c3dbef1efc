#pragma once

#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_JOXU {

using namespace Kit::LineSlot;

/// The parts of the screen that free spins trade for their own: the alley's reels, title, bet buttons and scenery
/// against the vault's reels, title, board and scenery.
struct Layouts {
    Ref<Node> SlotMain_Object, FGSetup_Object, ButtonSetup_Object, SlotBGSetup_Object;
    Ref<Node> SlotMainKTR_Object, FGSetupKTR_Object, ButtonSetupKTR_Object, SlotBgSetupKTR_Object;
    Ref<Label> TotalBetKTR_Text, BonusWinKTR_Text, FreeSpinKTR_Text;
    /// The two poses of the game's raccoon: on the lookout while the reels turn, and sitting on its coins.
    Ref<Node> SquirrelStanding_Object, SquirrelCoins_Object;
    /// The vault door over the reels, open or shut, for the 2 s of a swap.
    Ref<Node> LockerMain_Object, LockerOpen_Object, LockerClose_Object;
};

/// The alley's own side of the interface, over the template's paytable, settings and system popups: the win popup
/// of each tier and of a scatter, the vault's award and summary of free spins, the swap of the screen's layout
/// behind the vault door, and the raccoon. Each popup that the round waits for is a routine that ends as it goes.
class UIManager : public Component {
public:
    static UIManager& Build(const Cabinet& cabinet, Layouts layouts);
    UIManager(const Cabinet& cabinet, Layouts layouts);

    /// Counts the amount up for 4 s and closes after 5 s, or at a tap.
    Routine PopulateWin(WinTier tier, double amount);
    /// Opens the vault's layout and tells how many spins were added to those shown so far; ends once the popup has
    /// gone, 6 s later.
    Routine FreeSpinProcessStart(int spins, double totalBet);
    void UpdateUI(int freeSpins, double currentWin);
    /// The summary of the run's wins, for 2.5 s or until it is tapped; then the alley comes back.
    Routine FreeSpinProcessStop();
    void ToggleKTR(bool on);
    void ToggleSquirrel(bool spinning);

    /// Free spins left as last shown.
    int FreeSpins = 0;
    /// The run's wins so far.
    double BonusWin = 0;

private:
    void BuildAwardPopup();
    void BuildSummaryPopup();
    /// The summary's button: it closes at once.
    void skipFreeSpinPopup() { isFreeSpinPopupActive = false; }
    Node& AddPopup(std::string name);

    Ref<Kit::LineSlot::UIManager> core;
    Ref<AudioController> audio;
    Layouts layouts;
    Ref<Node> MainPopup_Object;

    Ref<Node> FreeSpinPopup_Object, FreeSpinCard;
    Ref<Label> FS_Text;

    Ref<Node> FreeSpinCompletePopup_Object, FreeSpinCompleteCard;
    Ref<Label> FSNum_Text;
    bool isFreeSpinPopupActive = false;

    Timer lockerHide;
};

} // namespace Platform::Games::SL_JOXU
