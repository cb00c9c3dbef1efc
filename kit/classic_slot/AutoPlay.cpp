// Autoplay: its rounds, the pause between them, and an autoplay set aside while free games play.

#include "kit/classic_slot/AutoPlay.h"

#include "kit/classic_slot/GameManager.h"
#include "kit/classic_slot/Interface.h"

namespace Kit::Classic {
namespace {
// Between one autoplay round and the next, at the quick speed and the others.
constexpr double quickAutoPlayPause = 0.3;
constexpr double autoPlayPauseTime = 0.5;
} // namespace

void AutoPlay::StartAutoPlay(int rounds) {
    if (!round.IsOpenForChoices()) return;
    if (round.balance < round.bets.GetTotalPay()) return round.popups->ShowInsufficientFundsError();
    // A fresh autoplay has all its rounds left; a resumed one passes a total and a smaller
    // remainder.
    Run(rounds, rounds);
}

void AutoPlay::Run(int total, int remaining) {
    autoPlayTotalRounds = total;
    autoPlayRemainingRounds = remaining;
    isAutoPlaying = true;
    round.ui->OnAutoPlayStarted();
    round.RequestSpin();
}

void AutoPlay::StopAutoPlay() {
    isAutoPlaying = false;
    autoPlayRemainingRounds = 0;
    round.ui->OnAutoPlayStopped();
    round.OnAutoPlayEnded();
    round.init.TakeHeldSetup();
}

void AutoPlay::SetAutoPlayAside() {
    if (!isAutoPlaying) return;
    // Copied before the stop, which sets the remaining rounds to 0.
    const int total = autoPlayTotalRounds, remaining = autoPlayRemainingRounds;
    StopAutoPlay();
    // The interrupting round is counted here: 10 in total with 4 left is kept as 3, while an
    // endless -1 stays -1.
    autoPlayAside = std::pair{total, total == -1 ? -1 : remaining - 1};
}

void AutoPlay::ResumeAutoPlayAside() {
    // Emptied before the checks, so an autoplay that cannot resume now is dropped and not tried
    // again later.
    const std::optional<std::pair<int, int>> aside = std::exchange(autoPlayAside, std::nullopt);
    if (!aside) return;
    const auto [total, remaining] = *aside;
    if ((total != -1 && remaining <= 0) || round.currentState != GameState::Idle) return;
    if (round.balance < round.bets.GetTotalPay()) return round.popups->ShowInsufficientFundsError();
    Run(total, remaining);
}

void AutoPlay::ContinueAutoPlay() {
    // An endless autoplay (-1) is not counted down, and the end test below skips it too.
    if (autoPlayTotalRounds != -1) --autoPlayRemainingRounds;
    round.ui->spin.UpdateAutoPlayCount();
    round.currentState = GameState::Idle;
    if (autoPlayTotalRounds != -1 && autoPlayRemainingRounds < 1) return StopAutoPlay();
    if (round.balance >= round.bets.GetTotalPay()) return round.RequestSpin();
    StopAutoPlay();
    round.popups->ShowInsufficientFundsError();
}

double AutoPlay::PauseTime() const {
    return round.currentSpinSpeed == SpinSpeed::QuickSpin ? quickAutoPlayPause : autoPlayPauseTime;
}

void AutoPlay::PauseBeforeClose(std::optional<double> shownAt) {
    // The handle is kept so that `StopPause` can end the wait before it closes a round.
    autoPlayPause = round.StartRoutine(AutoPlayPause(shownAt));
}

Routine AutoPlay::AutoPlayPause(std::optional<double> shownAt) {
    double pause = PauseTime();
    // The longer wait wins: at the quick speed, with a minimum of 2 seconds and a win shown 0.5
    // seconds ago, max(0.3, 1.5) waits 1.5 seconds.
    if (shownAt) pause = std::max(pause, round.options.autoPlayWinMinimum - (Clock::Time() - *shownAt));
    co_await Wait(pause);
    round.ProcessSpinResult();
}

} // namespace Kit::Classic
