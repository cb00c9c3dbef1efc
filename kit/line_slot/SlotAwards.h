#pragma once

#include "kit/line_slot/WinPopup.h"

namespace Kit::LineSlot {

class SlotBehaviour;

/// What a round's win brings up once its reels stand: the jackpot's popup, and the popup of the win's tier. A part that
/// the slot holds (`SlotBehaviour::awards`). A game whose tiers differ derives its own from it, as `AwardsOf` its
/// slot, and gives it to the slot in its constructor:
///
///     awards = std::make_unique<Awards>(*this);
class SlotAwards {
public:
    explicit SlotAwards(SlotBehaviour& slot) : slot(slot) {}
    virtual ~SlotAwards() = default;
    SlotAwards(const SlotAwards&) = delete;
    SlotAwards& operator=(const SlotAwards&) = delete;

    /// The jackpot's popup, when the result triggers one, after `SlotOptions::jackpotDelay` on the real clock.
    Routine ShowJackpot();
    /// The tier of the result's win, whose popup `CheckWinPopups` shows: by default of `SlotOptions::tiers` at the
    /// total bet, and none beside a jackpot with `jackpotSkipsTiers`.
    virtual std::optional<WinTier> WinTierOfResult() const;
    /// The popup of the win's tier, when it has one.
    Routine CheckWinPopups();

protected:
    SlotBehaviour& slot;
};

/// The awards of a game's own, which reach the game's slot as `slot`.
template <class Slot> class AwardsOf : public SlotAwards {
public:
    explicit AwardsOf(Slot& slot) : SlotAwards(slot), slot(slot) {}

protected:
    Slot& slot;
};

} // namespace Kit::LineSlot
