#pragma once

#include "CoinAnimator.h"
#include "TabbedPaytable.h"
#include "kit/line_slot/WheelSlot.h"

namespace Platform::Games::SL_ZIPA {

/// A win showers coins; the wheel comes with a bonus amount; there are no free spins.
class LagoonSlot : public WheelSlot {
public:
    LagoonSlot(const Cabinet& cabinet, CoinAnimator& coins, TabbedPaytable& pages);

private:
    /// Auto spin turns the spin button's arrow once as it starts.
    struct Runs : RunsOf<LagoonSlot> {
        using RunsOf::RunsOf;
        void AutoSpin() override;
    };

    struct Bets : WheelBetsOf<LagoonSlot> {
        using WheelBetsOf::WheelBetsOf;
        void RefreshPays() override;
    };

    struct Lines : LinesOf<LagoonSlot> {
        using LinesOf::LinesOf;
        void ClearWins() override;
    };

    FreeSpins ReadFreeSpins(const Json& /*message*/) const override { return {}; }
    Routine Tail() override;

    struct Awards : AwardsOf<LagoonSlot> {
        using AwardsOf::AwardsOf;
        std::optional<WinTier> WinTierOfResult() const override;
    };

    Ref<CoinAnimator> coins;
    Ref<TabbedPaytable> pages;
    Ref<ImageAnimation> spinButtonAnimation;
};

} // namespace Platform::Games::SL_ZIPA
