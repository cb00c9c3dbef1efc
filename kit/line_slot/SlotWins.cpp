// What a result shows on the reels until the next spin.

#include "kit/line_slot/SlotWins.h"

namespace Kit::LineSlot {

void SlotWins::CheckForFeaturesAnimation() {
    const FeatureSymbols& symbols = options.featureSymbols;
    if (result.jackpot.amount > 0) AnimateSymbol(symbols.jackpot);
    if (result.scatter.amount > 0) AnimateSymbol(symbols.scatter);
    if (result.bonus.amount > 0 || (symbols.bonusOnTrigger && IsBonusTriggered())) AnimateSymbol(symbols.bonus);
    if (result.freeSpin.isFreeSpin) AnimateSymbol(symbols.freeSpin);
}

void SlotWins::CheckPayoutLineBackend() {
    if (options.winSoundGuard != WinSoundGuard::UntilWinningLines || result.winAmount > 0) LiftWinSoundGuard();
    if (result.winAmount <= 0 || result.wins.empty()) return audio->StopWLAaudio();
    audio->PlayWLAudio("win");
    for (const Win& win : result.wins) {
        PayCalculator->DrawLine(win.line);
        AnimateWin(win);
    }
    WinningsAnim(true);
}

void SlotWins::LiftWinSoundGuard() {
    if (options.winSoundGuard != WinSoundGuard::FromFirstSpin) CheckSpinAudio = false;
}

// Only a return counts: the first focus, as the window opens, leaves the sound alone.
void SlotWins::OnApplicationFocus(bool focused) {
    if (!std::exchange(wasAway, !focused) || !focused) return;
    if (options.winSoundOnReturn != WinSoundOnReturn::PlaysOn) StopShownWinSound();
}

void SlotWins::OnApplicationPause(bool paused) {
    const WinSoundOnReturn rule = options.winSoundOnReturn;
    bool& away = rule == WinSoundOnReturn::StopsOnEitherReturn ? wasAway : wasPaused;
    if (!std::exchange(away, paused) || paused) return;
    if (rule == WinSoundOnReturn::StopsOnFocusOrResume || rule == WinSoundOnReturn::StopsOnEitherReturn)
        StopShownWinSound();
}

void SlotWins::StopShownWinSound() {
    if (!CheckSpinAudio) audio->StopWLAaudio();
}

void SlotWins::AnimateWin(const Win& win) {
    for (const Cell cell : PayCalculator->CellsOf(win.line, win.positions.size())) StartGameAnimation(cell);
}

Routine SlotWins::ShowWinsOnReels() {
    const std::vector<PayLine>& lines = initialData.gameData.lines;
    for (const Win& win : result.wins) {
        PayCalculator->DrawLine(win.line);
        for (const Json& position : win.positions) {
            const int reel = position.AsInt();
            StartGameAnimation({.row = lines.at(win.line).at(reel), .reel = reel});
        }
        co_await NextFrame();
    }
}

void SlotWins::AnimateSymbol(int id) {
    for (const Cell cell : reels->CellsOf(id)) StartGameAnimation(cell);
}

void SlotWins::ClearWins() {
    WinningsAnim(false);
    reels->StopAnimations();
    // A game whose lines are its own draws none here.
    if (PayCalculator) PayCalculator->ResetLines();
    if (offeredGamble) offeredGamble->Withdraw();
}

} // namespace Kit::LineSlot
