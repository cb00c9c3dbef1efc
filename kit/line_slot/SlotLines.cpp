// What a result lights on the reels: its feature symbols and its win lines.

#include "kit/line_slot/SlotBehaviour.h"

namespace Kit::LineSlot {

void SlotLines::CheckForFeaturesAnimation() {
    const SpinResult& result = slot.result;
    const FeatureSymbols& symbols = slot.options.featureSymbols;
    // The amount decides, not `isTriggered` as in `SlotAwards::ShowJackpot`: a jackpot triggered
    // with an amount of 0 lights no symbols.
    if (result.jackpot.amount > 0) AnimateSymbol(symbols.jackpot);
    if (result.scatter.amount > 0) AnimateSymbol(symbols.scatter);
    if (result.bonus.amount > 0 || (symbols.bonusOnTrigger && slot.IsBonusTriggered())) AnimateSymbol(symbols.bonus);
    if (result.freeSpin.isFreeSpin) AnimateSymbol(symbols.freeSpin);
}

void SlotLines::CheckPayoutLineBackend() {
    const SpinResult& result = slot.result;
    // This comes before the return below, so that a round without a win lifts the guard too,
    // except under `UntilWinningLines`, where the guard stays up.
    if (slot.options.winSoundGuard != WinSoundGuard::UntilWinningLines || result.winAmount > 0)
        slot.LiftWinSoundGuard();
    // A win that names no lines, such as one of 5 with `wins` empty, ends here as well: no line,
    // no win sound and no pulse.
    if (result.winAmount <= 0 || result.wins.empty()) return slot.audio->StopWLAaudio();
    slot.audio->PlayWLAudio("win");
    for (const Win& win : result.wins) {
        slot.PayCalculator->DrawLine(win.line);
        AnimateWin(win);
    }
    slot.WinningsAnim(true);
}

void SlotLines::PulseRoundWin() {
    if (slot.options.winPulsesAtRoundEnd && slot.result.winAmount > 0) slot.WinningsAnim(true);
}

void SlotLines::StartGameAnimation(Cell cell) { slot.reels->At(cell).StartAnimation(); }

void SlotLines::AnimateWin(const Win& win) {
    // Only the number of positions counts here, not their values, which `ShowWinsOnReels` reads as
    // reels.
    for (const Cell cell : slot.PayCalculator->CellsOf(win.line, win.positions.size())) StartGameAnimation(cell);
}

Routine SlotLines::ShowWinsOnReels() {
    const std::vector<PayLine>& lines = slot.initialData.gameData.lines;
    for (const Win& win : slot.result.wins) {
        slot.PayCalculator->DrawLine(win.line);
        for (const Json& position : win.positions) {
            const int reel = position.AsInt();
            // On a line whose rows are 1, 1, 0, position 2 lights row 0 of reel 2. A line or reel
            // out of range throws at `at`.
            StartGameAnimation({.row = lines.at(win.line).at(reel), .reel = reel});
        }
        // The last line is followed by a frame too; without wins the routine ends with no wait.
        co_await NextFrame();
    }
}

void SlotLines::AnimateSymbol(int id) {
    for (const Cell cell : slot.reels->CellsOf(id)) StartGameAnimation(cell);
}

void SlotLines::ClearWins() {
    slot.WinningsAnim(false);
    slot.reels->StopAnimations();
    // A game whose lines are its own draws none here.
    if (slot.PayCalculator) slot.PayCalculator->ResetLines();
}

} // namespace Kit::LineSlot
