/*
 * Turns the server's messages about a round into calls on the table's other parts. A round runs
 * from Betting through Bonus, CardReveal and Cashout back to Waiting, and each handler sets its
 * phase through SetPhase, which also tells the HUD. The cash-out is a routine that waits for the
 * card's presentation to finish. The counter roundsEnded links it to its round: ending a round or
 * entering a room raises the counter, and a waiting routine then skips the settlement.
 */
#include "GameManager.h"
#include "AnimationManager.h"
#include "BetManager.h"
#include "ChipSelector.h"
#include "Hud.h"
#include "InGamePopupManager.h"
#include "LeaderBoardController.h"
#include "Settlement.h"
#include "SocketIOManager.h"
#include "UIManager.h"
#include "WinHistoryController.h"

namespace Platform::Games::ML_PIRO {

void GameManager::SetPhase(GamePhase phase) {
    // Indexed by the phase's number, so the order must match GamePhase; a number past the last
    // name throws.
    static constexpr std::array names{"Waiting", "Betting", "Bonus", "CardReveal", "Cashout"};
    currentPhase = phase;
    Log::Info("GameManager: Phase → {}", names.at(std::size_t(phase)));
    table.hud->SetPhase(phase);
}

void GameManager::OnInitData(const GameData& gameData, const Player& player) {
    Log::Info("GameManager: Init data received");
    table.hud->SetPlayer(player);
    table.uiManager->SetInitialGameData(gameData);
    table.inGamePopupManager->SetInitialGameData(gameData);
    SetPhase(GamePhase::Waiting);
}

void GameManager::SelectLevel(const std::string& level) {
    table.betManager->currentLevel = level;
    table.socketManager->SendRoomSelection(level);
    Log::Info("GameManager: Joined level → {}", level);
}

void GameManager::OnRoomEnter(const Payload& room) {
    Log::Info("GameManager: Room entered, loading stats history");
    // A spin of the room that was left must not end in this room's history.
    ResetPresentation();
    table.hud->SetRoom(room);
    table.betManager->ToggleCardBlackBg(true);
    table.winHistoryController->ResyncInfoFadeAnimation();
    table.winHistoryController->LoadStats(room.stats);
    OnLeaderboardUpdate(room.leaderboards);
    // Entering while bets are open starts the round here, which also hides the dark background
    // shown above. In another phase of the room, currentPhase is left as it was.
    if (room.roundState.phase == "betting") OnRoundStart(room.roundState.roundId);
}

void GameManager::OnRoundStart(const std::string& roundId) {
    Log::Info("GameManager: Round started → {}", roundId);
    currentRoundId = roundId;
    lastResultCard.clear();
    lastResultSuit.clear();
    // The fan's closing in the last round left the selector locked, because it ended outside
    // betting.
    table.chipSelector->Unlock();
    table.betManager->OnRoundStart();
    SetPhase(GamePhase::Betting);
    table.audioManager->Play("PlaceBetNow");
    table.betManager->ToggleCardBlackBg(false);
}

void GameManager::OnTimerTick(int seconds) {
    table.hud->UpdateTimer(seconds, currentPhase);
    table.audioManager->Play("Timer");
}

void GameManager::OnBonus(const std::optional<Bonus>& bonus) {
    // Set before the fan closes, since RetractCoins unlocks the selector at its end if the phase
    // is still Betting.
    SetPhase(GamePhase::Bonus);
    table.chipSelector->RetractCoins();
    table.betManager->OnBettingClose();
    table.betManager->ToggleCardBlackBg(true);
    table.audioManager->Play("RoundClosed");
    // Betting closes with or without a bonus; only the bonus cards depend on it.
    if (!bonus) return;
    table.audioManager->Play("Bonus");
    for (const auto& [option, multiplier] : bonus->bonus) {
        Log::Info("GameManager: Bonus → key:{0} value:{1}", option, multiplier);
        table.animationManager->ShowBonusCards(option, multiplier);
    }
}

void GameManager::OnCardResult(const StatEntry& card) {
    lastResultCard = card.resultCard;
    lastResultSuit = card.resultSuit;
    SetPhase(GamePhase::CardReveal);
    table.animationManager->WheelAnimation(card);
}

// With paidRound at -1 and roundsEnded at 0, the first call gets -1 back and pays; a second gets
// 0, equal to roundsEnded, and stops.
void GameManager::OnCashout(double win, const Root& message) {
    // A round pays once: a peer that tells its cash-out again before the round is over changes nothing.
    if (std::exchange(paidRound, roundsEnded) == roundsEnded)
        return Log::Warning("GameManager: Cashout again within the round - ignored");
    Log::Info("GameManager: Cashout → win:{0} balance:{1}", win, table.socketManager->playerdata.balance);
    SetPhase(GamePhase::Cashout);
    StartRoutine(Cashout(win, message));
}

// Takes the message by value, because the routine goes on after the caller's reference may be
// gone.
Routine GameManager::Cashout(double win, Root message) {
    const int round = roundsEnded;
    // Ends when the presentation is over or when the round is, whichever comes first.
    co_await WaitWhile([this, round] { return round == roundsEnded && table.animationManager->IsPresenting(); });
    const Player& player = table.socketManager->playerdata;
    if (round == roundsEnded && table.animationManager->isCardWinAnimationComplete) {
        table.settlement->OnCashout(win);
        if (message.payouts) table.settlement->SettleOtherPlayers(*message.payouts, player.username);
    }
    // Balance and leaderboards are brought up to date even if the round is gone. The balance is
    // read after the wait, so it is the latest one.
    table.hud->UpdateBalance(player.balance);
    OnLeaderboardUpdate(message.leaderboards);
}

void GameManager::ResetPresentation() {
    // Raised before the animations are reset, so that a waiting cash-out does not take their stop
    // for the end of its own presentation.
    ++roundsEnded;
    table.animationManager->ResetAnimations();
    table.settlement->Reset();
}

void GameManager::OnRoundEnd(const std::string& roundId) {
    Log::Info("GameManager: Round ended → {}", roundId);
    ResetPresentation();
    table.betManager->OnRoundEnd();
    SetPhase(GamePhase::Waiting);
}

void GameManager::OnLeaderboardUpdate(const std::optional<Leaderboards>& leaderboards) {
    Log::Info("GameManager: Leaderboard updated");
    // A message without leaderboards leaves the boards as they are.
    if (leaderboards) table.leaderBoardController->OnLeaderBoardDataReceived(*leaderboards);
}

} // namespace Platform::Games::ML_PIRO
