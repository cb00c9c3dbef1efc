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
    link.Listen();
    client.card->describe = [self = Ref(this)](int symbolId) { return self->DescribeSymbol(symbolId); };
    client.ui->Attach(*this);
}

Matrix GameManager::StartMatrix() const { return GenerateRandomMatrix(gameConfig, options.startIdCount); }

void GameManager::OnInitFailed() { client.popups->ShowServerError("Failed to parse game initialization data."); }

void GameManager::OnDisconnected() {
    EndBalanceHold();
    runs.Drop();
    if (!turns.IsSpinning()) return;
    playing.Stop();
    turns.currentState = GameState::Idle;
    // No answer can come any more: the balance behind the disconnection popup is the last that the server gave, the
    // answer's where it came, without a stake that the server never took.
    wallet.heldBack = 0;
    if (lastResult) wallet.SetBalance(std::exchange(lastResult, std::nullopt)->balance);
    else wallet.SetBalance(wallet.balance + std::exchange(wallet.stakeTaken, 0));
}

void GameManager::OnServerBalanceSync(double amount) {
    wallet.stakeTaken = 0;
    // Messages come in order: a push after the result is newer than the result's balance, and the round ends on it,
    // unless it came while the reels turn in a game whose reels land on their answer's balance.
    if (lastResult && !(options.endsOnAnswerBalance && turns.IsSpinning())) lastResult->balance = amount;
    if (!options.pushKeepsCashHeld) wallet.heldBack = 0;
    wallet.SetBalance(amount - wallet.heldBack);
}

double GameManager::GetTotalPay() const {
    if (options.stake == Stake::Bet) return wallet.BetAmount();
    if (options.stake == Stake::BetTimesDivisor) return wallet.BetAmount() * gameConfig.creditDivisor;
    const int lines = gameConfig.paylineCount >= 1 ? gameConfig.paylineCount : options.fallbackLineCount;
    return wallet.BetAmount() * lines;
}

bool GameManager::IsAtRest() const {
    return turns.currentState == GameState::Idle && !playing && !winCelebration.celebration && !settling;
}

ControlState GameManager::Controls() const {
    using Shown = ControlState::Shown;
    if (options.shownUnderCelebration && winCelebration.celebration) return {*options.shownUnderCelebration, false};
    if (runs.autoPlay) return {Shown::AutoPlayStop, !winCelebration.celebration && !holdsAutoPlayStop};
    if (buttons.isAwaitingPress) return {Shown::Spin, true};
    if (isWindingDown) return {Shown::AutoPlayStop, false};
    const bool canStop = !stopRequested && !hasFailed && (!freeSpins.isActive || options.stopsInFreeSpins);
    if (turns.IsSpinning()) return {Shown::Stop, canStop};
    if (runs.IsFreeSpinHalted()) return {Shown::Spin, !buttons.IsLocked(), false};
    if (freeSpins.isActive) return {Shown::Stop, false};
    return {Shown::Spin, !buttons.IsLocked(), !buttons.IsLocked()};
}

void GameManager::RequestStop() {
    const bool isLanding = turns.currentState == GameState::Stopping && StopHurriesLanding();
    if ((turns.currentState != GameState::Spinning && !isLanding) || (freeSpins.isActive && !options.stopsInFreeSpins))
        return;
    if (runs.autoPlay) {
        runs.StopAutoPlay();
        return;
    }
    stopRequested = true;
    if (isLanding) reels->Hurry();
}

} // namespace Kit::Slot
