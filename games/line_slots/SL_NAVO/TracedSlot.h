#pragma once

#include "PayBoard.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_NAVO {

/// Winning lines grow from the left before their symbols animate; the jackpot is the only popup.
class TracedSlot : public SlotBehaviour {
public:
    TracedSlot(const Cabinet& cabinet, PayBoard& board);

private:
    struct Bets : BetsOf<TracedSlot> {
        using BetsOf::BetsOf;
        void ReadFeatures(const Json& init) override;
        void RefreshPays() override {
            slot.board->PopulateSymbolsPayout(slot.payouts, slot.initFeatures, slot.LineBet());
        }
    };

    SpinResult ReadResult(const Json& message) override;
    Routine Tail() override;

    struct Lines : LinesOf<TracedSlot> {
        using LinesOf::LinesOf;
        void CheckPayoutLineBackend() override;
        void ClearWins() override;
    };

    Routine AnimateWhenTraced();
    Routine linePathTrace(std::vector<int> rows, Ref<Polyline> line);

    Ref<PayBoard> board;
    Features initFeatures;
    std::vector<SymbolPayout> payouts;
    /// The traces, and the routine that waits for them.
    std::vector<RoutineHandle> linePath;
    bool LinesAnimDone = false;
};

} // namespace Platform::Games::SL_NAVO
