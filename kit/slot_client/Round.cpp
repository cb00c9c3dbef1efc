// A round, from the stake to the start of the next.

#include "kit/slot_client/GameManager.h"

namespace Kit::Slot {

void GameManager::StartPlaying() {
    // The round before may still be showing its wins.
    playing.Stop();
    if (lastResult) FinishRound();
    isFreeSpinHalted = false;
    playing = StartRoutine(GuardRound(Play(), [this](const RoundFailure& failure) { EndFailedRound(failure); }));
}

Routine GameManager::Play() {
    do {
        co_await Round();
    } while (co_await PrepareNextRound(FinishRound()));
}

Routine GameManager::Round() {
    co_await TurnReels(StartSpin());
    co_await LandReels(lastResult->resultMatrix);
    if (lastResult->hasFeature && FeaturesComeFirst(*lastResult)) {
        co_await PresentFeatures();
        // The pause before the next round of a run counts from the features' end.
        winsShownAt = Clock::Time();
    } else {
        co_await PresentResult();
        if (lastResult->hasFeature) co_await PresentFeatures();
    }
    co_await DelayBeforeNextRound();
}

Json GameManager::SpinPayload() const {
    return {{"betIndex", wallet.currentBetIndex}, {"isFreeSpin", freeSpins.isActive}};
}

Answer<Json> GameManager::StartSpin() {
    wallet.stakeTaken = freeSpins.isActive ? 0 : StakeAtStart();
    wallet.SetBalance(wallet.balance - wallet.stakeTaken);
    wallet.balanceAfterStake = freeSpins.isActive ? std::nullopt : std::optional(wallet.balance);
    if (runs.autoPlay && options.autoPlayCounted == CountedAt::Start) runs.autoPlay->CountRound();
    restingMatrix = reels->DisplayMatrix();
    turns.SetReelsTurning();
    countsAtLanding = false;
    if (options.countsFreeSpinAtStart && freeSpins.isActive)
        freeSpinPresenter->ShowCount(freeSpins.used + 1, freeSpins.total);
    RequestOptions how = {.ids = options.resultIds};
    if (!options.spinLine.empty())
        how.sentLine = SpinRequestLine(options.spinLine, wallet.currentBetIndex, freeSpins.isActive);
    return client.session->Request<Json>(SpinRequestType(), SpinPayload(), std::move(how));
}

Routine GameManager::TurnReels(std::optional<Answer<Json>> answer) {
    const double start = Clock::Time();
    const float firstGoal = turns.GetSpinDuration();
    std::optional<double> stopAt;
    while (true) {
        if (answer && answer->IsSettled()) HoldResult(std::exchange(answer, std::nullopt)->Take());
        const double elapsed = Clock::Time() - start + 1e-6;
        const double least = stopAt.value_or(options.readsSpeedOnce ? firstGoal : turns.GetSpinDuration());
        if (elapsed >= least && !answer) co_return;
        if (elapsed < least && stopRequested && !stopAt) stopAt = elapsed + options.stopDelay;
        co_await NextFrame();
    }
}

void GameManager::HoldResult(const Json& message) {
    Expect(message["success"].AsBool(), "a successful spin");
    SpinResult result = ReadResult(message);
    if (options.passesOverExtraReels && std::ssize(result.resultMatrix) > gameConfig.reelCount)
        result.resultMatrix.resize(std::size_t(std::max(gameConfig.reelCount, 0)));
    turns.ExpectWhole(result.resultMatrix);
    lastResult = std::move(result);
    wallet.stakeTaken = 0;
    wallet.heldBack = options.holdsCashFromLanding ? 0 : std::max(lastResult->heldBack, 0.0);

    const FreeSpinData& counts = lastResult->freeSpinData;
    isPresenting = lastResult->hasFeature || (freeSpinPresenter && counts.isTriggered);
    if (freeSpins.isActive && (counts.spinsRemaining >= 0 || options.takesNegativeFreeSpinCount)) {
        const int heldBack = std::clamp(counts.heldBack, 0, std::max(counts.spinsRemaining, 0));
        freeSpins.remaining = counts.spinsRemaining - heldBack;
        freeSpins.used = counts.spinsUsed;
        if (counts.spinsAwarded > heldBack || counts.spinsRemaining < 0)
            freeSpins.total = counts.spinsAwarded - heldBack;
        if (options.countsFreeSpinAtStart) countsAtLanding = true;
        else freeSpinPresenter->ShowCount(freeSpins.used, freeSpins.total);
    }
    OnResultArrived();
}

Routine GameManager::LandReels(Matrix matrix) {
    turns.currentState = GameState::Stopping;
    Landing landing = turns.currentSpinSpeed == SpinSpeed::Turbo ? Landing::Turbo : Landing::Normal;
    if (stopRequested || turns.currentSpinSpeed == SpinSpeed::QuickSpin) landing = Landing::Quick;
    co_await reels->Land(std::move(matrix), landing);
    if (options.holdsCashFromLanding && lastResult) wallet.heldBack = std::max(lastResult->heldBack, 0.0);
    if (std::exchange(countsAtLanding, false)) freeSpinPresenter->ShowCount(freeSpins.used, freeSpins.total);
    turns.currentState = GameState::Idle;
    isWindingDown = false;
}

void GameManager::ShowWinReadout(const SpinResult& result) {
    if (const std::optional<WinCount>& count = options.winReadoutCount)
        client.ui->CountWinDisplay(ShownWin(result), count->seconds, count->ease);
    else client.ui->UpdateWinDisplay(ShownWin(result));
}

double GameManager::ShownWin(const SpinResult& result) const {
    return freeSpins.isActive ? result.freeSpinData.totalRoundWin : std::max(result.winAmount, 0.0);
}

WinShow GameManager::ShowFor(const SpinResult& result) const {
    return {.isUnattended = runs.autoPlay || freeSpins.isActive,
            .featureFollows = result.hasFeature || result.freeSpinData.isTriggered,
            .spinWin = result.winAmount};
}

Routine GameManager::PresentResult() {
    const SpinResult result = *lastResult;
    const double win = winCelebration.WinOf(result);
    const std::optional<double> afterStake = std::exchange(wallet.balanceAfterStake, std::nullopt);
    wallet.balanceAtLanding = options.countsFromStakeTaken && afterStake ? *afterStake : DisplayBalance();
    wallet.isBalanceCounting = false;
    const bool isBig = winCelebration.CelebratesWin(win);
    const auto showBalance = [&] {
        if (options.balanceCountDuration <= 0) client.ui->UpdateBalanceDisplay(DisplayBalance());
        else if (!std::exchange(wallet.isBalanceCounting, true))
            wallet.CountBalance(wallet.balanceAtLanding, options.balanceCountDuration);
    };
    wallet.balance = result.balance - wallet.heldBack;
    const bool showsLines =
        (win > 0 || options.showsLinesWithoutWin) && !result.winLines.empty() && ShowsWinLines(result);
    // The readouts do not give a big win away before its presentation.
    const bool readoutsWait =
        isBig || (options.skippedBigWinWaitsForLines && showsLines && winCelebration.IsBigWin(win));
    if (!readoutsWait) {
        showBalance();
        ShowWinReadout(result);
    }
    winCelebration.CelebrateIfBig(win, showsLines || !options.celebratesAtOnceWithoutLines ? options.bigWinDelay : 0);
    winsShownAt = Clock::Time();
    if (showsLines) {
        co_await reels->ShowWins(result.winLines, ShowFor(result));
        winsShownAt = Clock::Time();
    }
    showBalance();
    // Where the card counts a big win up, the win readout takes it as the card closes, never ahead of it.
    const bool readoutWaits = isBig && options.bigWinReadout == BigWinReadout::AfterCelebration;
    if (!readoutWaits) ShowWinReadout(result);
    co_await winCelebration.WaitForCelebration();
    if (readoutWaits) ShowWinAfterCelebration(result);
}

Routine GameManager::DelayBeforeNextRound() {
    const bool startsFreeSpins = freeSpinPresenter && lastResult->freeSpinData.isTriggered && !freeSpins.isActive;
    // A round that no other follows at once ends as the balance has counted to its result. The pause before the next
    // round of a run does not wait for the count: that round's start ends it.
    if (!startsFreeSpins) isPresenting = false;
    if (runs.autoPlayAfterFeature && !startsFreeSpins) co_return;
    if (startsFreeSpins || (!runs.autoPlay && !freeSpins.isActive)) {
        co_await wallet.balanceCount;
        co_return;
    }
    const float pause = freeSpins.isActive && !options.pausesBetweenFreeSpins ? 0 : PauseBeforeNextRound();
    const double passed = options.pausesUnderCelebration ? Clock::Time() - winsShownAt : 0;
    if (passed < pause) co_await Wait(pause - passed);
    co_await winCelebration.WaitForCelebration();
}

float GameManager::PauseBeforeNextRound() const {
    return turns.currentSpinSpeed == SpinSpeed::QuickSpin ? options.quickNextRoundDelay : options.nextRoundDelay;
}

SpinResult GameManager::FinishRound() {
    const SpinResult result = std::exchange(lastResult, std::nullopt).value();
    wallet.heldBack = 0;
    isPresenting = false;
    isWindingDown = holdsAutoPlayStop = false;
    wallet.SetBalance(result.balance);
    ShowWinAtRoundEnd(result);
    OnRoundEnded(result);
    return result;
}

Task<bool> GameManager::PrepareNextRound(SpinResult finished) {
    const FreeSpinData& counts = finished.freeSpinData;
    // A run that a feature put aside is back for the round's count, and its next round has not waited.
    if (runs.autoPlayAfterFeature) runs.autoPlay = std::exchange(runs.autoPlayAfterFeature, std::nullopt);
    bool goesOn = true;
    if (freeSpins.isActive) goesOn = co_await runs.ContinueFreeSpins(counts);
    else if (freeSpinPresenter && counts.isTriggered) co_await runs.AnnounceFreeSpins(counts.spinsAwarded);
    else {
        if (runs.autoPlay && options.autoPlayCounted == CountedAt::End) runs.autoPlay->CountRound();
        goesOn = runs.ContinueAutoPlay();
        // Its last round, or one that the balance no longer covers.
        if (runs.autoPlay && !goesOn) reels->OnAutoPlayStopped();
    }
    if (goesOn && client.session->IsConnected()) co_return true;
    runs.autoPlay.reset();
    co_return false;
}

void GameManager::EndFailedRound(const RoundFailure& failure) {
    if (failure.kind == RoundFailure::Kind::Refused) Log::Error("{}", options.refusedSpinLine);
    else if (failure.kind == RoundFailure::Kind::LinkLost) Log::Warning("[SocketIO] No result: {}", failure.what());
    else Log::Error("[SocketIO] Result parse failed: {}", failure.what());
    // A free spin that the server refused or never answered is still to play, and its series still open: it waits for
    // the player to go on, with its count, its win and the balance that it holds, also in a game that a failed round
    // otherwise ends. A result that could not be read was played, and ends such a game as any round does.
    const bool isUnplayedFreeSpin = freeSpins.isActive && failure.kind != RoundFailure::Kind::Unusable;
    // A round whose link a hand-off replaced ends alone: the new link is sound, and its init sets the game afresh.
    const bool endsGame = options.failedRound == FailedRound::EndsGame && failure.kind != RoundFailure::Kind::LinkLost;
    hasFailed = endsGame && !isUnplayedFreeSpin;
    isFreeSpinHalted = freeSpins.isActive && !hasFailed;
    // A lost link shows the server's balance.
    if (!isFreeSpinHalted || !client.session->IsConnected()) EndBalanceHold();
    isPresenting = isConcluding = buttons.isAwaitingPress = isWindingDown = holdsAutoPlayStop = false;
    runs.Drop();
    turns.currentState = GameState::Idle;
    // An answer that could not be read at all (a spin's, or one that its features asked for) may have been played: the
    // stake stays off, nothing more is paid, and the server's next balance stands.
    const bool isOutcomeUnread = IsOutcomeUnread(failure);
    if (isOutcomeUnread) {
        lastResult.reset();
        wallet.stakeTaken = 0;
        wallet.SetBalance(wallet.balance);
    } else if (lastResult) wallet.SetBalance(std::exchange(lastResult, std::nullopt)->balance);
    else if (failure.kind == RoundFailure::Kind::Unusable) {
        // The answer was read, its balance with it, and only the game could not use what it held: the server booked
        // the round, and its balance stands.
        wallet.stakeTaken = 0;
        ShowServerBalance();
    } else wallet.SetBalance(wallet.balance + std::exchange(wallet.stakeTaken, 0));
    if (reels->IsSpinning()) settling = StartRoutine(reels->Cancel(restingMatrix));
    if (isOutcomeUnread) TellOutcomeUnread();
    else if (hasFailed) client.popups->ShowServerError("Spin failed");
}

bool GameManager::IsOutcomeUnread(const RoundFailure& failure) const {
    return failure.kind == RoundFailure::Kind::Unusable && client.session->IsBalanceUnknown();
}

void GameManager::ShowServerBalance() {
    if (!client.session->IsBalanceUnknown()) wallet.SetBalance(client.session->ServerBalance());
}

void GameManager::TellOutcomeUnread() {
    if (hasFailed) client.popups->ShowServerError(options.unreadOutcome.endingGame);
    else client.popups->ShowErrorPopup(options.unreadOutcome.title, options.unreadOutcome.endingRound, false);
}

RoundOptions ReadoutRound() {
    return {.spinLine = freeSpinRequestLine,
            .readsSpeedOnce = true,
            .hurriesOnSpeedChange = false,
            .winMeasure = WinMeasure::SpinWin,
            .WinThreshold = std::numeric_limits<double>::infinity(),
            .bigWinCue = "",
            .autoPlayCounted = CountedAt::End};
}

} // namespace Kit::Slot
