#pragma once

#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_QOXE {

using namespace Kit;
using namespace Kit::LineSlot;

/// The pond's round: every line at the chosen stake, no feature but a paying scatter, and wins told by the symbols
/// alone, without a line drawn over them. The win and the server's balance show once the win popup has closed.
class PondSlot : public SlotBehaviour {
public:
    PondSlot(const Cabinet& cabinet, SlotOptions options);

    enum SymbolId { scatter = 10 };

private:
    SpinResult ReadResult(const Json& message) override;

    struct Lines : LinesOf<PondSlot> {
        using LinesOf::LinesOf;
        void CheckPayoutLineBackend() override;
    };

    Routine Tail() override;
};

} // namespace Platform::Games::SL_QOXE
