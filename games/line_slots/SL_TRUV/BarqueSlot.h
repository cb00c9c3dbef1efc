#pragma once

#include "Messages.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_TRUV {

/// The barque's round. A jackpot opens its popup as soon as the reels rest, and then the win still gets one: a tier,
/// else the jackpot's picture again, else the mega picture for a scatter pay, each counting the round's win. While
/// lines are shown, the braziers beside the reels burn.
class BarqueSlot : public SlotBehaviour {
public:
    BarqueSlot(const Cabinet& cabinet, SlotOptions options, std::vector<Ref<Node>> FireAnim_Objects);

private:
    struct Bets : BetsOf<BarqueSlot> {
        using BetsOf::BetsOf;
        void ShowFirstTexts() override;
        void RefreshPays() override;
    };

    SpinResult ReadResult(const Json& message) override;

    struct ReelSteps : ReelsOf<BarqueSlot> {
        using ReelsOf::ReelsOf;
        Routine StopReel(int reel) override;
    };

    Routine Tail() override;

    struct Lines : LinesOf<BarqueSlot> {
        using LinesOf::LinesOf;
        void CheckPayoutLineBackend() override;
        void ClearWins() override;
    };

    void ShowFires(bool shown) const;

    struct Awards : AwardsOf<BarqueSlot> {
        using AwardsOf::AwardsOf;
        std::optional<WinTier> WinTierOfResult() const override;
    };

    std::vector<Ref<Node>> FireAnim_Objects;
    bool paysShown = false;
};

} // namespace Platform::Games::SL_TRUV
