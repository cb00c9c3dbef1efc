// What a result shows on the reels until the next spin.

#include "kit/line_slot/SlotBehaviour.h"

#include <algorithm>

namespace Kit::LineSlot {

void SlotBehaviour::CheckForFeaturesAnimation() {
    const FeatureSymbols& symbols = options.featureSymbols;
    if (result.jackpot.amount > 0) AnimateSymbol(symbols.jackpot);
    if (result.scatter.amount > 0) AnimateSymbol(symbols.scatter);
    if (result.bonus.amount > 0 || (symbols.bonusOnTrigger && IsBonusTriggered())) AnimateSymbol(symbols.bonus);
    if (result.freeSpin.isFreeSpin) AnimateSymbol(symbols.freeSpin);
}

void SlotBehaviour::CheckPayoutLineBackend() {
    if (options.winSoundGuard != WinSoundGuard::UntilWinningLines || result.winAmount > 0) LiftWinSoundGuard();
    if (result.winAmount <= 0 || result.wins.empty()) return audio->StopWLAaudio();
    audio->PlayWLAudio("win");
    for (const Win& win : result.wins) {
        PayCalculator->DrawLine(win.line);
        AnimateWin(win);
    }
    WinningsAnim(true);
}

void SlotBehaviour::LiftWinSoundGuard() {
    if (options.winSoundGuard != WinSoundGuard::FromFirstSpin) CheckSpinAudio = false;
}

// Only a return counts: the first focus, as the window opens, leaves the sound alone.
void SlotBehaviour::OnApplicationFocus(bool focused) {
    if (!std::exchange(wasAway, !focused) || !focused) return;
    if (options.winSoundOnReturn != WinSoundOnReturn::PlaysOn) StopShownWinSound();
}

void SlotBehaviour::OnApplicationPause(bool paused) {
    const WinSoundOnReturn rule = options.winSoundOnReturn;
    bool& away = rule == WinSoundOnReturn::StopsOnEitherReturn ? wasAway : wasPaused;
    if (!std::exchange(away, paused) || paused) return;
    if (rule == WinSoundOnReturn::StopsOnFocusOrResume || rule == WinSoundOnReturn::StopsOnEitherReturn)
        StopShownWinSound();
}

void SlotBehaviour::StopShownWinSound() {
    if (!CheckSpinAudio) audio->StopWLAaudio();
}

void SlotBehaviour::AnimateWin(const Win& win) {
    for (const Cell cell : PayCalculator->CellsOf(win.line, win.positions.size())) StartGameAnimation(cell);
}

Routine SlotBehaviour::ShowWinsOnReels() {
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

void SlotBehaviour::AnimateSymbol(int id) {
    for (const Cell cell : reels->CellsOf(id)) StartGameAnimation(cell);
}

void SlotBehaviour::WinningsAnim(bool IsStart) {
    Node& text = controls.TotalWin_text->GetNode();
    WinTween.Kill();
    text.SetScale(1);
    if (!IsStart) return;
    // The peak follows the amount, which may change while it pulses.
    WinTween = Tweens::Number(text, 0, 1, options.winPulseSeconds, [this, &text](double swell) {
                   text.SetScale(1 + (WinPulsePeak() - 1) * float(swell));
               }).SetLoops(Tween::endless, Loop::Yoyo);
}

// A wide amount swells only as far as its plate holds it, so that its digits, outline and shadow never run out over the
// plate's edges.
float SlotBehaviour::WinPulsePeak() const {
    const float peak = options.winPulseScale;
    const Node* plate = controls.TotalWin_text->GetNode().Parent();
    const float width = controls.TotalWin_text->InkBounds().Width();
    if (peak <= 1 || !plate || width <= 0) return peak;
    return std::clamp(plate->Size().x / width, 1.0f, peak);
}

void SlotBehaviour::ClearWins() {
    WinningsAnim(false);
    reels->StopAnimations();
    // A game whose lines are its own draws none here.
    if (PayCalculator) PayCalculator->ResetLines();
    if (offeredGamble) offeredGamble->Withdraw();
}

} // namespace Kit::LineSlot
