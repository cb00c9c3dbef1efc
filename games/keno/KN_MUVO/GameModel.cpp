/*
 * Keeps the books of a round: the start takes the stake and counts the round, and the end stops
 * auto-play once its rounds are used up.
 */
#include "GameModel.h"

namespace Platform::Games::KN_MUVO {

void GameModel::Initialize(const GameInitData& data) {
    initData = data;
    hasInitData = true;
    balance = data.initialBalance;
    currentBet = data.bets.empty() ? 0.2 : data.bets.front();
}

// Inserts in order, because IsSelected relies on a binary search: 7 goes into {3, 9} as {3, 7, 9}.
void GameModel::SelectNumber(int number) {
    if (CanSelectNumber(number)) selectedNumbers.insert(std::ranges::lower_bound(selectedNumbers, number), number);
}

void GameModel::SetAutoPlay(bool isActive) {
    isAutoPlayActive = isActive;
    currentRound = 0;
}

void GameModel::StartGame() {
    isPlaying = true;
    balance -= currentBet;
    if (isAutoPlayActive) ++currentRound;
}

void GameModel::EndGame() {
    isPlaying = false;
    if (isAutoPlayActive && currentRound >= totalAutoRounds) SetAutoPlay(false);
}

} // namespace Platform::Games::KN_MUVO
