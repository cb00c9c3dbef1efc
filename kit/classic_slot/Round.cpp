// One spin of a classic round: from the press to the close of its result.

#include "kit/classic_slot/GameManager.h"
#include "kit/classic_slot/Interface.h"

namespace Kit::Classic {

void GameManager::RequestSpin() {
    // A press in any other state, or without a connection, is dropped without a message.
    if (currentState != GameState::Idle || !session->IsConnected() || !MaySpin()) return;
    // A free spin costs nothing, and a balance equal to the stake is enough.
    // A balance that the client does not know is the server's to judge.
    if (!isInFreeSpins && balance < bets.GetTotalPay() && !session->IsBalanceUnknown())
        return popups->ShowInsufficientFundsError();
    StartSpin();
}

Json GameManager::SpinPayload() const {
    Json payload = {{"betIndex", bets.BetIndex()}};
    if (options.hasFreeGames) payload.Set("isFreeSpin", isInFreeSpins);
    return payload;
}

void GameManager::StartSpin() {
    // A result still pending, for instance during an autoplay pause, is closed first; the reset
    // below would otherwise lose its balance update and any free games it awards.
    if (lastResult) ProcessSpinResult();
    // A pause that outlived its round must not close this one.
    autoPlay.StopPause();
    lastResult.reset();
    stopRequested = false;
    failure.ForgetFailure();
    currentState = GameState::Spinning;
    // The stake leaves the readout at once, before the server answers. The floor matters when the
    // balance is unknown: 0.50 with a stake of 1.00 shows 0, not -0.50. The result's balance
    // replaces this estimate later.
    if (!isInFreeSpins) SetBalance(std::max(balance - bets.GetTotalPay(), 0.0));
    ui->OnSpinStarted();
    if (!reels->IsSpinning()) card->HideCard();
    reels->StartSpin();
    spinAnswer = session->Request<Json>(
        "SPIN", SpinPayload(),
        {.ids = options.resultIds, .sentLine = SpinRequestLine(options.spinLine, bets.BetIndex(), isInFreeSpins)});
    // A balance pushed before this request belongs to an earlier moment and must not override the
    // new answer.
    pushedAfterAnswer.reset();
    // The previous round's routine is stopped before its handle is replaced, so that two routines
    // never land the same reels.
    spinRoutine.Stop();
    spinRoutine = StartRoutine(
        GuardRound(SpinRoutine(spinAnswer), [this](const RoundFailure& failed) { failure.EndFailedRound(failed); }));
}

// Keeps the reels turning for the minimum time, waits for the answer, lands the reels on it and
// then presents it. The request is already under way, so the minimum time and the server's delay
// overlap rather than add up.
Routine GameManager::SpinRoutine(Answer<Json> answer) {
    const float once = GetSpinDuration();
    double elapsed = 0;
    while (true) {
        // A stop press cuts the minimum time short but not the wait for the answer below, since
        // the reels need its matrix to land.
        if (stopRequested) {
            if (options.stopPressWait > 0) co_await Wait(options.stopPressWait);
            break;
        }
        // Read each frame, the minimum follows a change of speed during the spin: if it drops from
        // 2.0 to 0.5 seconds after 0.8 have passed, the loop ends at the next check. Otherwise the
        // value from the start holds and the spin runs to 2.0.
        if (elapsed >= (options.readsMinimumEachFrame ? GetSpinDuration() : once)) break;
        elapsed += Clock::DeltaTime();
        co_await NextFrame();
    }
    const Json message = co_await answer;
    spinAnswer = {};
    lastResult = ReadResult(message);
    if (pushedAfterAnswer && !(options.freeGamesHoldBalance && freeGamesUnderWay))
        lastResult->balance = *pushedAfterAnswer;
    // The session takes the pushed balance even where the result above kept its own, and the
    // exchange empties it so that it is used for one round only.
    session->SetServerBalance(std::exchange(pushedAfterAnswer, std::nullopt).value_or(lastResult->balance));

    currentState = GameState::Stopping;
    // A stop press lands the reels quickly whatever speed is chosen, so it outranks turbo.
    const bool quick = stopRequested || currentSpinSpeed == SpinSpeed::QuickSpin;
    const Landing landing = quick                                  ? Landing::Quick
                            : currentSpinSpeed == SpinSpeed::Turbo ? Landing::Turbo
                                                                   : Landing::Normal;
    if (quick && options.quickLandingWait > 0) {
        // The round goes on after this wait, whether or not the reels have settled by then.
        StartRoutineFor(reels, reels->Land(lastResult->matrix, landing));
        co_await Wait(options.quickLandingWait);
    } else {
        co_await reels->Land(lastResult->matrix, landing);
    }
    co_await PresentResult();
}

Routine GameManager::PresentResult() {
    const Outcome& result = *lastResult;
    balance = result.balance;
    ui->OnSpinStopping(&result);
    // Idle comes before the wins are shown, and they run in their own routine, so the player can
    // spin again while they still play.
    currentState = GameState::Idle;
    std::optional<double> shownAt;
    if (WinTotal(result) > 0) {
        StartRoutineFor(reels, reels->ShowWins(result.winLines, {.isUnattended = autoPlay.IsAutoPlaying(),
                                                                 .spinWin = WinTotal(result)}));
        if (autoPlay.IsAutoPlaying()) shownAt = Clock::Time();
    }
    // This comes last because it may reset lastResult, to which the reference above points.
    CompleteSpinPresentation(shownAt);
    co_return;
}

Routine GameManager::PresentWins(WinPresentation how) {
    // A copy, because lastResult may be reset or replaced during the waits below.
    const Outcome result = *lastResult;
    if (!options.freeGamesHoldBalance || !isInFreeSpins) balance = result.balance;
    if (result.winAmount > 0 && !result.winLines.empty()) {
        if (how.big) {
            ui->DisableControlsDuringWinAnimation();
            // Set before the celebration starts, so that the wait further down holds from its
            // first check, even during the delay before the card appears.
            waitingForSpecialWin = true;
            StartRoutine(CelebrateBigWin(result, std::move(how.celebrate)));
        } else if (how.controlsAfterWins) {
            currentState = GameState::ShowingWin;
            ui->OnSpinStopping(&result);
            ui->OnSpinCompleted(&result);
            if (how.onWin) how.onWin();
            co_await reels->ShowWins(result.winLines, how.show);
            // The state is released only if it is still this win's; one that has moved on during
            // the show is left alone.
            if (currentState == GameState::ShowingWin || currentState == GameState::Stopping)
                currentState = GameState::Idle;
            if (how.controlsAfterWins()) ui->EnableControlsAfterWinAnimation();
            co_return co_await SpecialFeatures();
        } else {
            ui->OnSpinStopping(&result);
            ui->EnableControlsAfterWinAnimation();
            ui->OnSpinCompleted(&result);
            if (how.onWin) how.onWin();
        }
        currentState = GameState::Idle;
        co_await reels->ShowWins(result.winLines, how.show);
        if (how.big) {
            // A big win's balance shows at the end of the first phase, and its win as the celebration closes: the
            // readout never reads the whole of it while the card is up, nor ahead of a card that counts up to it.
            const auto same = [this, &result] {
                // Matrix and win amount together identify the round, so that a later result's
                // figures are not shown as this one's.
                return lastResult && lastResult->matrix == result.matrix && lastResult->winAmount == result.winAmount;
            };
            if (same()) ui->UpdateBalanceDisplay();
            co_await WaitWhile([this] { return waitingForSpecialWin || ui->isSpecialWinActive; });
            if (same()) ui->OnSpinStopping(&*lastResult);
        }
    } else {
        ui->OnSpinStopping(&result);
        currentState = GameState::Idle;
        if (how.controlsAfterWins && how.controlsAfterWins()) ui->EnableControlsAfterWinAnimation();
    }
    co_await SpecialFeatures();
}

// Takes the outcome by value because the round may move on during the delay. The celebration is
// skipped if it has, or if there is no callback.
Routine GameManager::CelebrateBigWin(Outcome awaited, std::function<Routine(double)> celebrate) {
    co_await Wait(options.bigWinDelay);
    // Unless the round has gone on to another result meanwhile.
    if (lastResult && lastResult->matrix == awaited.matrix && lastResult->winAmount == awaited.winAmount && celebrate) {
        co_await celebrate(awaited.winAmount);
        ui->EnableControlsAfterWinAnimation();
    }
    // Cleared even when the celebration was skipped, or PresentWins would wait on it for good.
    waitingForSpecialWin = false;
    init.TakeHeldSetup();
}

void GameManager::CompleteSpinPresentation(std::optional<double> winShownAt) {
    if (!autoPlay.IsAutoPlaying()) return ProcessSpinResult();
    autoPlay.PauseBeforeClose(winShownAt);
}

// Closes a round once: lastResult is the mark of an open round, so a second call finds it empty
// and returns. The copy keeps the outcome usable after the reset.
void GameManager::ProcessSpinResult() {
    if (!lastResult) return;
    const Outcome result = *lastResult;
    if (!options.freeGamesHoldBalance || !isInFreeSpins) balance = result.balance;
    ui->OnSpinCompleted(&result);
    if (isInFreeSpins) {
        // Reset before the handover, so that whatever the free games start next finds no open
        // round.
        lastResult.reset();
        return OnFreeSpinClosed(result);
    }
    // Free games that this starts begin while the round's result is still pending.
    AwardFreeGames();
    lastResult.reset();
    // The free games started by the award now drive the play, so neither autoplay nor the idle
    // state may be resumed here.
    if (freeGamesUnderWay) return;
    if (AwardsFreeGames()) return freeGames.StartFreeGames();
    if (!autoPlay.IsAutoPlaying()) {
        currentState = GameState::Idle;
        return init.TakeHeldSetup();
    }
    autoPlay.ContinueAutoPlay();
}

// Waits for the win presentation to end, then closes the round: after the award's celebration if
// it brings free games, at once for a manual spin, or after a pause in autoplay and free spins.
Routine GameManager::SpecialFeatures() {
    const auto held = [this] { return IsPresenting() || ui->isSpecialWinActive; };
    co_await WaitWhile(held);
    if (lastResult && AwardsFreeGames()) {
        co_await CelebrateAward();
        co_return ProcessSpinResult();
    }
    if (!autoPlay.IsAutoPlaying() && !isInFreeSpins) co_return ProcessSpinResult();
    co_await Wait(autoPlay.PauseTime());
    // Checked again because a presentation may have begun during the pause.
    co_await WaitWhile(held);
    ProcessSpinResult();
}

} // namespace Kit::Classic
