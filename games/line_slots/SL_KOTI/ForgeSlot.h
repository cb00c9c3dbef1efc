#pragma once

#include "LineCounter.h"
#include "Messages.h"
#include "kit/line_slot/FreeSpinBar.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_KOTI {

/// The forge's round: a jackpot takes the place of the big-win check, and any jackpot amount keeps the tiers away.
/// Free spins come as a run that waits 0.6 s before each spin and empties the bar after it.
class ForgeSlot : public SlotBehaviour {
public:
    ForgeSlot(const Cabinet& cabinet, SlotOptions options, LineCounter& lines);

    enum SymbolId { wild = 9, jackpot, freeSpin };

private:
    void Awake() override;

    /// The texts stake every line of the init. The low-balance check and the win's tiers weigh the bet on the
    /// forge's own 20 lines from the first display and after max bet, and on the init's lines after a bet step.
    struct Bets : BetsOf<ForgeSlot> {
        using BetsOf::BetsOf;
        void ReadFeatures(const Json& init) override;
        void ShowFirstTexts() override;
        void ChangeBet(bool IncDec) override;
        void MaxBet() override;
        double CheckedTotalBet() const override {
            return slot.IsSetUp() && slot.HasBet() ? slot.LineBet() * checkedLines : 0;
        }

        static constexpr int Lines = 20;
        int checkedLines = Lines;
    };

    SpinResult ReadResult(const Json& message) override;
    Routine Tail() override;
    float PauseAfterRound(bool failed) const override;

    struct Awards : AwardsOf<ForgeSlot> {
        using AwardsOf::AwardsOf;
        std::optional<WinTier> WinTierOfResult() const override;
    };

    /// A free-spin run on the forge's bar.
    struct Runs : RunsOf<ForgeSlot> {
        using RunsOf::RunsOf;
        void AwardFreeSpins() override;
        Routine FreeSpinRun(int count);
    };

    static constexpr float freeSpinGap = 0.6f;

    Ref<LineCounter> lines;
    Ref<FreeSpinBar> bar;
    ForgeInit init;
};

} // namespace Platform::Games::SL_KOTI
