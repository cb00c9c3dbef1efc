#pragma once

#include "PayLines.h"
#include "kit/line_slot/PickBonus.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_FIRO {

/// The buttons of the game's own beside the template's: the bet step on the line bet, and the count of auto spins.
struct LodestarControls {
    Ref<Button> BetPerLine_Button;
    Ref<Button> BetPlus_Button, BetMinus_Button;
    Ref<Label> SpinCounter_text;
};

/// The round of Lodestar Sevens: after the stop the winning lines take turns, five times over, while the win popup or
/// the vault's strongboxes hold the round; auto spin plays a chosen count of rounds.
class LodestarSlot : public SlotBehaviour {
public:
    LodestarSlot(const Cabinet& cabinet, SlotOptions options, LodestarControls extra, PayLines& payLines);

    enum SymbolId { bonus = 10, wild, scatter };
    static constexpr int maxAutoSpins = 50;

private:
    void Awake() override;
    void Update() override;

    struct Bets : BetsOf<LodestarSlot> {
        using BetsOf::BetsOf;
        void ShowFirstTexts() override;
        /// Every spin clicks as it starts, an automatic one too, before the spin's own sound.
        /// The first init of a new hand-off sets the game up again (`SlotOptions::handOffSetsUpAgain`), its stake back
        /// on the first bet's lines.
        void TakeLaterInit() override;
        void ChangeBet(bool IncDec) override;
        /// Max bet stakes every line of the server's, where the other bet buttons stake 20, until the next bet change.
        void MaxBet() override;
        double TotalBet() const override;
    };

    SpinResult ReadResult(const Json& message) override;
    Routine Round() override;
    Routine Tail() override;
    Routine PlayBonus() override;
    float PauseAfterRound(bool failed) const override;

    struct Lines : LinesOf<LodestarSlot> {
        using LinesOf::LinesOf;
        void CheckPayoutLineBackend() override;
        void ClearWins() override;
    };

    /// One step up, wrapping to the first bet, then the low-balance check.
    void ChangeBetCycle();
    void ChangeSpinAmount(bool up);
    void ShowSpinCounter();
    Routine WinLineShow(std::vector<Win> wins);

    /// Auto spin plays the count that the player chose.
    struct Runs : RunsOf<LodestarSlot> {
        using RunsOf::RunsOf;
        /// Only with a count of at least one.
        void AutoSpin() override;
        /// The count goes back to 0.
        void StopAutoSpin() override;
        bool AutoSpinGoesOn() const override { return slot.SpinCounter > 0; }
    };

    LodestarControls extra;
    Ref<PayLines> payLines;
    Ref<PickBonus> chests;
    RoutineHandle WinAnimRoutine;
    int SpinCounter = 0;
    /// The pause after the round, chosen as its reels stop.
    float spinPause = 0.2f;
    /// Since max bet.
    bool stakesServerLines = false;
};

} // namespace Platform::Games::SL_FIRO
