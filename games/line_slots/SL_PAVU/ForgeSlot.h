#pragma once

#include "kit/line_slot/PickBonus.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_PAVU {

using namespace Kit;
using namespace Kit::LineSlot;

/// The forge's round, without free spins: the jackpot's popup first, then the vault when the bonus flag is up, and
/// otherwise the one popup of the ladder in `WinTierOfResult`.
class ForgeSlot : public SlotBehaviour {
public:
    ForgeSlot(const Cabinet& cabinet, SlotOptions options);

    enum SymbolId { scatter = 7, bonus = 8, wild = 9, jackpot = 10 };

private:
    void Awake() override;

    struct Bets : BetsOf<ForgeSlot> {
        using BetsOf::BetsOf;
        void ShowFirstTexts() override;
    };

    SpinResult ReadResult(const Json& message) override;

    struct Lines : LinesOf<ForgeSlot> {
        using LinesOf::LinesOf;
        void CheckPayoutLineBackend() override;
    };
    Routine Tail() override;
    Routine PlayBonus() override;
    void SettleAndSwell();

    struct Awards : AwardsOf<ForgeSlot> {
        using AwardsOf::AwardsOf;
        std::optional<WinTier> WinTierOfResult() const override;
    };

    Ref<PickBonus> vault;
};

} // namespace Platform::Games::SL_PAVU
