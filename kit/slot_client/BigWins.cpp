/*
 * Rates a win as a multiple of the stake or bet and, from the threshold up, runs its popup as a
 * routine held in `celebration`, which `Buttons::IsLocked` reads to lock the controls.
 */
#include "kit/slot_client/BigWins.h"

#include "engine/base/Multiples.h"
#include "kit/slot_client/GameManager.h"

namespace Kit::Slot {

bool BigWins::IsBigWin(double win) const { return WinRatio(win) >= round.options.WinThreshold; }

bool BigWins::CelebratesWin(double win) const {
    const RoundOptions& options = round.options;
    return IsBigWin(win) && !(options.skipsCelebration && options.skipsCelebration());
}

double BigWins::WinOf(const SpinResult& result) const {
    if (round.options.winNeedsLines && result.winLines.empty()) return 0;
    if (round.options.winMeasure == WinMeasure::SpinWin) return result.winAmount;
    return FirstPositive({result.grandTotalWin, result.winAmount});
}

double BigWins::WinRatio(double win) const {
    const double base = round.options.ratioBase == RatioBase::Stake ? round.GetTotalPay() : round.wallet.BetAmount();
    // A base of zero or less rates 0 under this option; otherwise 0.01 stands in for it, so even a
    // small win can count as big.
    if (base <= 0 && round.options.noRatioWithoutStake) return 0;
    return MultipleOf(win, base > 0 ? base : 0.01);
}

void BigWins::CelebrateIfBig(double win) { CelebrateIfBig(win, round.options.bigWinDelay); }

void BigWins::CelebrateIfBig(double win, float delay) {
    if (CelebratesWin(win)) round.RestartRoutine(celebration, Celebrate(win, delay));
}

Routine BigWins::Celebrate(double win, float delay) {
    // Taken before the wait, so a stake or bet that changes during the delay does not alter the
    // ratio shown.
    const double ratio = WinRatio(win);
    co_await Wait(delay);
    if (!round.options.bigWinCue.empty()) round.client.audio->Play(round.options.bigWinCue);
    co_await round.winPopup->ShowBigWin(win, ratio);
}

Routine BigWins::WaitForCelebration() { co_await celebration; }

} // namespace Kit::Slot
