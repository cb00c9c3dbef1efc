// The bet, the speed and autoplay of a classic round. Round.cpp has the spin itself.

#include "kit/classic_slot/GameManager.h"

#include "engine/base/Multiples.h"
#include "kit/classic_slot/Interface.h"

namespace Kit::Classic {
namespace {

const auto info = Reflect<GameManager>("Kit.Classic", "GameManager")
                      .Method("ExitGame", &GameManager::ExitGame)
                      .Field("IsAtRest", &GameManager::IsAtRest);

} // namespace

GameManager::GameManager(const RoundParts& parts, RoundOptions chosen)
    : session(parts.session), ui(parts.ui), popups(parts.popups), audio(parts.audio), reels(parts.reels),
      card(parts.card), options(std::move(chosen)) {
    reels->onSymbolTapped.Add(this, &GameManager::OnSymbolTapped);
    session->OnInit<Json>(this, [this](const Json& message) { OnInitDataReceived(message); });
    // The session has told why.
    session->onInitFailed.Add(this, [this] {
        initializationFailed = true;
        popups->ShowServerError("Failed to parse game initialization data.");
    });
    session->onLost.Add(this, [this] { OnDisconnected(); });
    session->onBalanceSync.Add(this, [this](double synced) {
        if (spinAnswer.IsSettled()) pushedAfterAnswer = synced;
        // The session keeps it, and held free games show it at their end.
        if (options.freeGamesHoldBalance && freeGamesUnderWay) return;
        if (lastResult) lastResult->balance = synced;
        balance = synced;
        ui->UpdateBalanceDisplay();
    });
    session->onJackpotSync.Add(this, [this](const JackpotValues& values) { ui->UpdateJackpotDisplay(values); });
    session->onLatency.Add(this, [this](int milliseconds) { ui->UpdatePingDisplay(milliseconds); });
    session->onLost.Add(this, [this] { ui->UpdatePingDisplay("-- ms"); });
    // A link that fails before the configuration leaves the interface's wait nothing to wait for.
    session->onError.Add(this, [this](const std::string&) {
        if (!isInitialized) initializationFailed = true;
    });
    ui->Attach(*this, *session, *popups);
}

void GameManager::OnInitDataReceived(const Json& message) {
    Setup setup = ReadInit(message);
    // An init while a round is under way waits for its end: the round keeps its stake and its controls.
    if (isInitialized && RoundUnderWay()) {
        setup.initialMatrix.clear();
        heldSetup = std::move(setup);
        return;
    }
    ApplySetup(std::move(setup));
}

bool GameManager::RoundUnderWay() const {
    return currentState != GameState::Idle || isAutoPlaying || lastResult || freeGamesUnderWay || InFreeGames() ||
           IsPresenting();
}

void GameManager::TakeHeldSetup() {
    if (!heldSetup || RoundUnderWay()) return;
    ApplySetup(*std::exchange(heldSetup, std::nullopt));
}

void GameManager::ApplySetup(Setup setup) {
    availableBets = std::move(setup.bets);
    lines = setup.lines;
    balance = setup.balance;
    session->SetServerBalance(balance);
    currentBetIndex = 0;
    currentBetAmount = availableBets.empty() ? 0 : availableBets.front();
    if (!setup.initialMatrix.empty()) reels->SetInitialMatrix(setup.initialMatrix);
    isInitialized = true;
    currentState = GameState::Idle;
    ui->OnGameInitialized();
    // An open symbol card tells its pays again, by the init's table at the first bet.
    card->RefreshCard();
    OnBetChanged();
}

// 0.07 on 40 lines is a shade over 2.8 in binary: the stake is the decimal, which a balance of 2.80 pays.
double GameManager::GetTotalPay() const {
    return RoundHalfAway(currentBetAmount * (lines >= 1 ? lines : options.fallbackLines), 6);
}

double GameManager::CardBet() const {
    if (currentBetAmount > 0) return currentBetAmount;
    return currentBetIndex < int(availableBets.size()) ? availableBets[currentBetIndex] : currentBetIndex + 1;
}

bool GameManager::WinsStakes(const Outcome& outcome, double times) const {
    return ReachesMultiple(outcome.winAmount, times, GetTotalPay());
}

bool GameManager::IsAtRest() const {
    return isInitialized && currentState == GameState::Idle && !isAutoPlaying && !lastResult && !spinRoutine &&
           !freeGamesRun && !InFreeGames() && !IsPresenting() && !ui->isSpecialWinActive;
}

void GameManager::SetBalance(double amount) {
    balance = amount;
    ui->UpdateBalanceDisplay();
}

double GameManager::WinTotal(const Outcome& outcome) const {
    return outcome.grandTotalWin > 0 ? outcome.grandTotalWin : outcome.winAmount;
}

// The bet ladder wraps at both ends, and the highest bet has a sound of its own.

void GameManager::IncreaseBet() { StepBet(1); }

void GameManager::DecreaseBet() { StepBet(-1); }

bool GameManager::IsOpenForChoices() const {
    return currentState == GameState::Idle && !isAutoPlaying && !freeGamesUnderWay && !InFreeGames() &&
           !(lastResult && AwardsFreeGames());
}

void GameManager::StepBet(int step) {
    // Free games play at the bet that won them.
    if (!IsOpenForChoices() || availableBets.empty()) return;
    const int count = int(availableBets.size());
    const int index = ((currentBetIndex + step) % count + count) % count;
    audio->Play(index == count - 1 ? "max-bet" : "bet");
    SetBetIndex(index);
}

void GameManager::SetBetIndex(int index) {
    currentBetIndex = index;
    currentBetAmount = availableBets.at(index);
    ui->UpdateBetDisplay();
    card->RefreshCard();
    OnBetChanged();
}

void GameManager::OnSymbolTapped(const SymbolTap& tap) {
    if (reels->IsSpinning() || tap.symbolId < 0) return card->HideCard();
    card->ShowCard(tap);
}

// Speed and autoplay

float GameManager::GetSpinDuration() const {
    if (currentSpinSpeed == SpinSpeed::QuickSpin) return options.quickSpinCycleDuration;
    return currentSpinSpeed == SpinSpeed::Turbo ? options.turboSpinDuration : options.normalSpinDuration;
}

void GameManager::SetSpinSpeed(SpinSpeed speed) {
    currentSpinSpeed = speed;
    if (options.hurriesOnQuickSpeed && speed == SpinSpeed::QuickSpin && currentState == GameState::Stopping)
        reels->Hurry();
}

void GameManager::StartAutoPlay(int rounds) {
    if (!IsOpenForChoices()) return;
    if (balance < GetTotalPay()) return popups->ShowInsufficientFundsError();
    autoPlayTotalRounds = autoPlayRemainingRounds = rounds;
    isAutoPlaying = true;
    ui->OnAutoPlayStarted();
    RequestSpin();
}

void GameManager::StopAutoPlay() {
    isAutoPlaying = false;
    autoPlayRemainingRounds = 0;
    ui->OnAutoPlayStopped();
    OnAutoPlayEnded();
    TakeHeldSetup();
}

void GameManager::SetAutoPlayAside() {
    if (!isAutoPlaying) return;
    const int total = autoPlayTotalRounds, remaining = autoPlayRemainingRounds;
    StopAutoPlay();
    autoPlayAside = std::pair{total, total == -1 ? -1 : remaining - 1};
}

void GameManager::ResumeAutoPlayAside() {
    const std::optional<std::pair<int, int>> aside = std::exchange(autoPlayAside, std::nullopt);
    if (!aside) return;
    const auto [total, remaining] = *aside;
    if ((total != -1 && remaining <= 0) || currentState != GameState::Idle) return;
    if (balance < GetTotalPay()) return popups->ShowInsufficientFundsError();
    autoPlayTotalRounds = total;
    autoPlayRemainingRounds = remaining;
    isAutoPlaying = true;
    ui->OnAutoPlayStarted();
    RequestSpin();
}

void GameManager::ContinueAutoPlay() {
    if (autoPlayTotalRounds != -1) --autoPlayRemainingRounds;
    ui->spin.UpdateAutoPlayCount();
    currentState = GameState::Idle;
    if (autoPlayTotalRounds != -1 && autoPlayRemainingRounds < 1) return StopAutoPlay();
    if (balance >= GetTotalPay()) return RequestSpin();
    StopAutoPlay();
    popups->ShowInsufficientFundsError();
}

void GameManager::RequestStop() {
    const bool landing = options.stopsWhileLanding && currentState == GameState::Stopping;
    if (currentState != GameState::Spinning && !landing) return;
    // A stop during autoplay ends the autoplay; the spin keeps its pace.
    if (isAutoPlaying) return StopAutoPlay();
    // A free spin plays out.
    if (isInFreeSpins) return;
    stopRequested = true;
    if (landing) reels->Hurry();
    ui->spin.DisableSpinButtonDuringStop();
}

// The link

void GameManager::OnDisconnected() {
    // A spin cut off before its result showed leaves the last balance that the server gave behind the popup, not the
    // shown one less a stake that the server may never have taken.
    const bool cutsSpin = currentState == GameState::Spinning || currentState == GameState::Stopping;
    spinRoutine.Stop();
    spinAnswer = {};
    if (isAutoPlaying) StopAutoPlay();
    currentState = GameState::Idle;
    if (cutsSpin) SetBalance(session->ServerBalance());
}

void GameManager::ExitGame() { session->CloseSocket(); }

} // namespace Kit::Classic
