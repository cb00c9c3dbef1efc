#pragma once

#include "Table.h"

namespace Platform::Games::ML_PIRO {

/// Keeps the round's phase, and turns each of its broadcasts into the steps of the table. It has no clock of its own.
class GameManager : public Component {
public:
    explicit GameManager(Table& table) : table(table) {}

    void OnInitData(const GameData& gameData, const Player& player);
    void OnRoomEnter(const Payload& room);
    void OnRoundStart(const std::string& roundId);
    void OnTimerTick(int seconds);
    void OnBonus(const std::optional<Bonus>& bonus);
    void OnCardResult(const StatEntry& card);
    void OnCashout(double win, const Root& message);
    void OnRoundEnd(const std::string& roundId);
    void OnLeaderboardUpdate(const std::optional<Leaderboards>& leaderboards);
    void SetPhase(GamePhase phase);
    void SelectLevel(const std::string& level);

    GamePhase currentPhase = GamePhase::Waiting;
    /// The rank and the suit of this round's card, from its result until the next round starts.
    std::string lastResultCard, lastResultSuit;
    StatEntry LastResult() const { return {lastResultCard, lastResultSuit}; }

private:
    Routine Cashout(double win, Root message);
    void ResetPresentation();

    Table& table;
    std::string currentRoundId;
    /// Tells a waiting cash-out that its round is gone.
    int roundsEnded = 0;
    /// The round whose cash-out has been taken.
    int paidRound = -1;
};

} // namespace Platform::Games::ML_PIRO
