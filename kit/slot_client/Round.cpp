// A round, from the stake to the start of the next.

#include "kit/slot_client/GameManager.h"

#include "engine/base/Multiples.h"

namespace Kit::Slot {

void GameManager::StartPlaying() {
    // The round before may still be showing its wins.
    playing.Stop();
    if (lastResult) FinishRound();
    isFreeSpinHalted = false;
    playing = StartRoutine(
        GuardRound(Play(), [this](const RoundFailure& failure) { EndFailedRound(failure); }, !options.failureLineOnly));
}

Routine GameManager::Play() {
    do {
        co_await Round();
    } while (co_await PrepareNextRound(FinishRound()));
}

Routine GameManager::Round() {
    co_await TurnReels(StartSpin());
    co_await LandReels(lastResult->resultMatrix);
    co_await PresentResult();
    if (lastResult->hasFeature) co_await PresentFeatures();
    co_await DelayBeforeNextRound();
}

Json GameManager::SpinPayload() const { return {{"betIndex", currentBetIndex}, {"isFreeSpin", freeSpins.isActive}}; }

Answer<Json> GameManager::StartSpin() {
    stakeTaken = freeSpins.isActive ? 0 : StakeAtStart();
    SetBalance(balance - stakeTaken);
    if (autoPlay && options.autoPlayCounted == CountedAt::Start) autoPlay->CountRound();
    restingMatrix = reels->DisplayMatrix();
    SetReelsTurning();
    RequestOptions how = {.ids = options.resultIds};
    if (!options.spinLine.empty())
        how.sentLine = SpinRequestLine(options.spinLine, currentBetIndex, freeSpins.isActive);
    return client.session->Request<Json>(SpinRequestType(), SpinPayload(), std::move(how));
}

void GameManager::SetReelsTurning() {
    currentState = GameState::Spinning;
    stopRequested = false;
    client.card->HideCard();
    client.ui->OnSpinStarted();
    reels->StartSpin();
}

float GameManager::GetSpinDuration() const {
    if (currentSpinSpeed == SpinSpeed::QuickSpin) return options.quickSpinCycleDuration;
    return currentSpinSpeed == SpinSpeed::Turbo ? options.turboSpinDuration : options.normalSpinDuration;
}

Routine GameManager::TurnReels(std::optional<Answer<Json>> answer) {
    const double start = Clock::Time();
    const float firstGoal = GetSpinDuration();
    std::optional<double> stopAt;
    while (true) {
        if (answer && answer->IsSettled()) HoldResult(std::exchange(answer, std::nullopt)->Take());
        const double elapsed = Clock::Time() - start + 1e-6;
        const double least = stopAt.value_or(options.readsSpeedOnce ? firstGoal : GetSpinDuration());
        if (elapsed >= least && !answer) co_return;
        if (elapsed < least && stopRequested && !stopAt) stopAt = elapsed + options.stopDelay;
        co_await NextFrame();
    }
}

void GameManager::ExpectWhole(const Matrix& matrix) const {
    const auto isWhole = [this](const std::vector<int>& reel) { return int(reel.size()) == gameConfig.rowCount; };
    Expect(int(matrix.size()) == gameConfig.reelCount && std::ranges::all_of(matrix, isWhole),
           "a matrix of the size of the reels");
}

void GameManager::HoldResult(const Json& message) {
    Expect(message["success"].AsBool(), "a successful spin");
    SpinResult result = ReadResult(message);
    ExpectWhole(result.resultMatrix);
    lastResult = std::move(result);
    stakeTaken = 0;
    heldBack = std::max(lastResult->heldBack, 0.0);

    const FreeSpinData& counts = lastResult->freeSpinData;
    isPresenting = lastResult->hasFeature || (freeSpinPresenter && counts.isTriggered);
    if (freeSpins.isActive && counts.spinsRemaining >= 0) {
        const int heldBack = std::clamp(counts.heldBack, 0, counts.spinsRemaining);
        freeSpins.remaining = counts.spinsRemaining - heldBack;
        freeSpins.used = counts.spinsUsed;
        if (counts.spinsAwarded > heldBack) freeSpins.total = counts.spinsAwarded - heldBack;
        freeSpinPresenter->ShowCount(freeSpins.used, freeSpins.total);
    }
    OnResultArrived();
}

Routine GameManager::LandReels(Matrix matrix) {
    currentState = GameState::Stopping;
    Landing landing = currentSpinSpeed == SpinSpeed::Turbo ? Landing::Turbo : Landing::Normal;
    if (stopRequested || currentSpinSpeed == SpinSpeed::QuickSpin) landing = Landing::Quick;
    co_await reels->Land(std::move(matrix), landing);
    currentState = GameState::Idle;
    isWindingDown = false;
}

Routine GameManager::Respin(Matrix matrix, std::function<void()> started) {
    SetReelsTurning();
    if (started) started();
    co_await TurnReels(std::nullopt);
    co_await LandReels(std::move(matrix));
}

double GameManager::WinOf(const SpinResult& result) const {
    if (options.winNeedsLines && result.winLines.empty()) return 0;
    if (options.winMeasure == WinMeasure::SpinWin) return result.winAmount;
    return FirstPositive({result.grandTotalWin, result.winAmount});
}

double GameManager::WinRatio(double win) const {
    const double base = options.ratioBase == RatioBase::Stake ? GetTotalPay() : BetAmount();
    if (base <= 0 && options.noRatioWithoutStake) return 0;
    return MultipleOf(win, base > 0 ? base : 0.01);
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
    return {.isUnattended = autoPlay || freeSpins.isActive,
            .featureFollows = result.hasFeature || result.freeSpinData.isTriggered,
            .spinWin = result.winAmount};
}

Routine GameManager::PresentResult() {
    const SpinResult result = *lastResult;
    const double win = WinOf(result);
    balanceAtLanding = DisplayBalance();
    isBalanceCounting = false;
    const bool isBig = CelebratesWin(win);
    const auto showBalance = [&] {
        if (options.balanceCountDuration <= 0) client.ui->UpdateBalanceDisplay(DisplayBalance());
        else if (!std::exchange(isBalanceCounting, true)) CountBalance(balanceAtLanding, options.balanceCountDuration);
    };
    balance = result.balance - heldBack;
    // The readouts do not give a big win away before its presentation.
    if (!isBig) {
        showBalance();
        ShowWinReadout(result);
    }
    const bool showsLines = win > 0 && !result.winLines.empty() && ShowsWinLines(result);
    CelebrateIfBig(win, showsLines || !options.celebratesAtOnceWithoutLines ? options.bigWinDelay : 0);
    winsShownAt = Clock::Time();
    if (showsLines) {
        co_await reels->ShowWins(result.winLines, ShowFor(result));
        winsShownAt = Clock::Time();
    }
    showBalance();
    // The card counts a big win up: the win readout takes it as the card closes, never ahead of it.
    if (!isBig) ShowWinReadout(result);
    co_await WaitForCelebration();
    if (isBig) ShowWinAfterCelebration(result);
    co_await balanceCount;
}

void GameManager::CountBalance(double from, float seconds) {
    const double to = DisplayBalance();
    balanceCount.Kill();
    client.ui->UpdateBalanceDisplay(from);
    if (std::abs(to - from) < 1e-4 || seconds <= 0) return client.ui->UpdateBalanceDisplay(to);
    balanceCount = Tweens::Number(this, from, to, seconds, [this](double amount) {
                       client.ui->UpdateBalanceDisplay(amount);
                   }).SetEase(options.balanceCountEase);
}

void GameManager::CountBalanceWithCelebration(float seconds) {
    // A count that the round began before the celebration runs on, unless the player skips to its end.
    if (std::exchange(isBalanceCounting, true) && seconds > 0) return;
    CountBalance(balanceAtLanding, seconds);
}

void GameManager::CelebrateIfBig(double win) { CelebrateIfBig(win, options.bigWinDelay); }

void GameManager::CelebrateIfBig(double win, float delay) {
    if (CelebratesWin(win)) RestartRoutine(celebration, Celebrate(win, delay));
}

Routine GameManager::Celebrate(double win, float delay) {
    const double ratio = WinRatio(win);
    co_await Wait(delay);
    if (!options.bigWinCue.empty()) client.audio->Play(options.bigWinCue);
    co_await winPopup->ShowBigWin(win, ratio);
}

Routine GameManager::WaitForCelebration() { co_await celebration; }

Routine GameManager::WaitForPress(std::optional<float> limit) {
    isAwaitingPress = true;
    co_await WaitUntil([this] { return !isAwaitingPress; }, limit.value_or(1e30f));
    isAwaitingPress = false;
}

Routine GameManager::DelayBeforeNextRound() {
    const bool startsFreeSpins = freeSpinPresenter && lastResult->freeSpinData.isTriggered && !freeSpins.isActive;
    if (startsFreeSpins) co_return;
    isPresenting = false;
    if (!autoPlay && !freeSpins.isActive) co_return;
    const float pause = PauseBeforeNextRound();
    const double passed = options.pausesUnderCelebration ? Clock::Time() - winsShownAt : 0;
    if (passed < pause) co_await Wait(pause - passed);
    co_await WaitForCelebration();
}

float GameManager::PauseBeforeNextRound() const {
    return currentSpinSpeed == SpinSpeed::QuickSpin ? options.quickNextRoundDelay : options.nextRoundDelay;
}

SpinResult GameManager::FinishRound() {
    const SpinResult result = std::exchange(lastResult, std::nullopt).value();
    heldBack = 0;
    isPresenting = false;
    isWindingDown = false;
    SetBalance(result.balance);
    ShowWinAtRoundEnd(result);
    OnRoundEnded(result);
    return result;
}

Task<bool> GameManager::PrepareNextRound(SpinResult finished) {
    const FreeSpinData& counts = finished.freeSpinData;
    bool goesOn = true;
    if (freeSpins.isActive) goesOn = co_await ContinueFreeSpins(counts);
    else if (freeSpinPresenter && counts.isTriggered) co_await AnnounceFreeSpins(counts.spinsAwarded);
    else {
        if (autoPlay && options.autoPlayCounted == CountedAt::End) autoPlay->CountRound();
        goesOn = ContinueAutoPlay();
        // Its last round, or one that the balance no longer covers.
        if (autoPlay && !goesOn) reels->OnAutoPlayStopped();
    }
    if (goesOn && client.session->IsConnected()) co_return true;
    autoPlay.reset();
    co_return false;
}

bool GameManager::ContinueAutoPlay() { return autoPlay && autoPlay->HasRoundsLeft() && CoverStake(); }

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
    isPresenting = isConcluding = isAwaitingPress = isWindingDown = false;
    autoPlay.reset();
    savedAutoPlay.reset();
    currentState = GameState::Idle;
    if (lastResult) SetBalance(std::exchange(lastResult, std::nullopt)->balance);
    else SetBalance(balance + std::exchange(stakeTaken, 0));
    if (reels->IsSpinning()) settling = StartRoutine(reels->Land(restingMatrix, Landing::Quick));
    if (hasFailed) client.popups->ShowServerError("Spin failed");
}

} // namespace Kit::Slot
