#pragma once

#include "Room.h"

namespace Platform::Games::ML_JEVO {

/// The round loop: turns each message of the server into the steps of the table, the dice and the interface, in a
/// fixed order, and hands the player's choices to the session. It decides nothing and keeps no clock of its own.
class GameManager : public Component {
public:
    explicit GameManager(Room& room) : room(room) {}

    // From the session
    void OnInitDataReceived();
    void OnRoomJoinedWithData(const RoomPayload& payload, bool isLevelJoin);
    void OnRoundStart(const RoundStartData& data);
    void OnBettingTimer(const TimerData& data);
    void OnBonus(const BonusData& data);
    void OnDiceResult(const DiceResultData& data);
    void OnBetPlaced(const BetPlacedData& data);
    void OnCashout(const CashoutData& data);
    void OnRoundEnd(const RoundEndPayload& data);
    void OnCashoutTimer(const CashoutTimerData& data);
    void OnLobbyCount(const LobbyCountData& data);
    void OnLeaderboardUpdate(const CashoutData& data);
    void OnHistoryReceived(const std::vector<HistoryEntry>& history, const HistoryMeta& meta);
    /// A history page was refused, could not be read or could not be sent.
    void OnHistoryFailed();
    /// Null when the answer did not read.
    void OnBetActionResponse(const std::optional<BetAckResponse>& answer);
    void OnLeaveAcknowledged();
    void ReconcileResultsOnFocusGain();

    // The player's choices
    void JoinRoom(const std::string& level);
    void LeaveRoom();
    void SwitchRoom(const std::string& level);
    void PlaceBet(const std::string& betOption, int chipIndex);
    void UndoBet();
    void CancelAllBets();
    void DoubleBet();
    void RepeatBet();
    bool RequestHistory(int page);
    void ExitGame();

    // Queries
    const BetWager* GetWagerForBetOption(std::string_view betOption) const;
    double GetMaxBetForBetOption(std::string_view betOption) const;
    std::vector<double> GetChipValuesForRoom(std::string_view level) const;
    /// A negative balance is refused.
    void ApplyBalanceUpdate(double balance);
    /// The options that a result wins: its side, its sum, each face once, and the triple.
    static std::vector<std::string> GetAllWinningAreasFromDice(const DiceResultData& data);

    float diceResultHighlightDelay = 2;
    float diceShowDelay = 0.5f;
    float winAnimationDelay = 0.75f;

    /// Empty in the home screen.
    std::string CurrentRoom;
    std::string PlayerUsername;
    double CurrentBalance = 0;
    std::string CurrentRoundId;
    Wagers CurrentWagers;
    std::string pendingRoomSwitch;
    std::optional<DiceResultData> lastDiceResult;
    /// The multipliers that the close of this round's bets announced on each option.
    OrderedMap<std::string, std::vector<double>> roundBonus;
    /// What the round's bonus multiplies a win on an option by: the highest multiplier announced on it, or 1.
    double BonusOn(const std::string& betOption) const;

private:
    void ShowResultEffects(const DiceResultData& data);
    Routine CashoutFlow();
    void SyncPhase(const RoundState& state);
    /// A result's delayed steps and the cash-out's flow belong to the round shown.
    void ForgetResultSteps();
    /// Those and the profit pop, when the player leaves the room.
    void ForgetRoundSteps();
    void ClearTheRoom();

    Room& room;
    Timer diceShow, resultEffects, winPopup;
    RoutineHandle cashoutFlow;
};

} // namespace Platform::Games::ML_JEVO
