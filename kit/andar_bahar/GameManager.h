#pragma once

#include "kit/andar_bahar/Table.h"
#include "kit/andar_bahar/TableChips.h"

namespace Kit::AndarBahar {

/// Turns what the server says into what the table shows. The server paces everything, and no chip is drawn before it
/// has accepted the bet. GameManager.cpp has the rooms and the bets, GameManagerRound.cpp the round.
class GameManager : public Component, private Table {
public:
    explicit GameManager(const Table& table);

    /// Back to the level page.
    void LeaveTable();
    /// Straight on to another level; nothing for the one that the player is at.
    void OnClickNextroom(const std::string& room);
    const std::string& CurrentRoom() const { return currentRoom; }

    /// With the room's id.
    Event<std::string> onRoomEntered;
    /// The table page or the level page has come up.
    Event<bool> onPageShown;

private:
    // Rooms
    void HearRooms();
    void SetPlayerData();
    void OnClickARoom(const std::string& level);
    void OnRoomEnter(const Root& answer);
    Routine TransitionToGameScreenRoutine(std::optional<RoundState> roundState, std::vector<Bet> bets);
    void ApplyMidRoundState(const RoundState& roundState, const std::vector<Bet>& bets);
    Routine SpawnMidRoundChipsNextFrame(std::vector<Bet> bets);
    void OnHome(const Root& answer);
    void ClearTable();
    void ShowPage(bool atTable);

    // Bets
    void HearBets();
    void onClickOption(const OptionTile& tile);
    void ManageBrodcastBetsPlayer(const Payload& accepted);
    void ManageBrodcastBetsOtherPlayers(const Bet& bet);
    /// The pieces of each bet's `added` stake, for the bets whose stake is at least `least`.
    void AddBets(const Payload& accepted, double Bet::* added, double least);
    void FollowStake(double totalBet);
    void SetBetsOpen(bool open);

    // The round
    void HearRound();
    void ShowMiddleCard(const std::optional<Card>& card);
    void SetMainCard(const Root& roundStart);
    void ClearRound();
    void SetBetTimer(const Root& tick);
    Routine WaitForBetLocked(double delay);
    void ManageCardDelt(const Root& cardDelt);
    Routine ManageFlushAnimation(int firstThreeResult);
    Routine GameLoop(Root roundEnd);
    Routine ManagePayout(Root cashout);
    void ShowOwnBalance(const Payout& payout);
    void ShowOwnWin(double net);
    void SetNewRoundTimer(int secondsLeft);

    std::string currentRoom;
    /// The level to join as soon as the table is left.
    std::optional<std::string> nextRoom;
    /// From a join's answer to that of the leave; round broadcasts outside it are not this table's.
    bool isSeated = false;
    /// Unknown to a player who has seen no card and was told of none on joining.
    std::optional<int> cardsDealt;
    Winners resultsOptions;
    RoutineHandle EndGameRoutine;
    /// This round's end and payout have been taken; a round start, or leaving the table, clears both.
    bool roundEnded = false, roundPaid = false;
    /// From the round's end until the player's payout shows, or the payout is over: the balance shown waits.
    HeldBalance heldBalance;
    void ReleaseBalance();
    int previousNextRoundTimerValue = -1;
};

} // namespace Kit::AndarBahar
