#pragma once

#include "BigWin.h"
#include "LineGroups.h"
#include "SlotFlip.h"
#include "UIManager.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_VUXO {

/// A reel's overlays: the wild that covers it and its border.
struct WildReel {
    Ref<Node> wild, border;
};

/// What the regatta's round works beside the template's cabinet.
struct RegattaParts {
    /// The deck of the base game and the storm deck of the free spins.
    Ref<Reels> normal, storm;
    std::vector<WildReel> Wildreels_Object, FSWildreels_Object;
    Ref<LineGroups> PayCalculator;
    Ref<BigWin> bigWin;
    Ref<SlotFlip> flip;
    Ref<UIManager> uiManager;
    Ref<Label> Info_text;
    /// The award of free spins, whose button turns the slot at once.
    Ref<Node> FSPanel_Object;
    Ref<Label> FS_Text;
    Ref<Button> FS_Button;
};

/// Six reels whose answer comes reel by reel. Wild reels cover whole columns; the winning lines are drawn by their
/// length and go round until the next spin; a win of five total bets is a big win; free spins turn the slot to its
/// storm deck, and added spins during them come with a popup.
class RegattaSlot : public SlotBehaviour {
public:
    RegattaSlot(const Cabinet& cabinet, SlotOptions options, RegattaParts parts);

    enum SymbolId { ship = 2, coin = 5, wild = 10, feature = 11 };

private:
    void Awake() override;

    struct Bets : BetsOf<RegattaSlot> {
        using BetsOf::BetsOf;
        void ReadFeatures(const Json& init) override;
        void ShowFirstTexts() override;
        void RefreshPays() override;
        double TotalBet() const override;
    };

    SpinResult ReadResult(const Json& message) override;

    struct ReelSteps : ReelsOf<RegattaSlot> {
        using ReelsOf::ReelsOf;
        Routine StartReels() override;
        void PlaceResult() override;
    };

    void Debit() override {}
    Routine Tail() override;

    struct Lines : LinesOf<RegattaSlot> {
        using LinesOf::LinesOf;
        void CheckPayoutLineBackend() override;
        void StartGameAnimation(Cell cell) override;
        void ClearWins() override;
    };

    /// Random symbols from 0 to 10 on every cell of a deck.
    void Shuffle(Reels& deck) const;
    /// A symbol in its cell: some stand taller or wider than the cell and over their neighbours.
    void ApplyLayout(Reels& deck, Cell cell, int id) const;
    /// Where a picture of that size stands in its cell, from `offset`, so that it stays within the window.
    static Vec2 WithinWindow(const Reels& deck, Cell cell, Vec2 offset, Vec2 drawn);
    void HideWildReels();
    Routine CheckWinPopups();
    Routine TakeFreeSpinAward();
    Routine EndOfSpin();
    Routine WaitForLines();

    /// The end popup, then the way back to the sunny deck.
    void LeaveStorm();
    void EnableFreespins();
    void DisableFreeSpins();
    void FlipSlot();
    void StartFreeSpinRoutine();
    Routine FreeSpinRoutine();

    RegattaParts parts;
    RegattaFeatures init;
    RegattaFeatures features;
    /// By reel, then row; -1 keeps what the cell shows.
    SymbolGrid byReel;
    std::vector<LineWin> lineWins;
    double baseBet = 0;
    int FreeSpinCounter = 0;
    /// The rounds play on the storm deck, from the award to the end of the last free spin.
    bool playsStorm = false;
    /// The lines of the last result have been revealed, or it had none.
    bool lineShowed = true;
    /// The pay lines as the first init gave them, along which a win's line is drawn; its cells follow the latest init.
    std::vector<PayLine> y_string;
    Timer FS_Tween;
    RoutineHandle Freespintweenroutine;
};

} // namespace Platform::Games::SL_VUXO
