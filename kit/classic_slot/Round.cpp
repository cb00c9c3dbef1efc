// One spin of a classic round: from the press to the close of its result.

#include "kit/classic_slot/GameManager.h"
#include "kit/classic_slot/Interface.h"

namespace Kit::Classic {

namespace {
// Between one autoplay round and the next, at the quick speed and the others.
constexpr double quickAutoPlayPause = 0.3;
constexpr double autoPlayPauseTime = 0.5;
// Free games: from the press that starts them (or goes on after games won again) to the first spin, and from one free
// spin's close to the next.
constexpr float freeGamesStartPause = 0.5f;
constexpr float freeSpinPause = 0.3f;
} // namespace

void GameManager::RequestSpin() {
    if (currentState != GameState::Idle || !session->IsConnected() || !MaySpin()) return;
    // A free spin costs nothing, and a balance equal to the stake is enough.
    if (!isInFreeSpins && balance < GetTotalPay()) return popups->ShowInsufficientFundsError();
    StartSpin();
}

Json GameManager::SpinPayload() const {
    Json payload = {{"betIndex", currentBetIndex}};
    if (options.hasFreeGames) payload.Set("isFreeSpin", isInFreeSpins);
    return payload;
}

void GameManager::StartSpin() {
    if (lastResult) ProcessSpinResult();
    // A pause that outlived its round must not close this one.
    autoPlayPause.Stop();
    lastResult.reset();
    stopRequested = false;
    lastSpinFailed = false;
    currentState = GameState::Spinning;
    if (!isInFreeSpins) SetBalance(std::max(balance - GetTotalPay(), 0.0));
    ui->OnSpinStarted();
    if (!reels->IsSpinning()) card->HideCard();
    reels->StartSpin();
    spinAnswer = session->Request<Json>(
        "SPIN", SpinPayload(),
        {.ids = options.resultIds, .sentLine = SpinRequestLine(options.spinLine, currentBetIndex, isInFreeSpins)});
    pushedAfterAnswer.reset();
    spinRoutine.Stop();
    spinRoutine = StartRoutine(
        GuardRound(SpinRoutine(spinAnswer), [this](const RoundFailure& failure) { EndFailedRound(failure); }));
}

Routine GameManager::SpinRoutine(Answer<Json> answer) {
    const float once = GetSpinDuration();
    double elapsed = 0;
    while (true) {
        if (stopRequested) {
            if (options.stopPressWait > 0) co_await Wait(options.stopPressWait);
            break;
        }
        if (elapsed >= (options.readsMinimumEachFrame ? GetSpinDuration() : once)) break;
        elapsed += Clock::DeltaTime();
        co_await NextFrame();
    }
    const Json message = co_await answer;
    spinAnswer = {};
    lastResult = ReadResult(message);
    if (pushedAfterAnswer && !(options.freeGamesHoldBalance && freeGamesUnderWay))
        lastResult->balance = *pushedAfterAnswer;
    session->SetServerBalance(std::exchange(pushedAfterAnswer, std::nullopt).value_or(lastResult->balance));

    currentState = GameState::Stopping;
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
    currentState = GameState::Idle;
    std::optional<double> shownAt;
    if (WinTotal(result) > 0) {
        StartRoutineFor(reels,
                        reels->ShowWins(result.winLines, {.isUnattended = isAutoPlaying, .spinWin = WinTotal(result)}));
        if (isAutoPlaying) shownAt = Clock::Time();
    }
    CompleteSpinPresentation(shownAt);
    co_return;
}

Routine GameManager::PresentWins(WinPresentation how) {
    const Outcome result = *lastResult;
    if (!options.freeGamesHoldBalance || !isInFreeSpins) balance = result.balance;
    if (result.winAmount > 0 && !result.winLines.empty()) {
        if (how.big) {
            ui->DisableControlsDuringWinAnimation();
            waitingForSpecialWin = true;
            StartRoutine(CelebrateBigWin(result, std::move(how.celebrate)));
        } else if (how.controlsAfterWins) {
            currentState = GameState::ShowingWin;
            ui->OnSpinStopping(&result);
            ui->OnSpinCompleted(&result);
            if (how.onWin) how.onWin();
            co_await reels->ShowWins(result.winLines, how.show);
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

Routine GameManager::CelebrateBigWin(Outcome awaited, std::function<Routine(double)> celebrate) {
    co_await Wait(options.bigWinDelay);
    // Unless the round has gone on to another result meanwhile.
    if (lastResult && lastResult->matrix == awaited.matrix && lastResult->winAmount == awaited.winAmount && celebrate) {
        co_await celebrate(awaited.winAmount);
        ui->EnableControlsAfterWinAnimation();
    }
    waitingForSpecialWin = false;
    TakeHeldSetup();
}

void GameManager::CompleteSpinPresentation(std::optional<double> winShownAt) {
    if (!isAutoPlaying) return ProcessSpinResult();
    autoPlayPause = StartRoutine(AutoPlayPause(winShownAt));
}

Routine GameManager::AutoPlayPause(std::optional<double> shownAt) {
    double pause = currentSpinSpeed == SpinSpeed::QuickSpin ? quickAutoPlayPause : autoPlayPauseTime;
    if (shownAt) pause = std::max(pause, options.autoPlayWinMinimum - (Clock::Time() - *shownAt));
    co_await Wait(pause);
    ProcessSpinResult();
}

void GameManager::ProcessSpinResult() {
    if (!lastResult) return;
    const Outcome result = *lastResult;
    if (!options.freeGamesHoldBalance || !isInFreeSpins) balance = result.balance;
    ui->OnSpinCompleted(&result);
    if (isInFreeSpins) {
        lastResult.reset();
        return OnFreeSpinClosed(result);
    }
    // Free games that this starts begin while the round's result is still pending.
    AwardFreeGames();
    lastResult.reset();
    if (freeGamesUnderWay) return;
    if (AwardsFreeGames()) return StartFreeGames();
    if (!isAutoPlaying) {
        currentState = GameState::Idle;
        return TakeHeldSetup();
    }
    ContinueAutoPlay();
}

void GameManager::EndFailedRound(const RoundFailure& failure) {
    if (failure.kind == RoundFailure::Kind::Refused) Log::Error("[SocketIO] Spin failed");
    else Log::Error("[SocketIO] Result parse failed: {}", failure.what());
    // The round ends on the last balance that the server gave, and nothing of the answer shows.
    lastResult.reset();
    spinAnswer = {};
    lastSpinFailed = true;
    if (isAutoPlaying) StopAutoPlay();
    balance = session->ServerBalance();
    // The round is over once its reels have landed back where they stood, so that the next spin turns them again.
    if (reels->IsSpinning()) {
        ui->UpdateBalanceDisplay();
        settling = StartRoutine(SettleFailedRound());
    } else RestAfterFailedRound();
}

Routine GameManager::SettleFailedRound() {
    co_await reels->Land(reels->DisplayMatrix(), Landing::Quick);
    RestAfterFailedRound();
}

void GameManager::RestAfterFailedRound() {
    currentState = GameState::Idle;
    ui->OnSpinCompleted(nullptr);
    TakeHeldSetup();
}

Routine GameManager::SpecialFeatures() {
    const auto held = [this] { return IsPresenting() || ui->isSpecialWinActive; };
    co_await WaitWhile(held);
    if (lastResult && AwardsFreeGames()) {
        co_await CelebrateAward();
        co_return ProcessSpinResult();
    }
    if (!isAutoPlaying && !isInFreeSpins) co_return ProcessSpinResult();
    co_await Wait(currentSpinSpeed == SpinSpeed::QuickSpin ? quickAutoPlayPause : autoPlayPauseTime);
    co_await WaitWhile(held);
    ProcessSpinResult();
}

// Free games

void GameManager::StartFreeGames() {
    freeGamesRun.Stop();
    freeGamesRun = StartRoutine(PlayFreeGames());
}

void GameManager::CountNewFreeGames(int spins) {
    freeSpinsRemaining = totalFreeSpinsAwarded = std::max(spins, 0);
    freeSpinsUsed = 0;
    totalFreeSpinWin = 0;
}

void GameManager::CountFreeSpinsLeft(int left) {
    freeSpinsRemaining = left;
    freeSpinsUsed = std::max(0, totalFreeSpinsAwarded - left);
}

Routine GameManager::PlayFreeGames() {
    freeGamesUnderWay = isInFreeSpins = true;
    SetAutoPlayAside();
    currentState = GameState::Idle;
    waitingForFreeSpinStart = true;
    co_await StartFreeSpins();
    waitingForFreeSpinStart = false;
    float pause = freeGamesStartPause;
    int refusedInARow = 0;
    while (true) {
        co_await Wait(pause);
        co_await WaitWhile([this] { return IsPresenting() || ui->isSpecialWinActive; });
        RequestSpin();
        if (!IsSpinning()) co_return;
        co_await spinRoutine;
        pause = freeSpinPause;
        if (lastSpinFailed) {
            // A free spin that the server refused used none of the games: once its reels stand again it is asked for
            // anew, and a second refusal in a row ends the free games on what they have won.
            co_await WaitWhile([this] { return currentState != GameState::Idle; });
            if (++refusedInARow > 1) break;
            continue;
        }
        refusedInARow = 0;
        if (const int more = std::exchange(freeGamesWonAgain, 0); more > 0) {
            waitingForFreeSpinStart = true;
            currentState = GameState::Idle;
            co_await ContinueFreeSpinsAfterRetrigger(more);
            waitingForFreeSpinStart = false;
            pause = freeGamesStartPause;
        } else if (FreeSpinsLeft() < 1) {
            break;
        }
        currentState = GameState::Idle;
    }
    isInFreeSpins = false;
    currentState = GameState::Idle;
    co_await EndFreeSpins();
    freeGamesUnderWay = waitingForFreeSpinStart = false;
    currentState = GameState::Idle;
    CompleteFreeSpinPresentation();
    ResumeAutoPlayAside();
    TakeHeldSetup();
}

} // namespace Kit::Classic
