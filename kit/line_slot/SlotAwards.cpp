// The popups that a round's win brings up: the jackpot's and its tier's.

#include "kit/line_slot/SlotBehaviour.h"

namespace Kit::LineSlot {

Routine SlotAwards::ShowJackpot() {
    const Jackpot& jackpot = slot.result.jackpot;
    // The trigger alone decides here, so a triggered jackpot with an amount of 0 still opens its
    // popup.
    if (!jackpot.isTriggered) co_return;
    if (slot.options.jackpotDelay > 0) co_await WaitRealtime(slot.options.jackpotDelay);
    co_await slot.ui->winPopup->PopulateWin(WinTier::Jackpot, jackpot.amount);
}

std::optional<WinTier> SlotAwards::WinTierOfResult() const {
    if (slot.options.jackpotSkipsTiers && slot.result.jackpot.isTriggered) return std::nullopt;
    // At a total bet of 2, a win of 34 is 17 bets: past the 15 of the default second tier, short
    // of the 20 of the third.
    return TierOf(slot.result.winAmount, slot.bets->CheckedTotalBet(), slot.options.tiers);
}

Routine SlotAwards::CheckWinPopups() {
    if (const std::optional<WinTier> tier = WinTierOfResult())
        co_await slot.ui->winPopup->PopulateWin(*tier, slot.result.winAmount);
}

} // namespace Kit::LineSlot
