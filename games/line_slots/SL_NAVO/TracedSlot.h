#pragma once

#include "PayBoard.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_NAVO {

/// Winning lines grow from the left before their symbols animate; the jackpot is the only popup.
class TracedSlot : public SlotBehaviour {
public:
    TracedSlot(const Cabinet& cabinet, PayBoard& board);

private:
    void ReadFeatures(const Json& init) override;
    void RefreshPays() override { board->PopulateSymbolsPayout(payouts, initFeatures, LineBet()); }
    void ClearWins() override;
    SpinResult ReadResult(const Json& message) override;
    Routine Tail() override;

    struct Lines : LinesOf<TracedSlot> {
        using LinesOf::LinesOf;
        void CheckPayoutLineBackend() override;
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
