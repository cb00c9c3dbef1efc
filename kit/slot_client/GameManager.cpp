// What the round answers to from outside: the session, and the player's requests. Round.cpp has the round itself.

#include "kit/slot_client/GameManager.h"

namespace Kit::Slot {
namespace {

Matrix GenerateRandomMatrix(const ReelSetup& setup, int idCount) {
    Matrix matrix(setup.reelCount, std::vector<int>(setup.rowCount));
    for (std::vector<int>& reel : matrix)
        for (int& id : reel) id = Random::Range(0, idCount);
    return matrix;
}

} // namespace

GameManager::GameManager(const Client& client, ReelView& reels, WinPopup& winPopup, RoundOptions options)
    : client(client), options(std::move(options)), reels(reels), winPopup(winPopup) {}

void GameManager::Awake() {
    Session& session = *client.session;
    session.OnInit<Json>(this, [this](const Json& message) { OnInitDataReceived(ReadInit(message)); });
    session.onInitFailed.Add(this, [this] {
        initializationFailed = true;
        OnInitFailed();
    });
    session.onError.Add(this, [this] { initializationFailed |= !client.session->IsInitialized(); });
    session.onLost.Add(this, [this] { OnDisconnected(); });
    session.onBalanceSync.Add(this, [this](double amount) { OnServerBalanceSync(amount); });
    reels->onSymbolTapped.Add(this, &GameManager::OnSymbolTapped);
    client.card->describe = [self = Ref(this)](int symbolId) { return self->DescribeSymbol(symbolId); };
    client.ui->Attach(*this);
}

void GameManager::OnInitDataReceived(const GameInit& init) {
    Expect(!init.config.availableBets.empty(), "a bet");
    gameConfig = init.config;
    // The init's balance is the server's, which already holds whatever a feature still has to pay. One that comes
    // during a round may already hold its win: the round shows its own figures, and ends on the init's balance once
    // its answer is in; an answer still to come brings a balance of its own.
    const bool duringRound = bool(playing);
    if (!duringRound) TakeInitBalance(init.balance);
    else if (lastResult) lastResult->balance = init.balance;
    if (init.jackpots) client.ui->UpdateJackpotDisplay(*init.jackpots);
    // A repeated init must not pull the reels or the bet from under a round.
    if (playing) {
        SetBetIndex(std::min(currentBetIndex, int(gameConfig.availableBets.size()) - 1));
    } else {
        reels->Configure(gameConfig);
        reels->SetInitialMatrix(StartMatrix());
        SetBetIndex(0);
        client.ui->UpdateWinDisplay(0);
        currentState = GameState::Idle;
    }
    client.ui->ShowLineCount(gameConfig.paylineCount);
    OnInitialized();
    // A game that starts afresh at every init has given the round up.
    if (duringRound && !playing) TakeInitBalance(init.balance);
}

void GameManager::TakeInitBalance(double amount) {
    stakeTaken = heldBack = 0;
    SetBalance(amount);
}

Matrix GameManager::StartMatrix() const { return GenerateRandomMatrix(gameConfig, options.startIdCount); }

void GameManager::OnInitFailed() { client.popups->ShowServerError("Failed to parse game initialization data."); }

void GameManager::OnDisconnected() {
    EndBalanceHold();
    autoPlay.reset();
    savedAutoPlay.reset();
    if (!IsSpinning()) return;
    playing.Stop();
    currentState = GameState::Idle;
    // No answer can come any more: the balance behind the disconnection popup is the last that the server gave, the
    // answer's where it came, without a stake that the server never took.
    heldBack = 0;
    if (lastResult) SetBalance(std::exchange(lastResult, std::nullopt)->balance);
    else SetBalance(balance + std::exchange(stakeTaken, 0));
}

void GameManager::CancelRound(const RoundFailure& failure) {
    if (!playing) return;
    playing.Stop();
    EndFailedRound(failure);
}

void GameManager::AbandonRound() {
    playing.Stop();
    celebration.Stop();
    winPopup->CancelImmediate();
    balanceCount.Kill();
    autoPlay.reset();
    savedAutoPlay.reset();
    freeSpins = {};
    lastResult.reset();
    stakeTaken = heldBack = 0;
    stopRequested = isWindingDown = isPresenting = isConcluding = isAwaitingPress = false;
    if (reels->IsSpinning()) settling = StartRoutine(reels->Land(restingMatrix, Landing::Quick));
    if (currentState != GameState::Initializing) currentState = GameState::Idle;
}

void GameManager::OnServerBalanceSync(double amount) {
    stakeTaken = 0;
    // Messages come in order: a push after the result is newer than the result's balance, and the round ends on it.
    if (lastResult) lastResult->balance = amount;
    heldBack = 0;
    SetBalance(amount);
}

void GameManager::PayHeldBack(double cash) {
    const double paid = std::clamp(cash, 0.0, heldBack);
    heldBack -= paid;
    SetBalance(balance + paid);
}

void GameManager::SetBalance(double amount) {
    balanceCount.Kill();
    balance = amount;
    client.ui->UpdateBalanceDisplay(DisplayBalance());
}

double GameManager::BetAmount() const {
    return gameConfig.availableBets.empty() ? 1 : gameConfig.availableBets.at(currentBetIndex);
}

double GameManager::GetTotalPay() const {
    if (options.stake == Stake::Bet) return BetAmount();
    if (options.stake == Stake::BetTimesDivisor) return BetAmount() * gameConfig.creditDivisor;
    const int lines = gameConfig.paylineCount >= 1 ? gameConfig.paylineCount : options.fallbackLineCount;
    return BetAmount() * lines;
}

void GameManager::StepBet(int step, bool heard) {
    if (!CurrentControls().betsEnabled) return;
    const int count = int(gameConfig.availableBets.size());
    const int index = (currentBetIndex + step + count) % count;
    if (heard && index == count - 1) client.sounds->PlayMaxBetReached();
    else if (heard) client.sounds->PlayBetPlusMinus();
    SetBetIndex(index);
}

void GameManager::SetBetIndex(int index) {
    currentBetIndex = index;
    client.ui->UpdateBetDisplay(GetTotalPay());
    client.card->RefreshCard();
    OnBetChanged();
}

bool GameManager::IsLocked() const {
    return currentState == GameState::Initializing || celebration || settling || isPresenting || hasFailed ||
           HoldsRounds();
}

bool GameManager::IsAtRest() const { return currentState == GameState::Idle && !playing && !celebration && !settling; }

ControlState GameManager::Controls() const {
    using Shown = ControlState::Shown;
    if (autoPlay) return {Shown::AutoPlayStop, !celebration};
    if (isAwaitingPress) return {Shown::Spin, true};
    if (isWindingDown) return {Shown::AutoPlayStop, false};
    const bool canStop = !stopRequested && !hasFailed && (!freeSpins.isActive || options.stopsInFreeSpins);
    if (IsSpinning()) return {Shown::Stop, canStop};
    if (IsFreeSpinHalted()) return {Shown::Spin, !IsLocked(), false};
    if (freeSpins.isActive) return {Shown::Stop, false};
    return {Shown::Spin, !IsLocked(), !IsLocked()};
}

ControlState GameManager::CurrentControls() const {
    if (IsFreeSpinHalted() && IsAtRest()) return {ControlState::Shown::Spin, !IsLocked(), false};
    return Controls();
}

bool GameManager::CanStartPlaying() const { return !WhyNotStartPlaying(); }

std::optional<StartRefusal> GameManager::WhyNotStartPlaying() const {
    if (autoPlay) return StartRefusal::AutoPlayActive;
    if (currentState == GameState::Initializing) return StartRefusal::NotInitialized;
    if (!client.session->IsConnected()) return StartRefusal::NotConnected;
    if (currentState != GameState::Idle) return StartRefusal::SpinUnderWay;
    if (IsLocked()) return StartRefusal::Presenting;
    if (freeSpins.isActive && !IsFreeSpinHalted()) return StartRefusal::FreeSpins;
    return std::nullopt;
}

// A stake such as 0.04 * 25 may come out a hair above the balance that equals it.
bool GameManager::CanPayStake() const { return GetTotalPay() <= balance + 1e-9; }

/// Tells the player when it does not.
bool GameManager::CoverStake() {
    if (CanPayStake()) return true;
    client.popups->ShowInsufficientFundsError();
    OnStakeRefused();
    return false;
}

void GameManager::RequestSpin() {
    if (isAwaitingPress) Press();
    // A free spin that failed is played again without a stake.
    else if (CanStartPlaying() && (IsFreeSpinHalted() || CoverStake())) StartPlaying();
}

void GameManager::StartAutoPlay(int rounds) {
    if (const auto refusal = WhyNotStartPlaying()) return OnAutoPlayRefused(*refusal);
    if (freeSpins.isActive) return OnAutoPlayRefused(StartRefusal::FreeSpins);
    if (!CoverStake()) return OnAutoPlayRefused(StartRefusal::LowBalance);
    autoPlay = AutoPlay{rounds};
    savedAutoPlay.reset();
    StartPlaying();
}

void GameManager::StopAutoPlay() {
    const bool wasRunning = autoPlay.has_value();
    isWindingDown |= autoPlay && playing;
    autoPlay.reset();
    savedAutoPlay.reset();
    if (wasRunning && !freeSpins.isActive) reels->OnAutoPlayStopped();
}

void GameManager::RequestStop() {
    const bool isLanding = currentState == GameState::Stopping && options.stopHurriesLanding;
    if ((currentState != GameState::Spinning && !isLanding) || (freeSpins.isActive && !options.stopsInFreeSpins))
        return;
    if (autoPlay) {
        StopAutoPlay();
        return;
    }
    stopRequested = true;
    if (isLanding) reels->Hurry();
}

void GameManager::SetSpinSpeed(SpinSpeed speed) {
    currentSpinSpeed = speed;
    if (options.hurriesOnSpeedChange && speed == SpinSpeed::QuickSpin && currentState == GameState::Stopping)
        reels->Hurry();
}

void GameManager::OnSymbolTapped(const SymbolTap& tap) {
    if (isAwaitingPress) Press();
    else if (reels->IsSpinning()) client.card->HideCard();
    else if (tap.symbolId >= 0) {
        client.sounds->PlaySymbolTap();
        client.card->ShowCard(tap);
    }
}

} // namespace Kit::Slot
