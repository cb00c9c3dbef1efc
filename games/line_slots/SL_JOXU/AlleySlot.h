#pragma once

#include "BonusController.h"
#include "GridRows.h"
#include "UIManager.h"

namespace Platform::Games::SL_JOXU {

/// The two reel sets: the alley's, and the vault's that free spins are played on. They lie in the same place, with
/// the same cells, so that lines and bins fit either.
struct ReelSets {
    /// The alley's and the vault's.
    std::array<RowWindow, 2> windows;
    Ref<Reels> base, vault;
    Ref<PayoutCalculation> baseLines, vaultLines;
};

/// The alley's round. After the stop come the line wins, a scatter's popup, then the bins or the tier of the spin's
/// whole win, and an award of free spins, which are played on the vault's reels without a stake. Auto spin that ran
/// before the award comes back 2.5 s after the run's summary.
class AlleySlot : public SlotBehaviour {
public:
    AlleySlot(const Cabinet& cabinet, SlotOptions options, ReelSets sets, UIManager& ui, BonusController& bonus,
              LineSteppers lineBet);

    enum SymbolId { wild = 9, scatter, keys, trash };

private:
    void Awake() override;

    struct Bets : BetsOf<AlleySlot> {
        using BetsOf::BetsOf;
        /// The total bet's buttons, which the template wires here, write it with two decimals and refill the paytable;
        /// the line bet's own buttons take the template's `ChangeBet`, whose total bet reads as a plain number.
        void ChangeBet(bool IncDec) override { slot.ToggleTotalBet(IncDec); }
        void ShowFirstTexts() override;
        void TakeLaterInit() override;
    };

    void ToggleTotalBet(bool IncDec);
    SpinResult ReadResult(const Json& message) override;
    Routine Round() override;

    struct ReelSteps : ReelsOf<AlleySlot> {
        using ReelsOf::ReelsOf;
        void PlaceResult() override;
        /// After the stop button (or turbo's), every reel left lands in the same frame, not one a frame.
        Routine WaitForNextStop(Tween landing) override {
            if (!slot.StopSpinToggle) co_await ReelsOf::WaitForNextStop(landing);
        }
    };

    Routine Tail() override;
    float PauseAfterRound(bool failed) const override;

    struct Lines : LinesOf<AlleySlot> {
        using LinesOf::LinesOf;
        void CheckPayoutLineBackend() override;
        void ClearWins() override;
    };
    /// The drawn lines and the symbols' wins of both sets; the whole win's figure goes on swelling.
    void ClearLinesAndSymbols();

    /// The bins of the result's trash symbols; ends when their popup has gone.
    Routine CheckBonusGame();
    Routine PresentTier();
    /// The vault's reels show random pictures, as a run starts.
    void shuffleInitialMatrixKTR() { sets.vault->ShowRandom(); }
    Routine AwardVaultSpins();
    Routine FreeSpinRun();
    /// The buttons come back after a run only once it has ended, auto spin is off and no round runs.
    void FreeButtonsAfterRun();
    void UseReelSet(bool vault);

    ReelSets sets;
    LineSteppers lineBet;
    Ref<UIManager> uiManager;
    Ref<BonusController> _bonusManager;
    Features features;
    int FreeSpinCounter = 0;
    bool freeSpinRunning = false;
    Timer buttonsBack;
};

} // namespace Platform::Games::SL_JOXU
