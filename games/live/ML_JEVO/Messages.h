#pragma once

// The dice room's wire records. Member names are the JSON keys; a missing key leaves the member's default, and
// `std::optional` marks what the room must tell absent from zero. Times are milliseconds on the server's clock.

#include "kit/live_room/ChipSplit.h"
#include "kit/live_room/Records.h"

namespace Platform::Games::ML_JEVO {

using namespace Kit;
using Live::LeaderboardEntry, Live::Leaderboards, Live::Lobby, Live::MaxBetLimit, Live::Player;
using HistoryMeta = Live::Meta;

// Requests, written with their members in this order.

struct GameRequest {
    std::string type;
    Json payload = Json::Object();
};
RECORD(GameRequest, type, payload)

struct JoinLevelPayload {
    std::string level;
};
RECORD(JoinLevelPayload, level)

struct PlaceBetPayload {
    int amountIndex = 0;
    std::string betType, betOption;
};
RECORD(PlaceBetPayload, amountIndex, betType, betOption)

struct HistoryRequestPayload {
    int page = 1;
};
RECORD(HistoryRequestPayload, page)

// The init and the rooms

struct Bets {
    std::vector<double> casual, novice, expert, high_roller;

    /// Empty for a name that is none of the four.
    const std::vector<double>& Of(std::string_view level) const;
};
RECORD(Bets, casual, novice, expert, high_roller)

struct BetWager {
    /// None for a wager that the init left out.
    std::optional<std::vector<double>> payout;
    MaxBetLimit max_bet_limit;

    /// "1 : 2" from the second payout entry; "1 : 1" without one.
    std::string GetPayoutRatioString() const;
    /// The second payout entry times the stake; the stake itself without one; 0 for a wager left out.
    double CalculateWin(double stake) const;
    /// 0 for a name that is none of the four levels.
    double GetMaxBet(std::string_view level) const { return max_bet_limit.Of(level); }
    static std::string GetCombinedSpecificPayoutString(const BetWager* specific2, const BetWager* specific3);
};
RECORD(BetWager, payout, max_bet_limit)

struct MainBets {
    BetWager small, big, odd, even;
};
RECORD(MainBets, small, big, odd, even)

struct SideBets {
    BetWager single_match_1, single_match_2, single_match_3, specific_3, specific_2;
};
RECORD(SideBets, single_match_1, single_match_2, single_match_3, specific_3, specific_2)

struct OpBets {
    BetWager sum_4, sum_5, sum_6, sum_7, sum_8, sum_9, sum_10, sum_11, sum_12, sum_13, sum_14, sum_15, sum_16, sum_17;

    /// The wager of "sum_4" to "sum_17"; null for any other total.
    const BetWager* OfSum(int total) const;
};
RECORD(OpBets, sum_4, sum_5, sum_6, sum_7, sum_8, sum_9, sum_10, sum_11, sum_12, sum_13, sum_14, sum_15, sum_16, sum_17)

struct Wagers {
    MainBets main_bets;
    SideBets side_bets;
    OpBets op_bets;
};
RECORD(Wagers, main_bets, side_bets, op_bets)

struct BonusMultipliers {
    int small = 0, big = 0, odd = 0, even = 0;
};
RECORD(BonusMultipliers, small, big, odd, even)

struct SicBoGameData {
    std::vector<std::string> betOptions;
    int roundInterval = 0, diceInterval = 0, diceLimit = 0, statsLimit = 0;
    Bets bets;
    std::vector<std::string> levels;
    Wagers wagers;
    Lobby lobby;
    Leaderboards leaderboards;
    std::vector<std::string> stats;
    BonusMultipliers bonusMultipliers;
};
RECORD(SicBoGameData, betOptions, roundInterval, diceInterval, diceLimit, statsLimit, bets, levels, wagers, lobby,
       leaderboards, stats, bonusMultipliers)

/// One bet standing on an area, as answers and joins list them.
struct BetInfo {
    std::string betId, betType, betOption;
    double amount = 0, delta = 0;
    int diceNumber = 0;
    std::string username;
};
RECORD(BetInfo, betId, betType, betOption, amount, delta, diceNumber, username)

struct RoundState {
    std::string roundId;
    std::int64_t startedAt = 0, bettingEndTime = 0, serverTime = 0;
    int timeRemaining = 0;
    std::string phase;
};
RECORD(RoundState, roundId, startedAt, bettingEndTime, serverTime, timeRemaining, phase)

struct BetDetail {
    std::string bet_id, bet_type, bet_option;
    double bet_amount = 0, win_amount = 0;
};
RECORD(BetDetail, bet_id, bet_type, bet_option, bet_amount, win_amount)

/// One round of the player's bet history.
struct HistoryEntry {
    std::string round_id;
    double bet_amount = 0, win_amount = 0;
    std::string level;
    int dice_1 = 0, dice_2 = 0, dice_3 = 0;
    std::string match_side, created_at;
    std::vector<BetDetail> bets;
};
RECORD(HistoryEntry, round_id, bet_amount, win_amount, level, dice_1, dice_2, dice_3, match_side, created_at, bets)

struct Payout {
    std::string userId, username;
    double win = 0;
    /// Absent leaves the balance shown as it is.
    std::optional<double> balance;
};
RECORD(Payout, userId, username, win, balance)

struct RoomPayload {
    std::string roomId, oldRoomId;
    int playerCount = 0;
    std::string level;
    std::optional<Leaderboards> leaderboards;
    std::optional<RoundState> roundState;
    std::string username, betId;
    double totalBet = 0;
    std::string betOption;
    double amount = 0;
    /// Absent leaves the balance shown as it is.
    std::optional<double> balance;
    std::string message;
    std::optional<std::vector<HistoryEntry>> history;
    std::optional<HistoryMeta> meta;
    std::optional<Lobby> lobby;
    std::vector<Payout> payouts;
    std::vector<BetInfo> bets;
    std::optional<std::vector<std::string>> stats;
};
RECORD(RoomPayload, roomId, oldRoomId, playerCount, level, leaderboards, roundState, username, betId, totalBet,
       betOption, amount, balance, message, history, meta, lobby, payouts, bets, stats)

/// "game:init", and the answers to JOIN_LEVEL and HOME.
struct SicBoRoot {
    std::string id;
    std::optional<SicBoGameData> gameData;
    std::optional<Player> player;
    bool success = false;
    std::optional<RoomPayload> payload;
};
RECORD(SicBoRoot, id, gameData, player, success, payload)

/// One entry of a `stats` list, which travels as the JSON text of this record. `matchSide` is "small", "big" or
/// "triple".
struct ResultData {
    int dice1 = 0, dice2 = 0, dice3 = 0, sum = 0;
    std::string matchSide;
};
RECORD(ResultData, dice1, dice2, dice3, sum, matchSide)

// The round's broadcasts

struct RoundStartData {
    std::string roundId;
    std::int64_t startedAt = 0, bettingEndTime = 0, serverTime = 0;
    int playerCount = 0;
};
RECORD(RoundStartData, roundId, startedAt, bettingEndTime, serverTime, playerCount)

struct TimerData {
    std::string roundId;
    std::int64_t serverTime = 0, bettingEndTime = 0;
    int timeRemaining = 0;
};
RECORD(TimerData, roundId, serverTime, bettingEndTime, timeRemaining)

struct BonusData {
    std::string roundId;
    int bonusPlayer = 0;
    double bonusMultiplier = 0;
    /// The multipliers announced on each bet option this round.
    OrderedMap<std::string, std::vector<double>> bonus;

    bool HasBonusDictionary() const { return !bonus.empty(); }
    std::vector<double> GetMultipliers(const std::string& betOption) const;
};
RECORD(BonusData, roundId, bonusPlayer, bonusMultiplier, bonus)

struct DiceResultData {
    std::string roundId;
    int dice1 = 0, dice2 = 0, dice3 = 0, sum = 0;
    /// Compared in any case with "small", "big", "odd" and "even".
    std::string matchSide;
};
RECORD(DiceResultData, roundId, dice1, dice2, dice3, sum, matchSide)

struct BetPlacedData {
    std::string username, betId, betType, betOption;
    double amount = 0;
};
RECORD(BetPlacedData, username, betId, betType, betOption, amount)

/// "game:cashout" and "game:leaderboard_update".
struct CashoutData {
    std::optional<Leaderboards> leaderboards;
    std::vector<Payout> payouts;
    std::optional<std::vector<std::string>> stats;
    int playerCount = 0;
};
RECORD(CashoutData, leaderboards, payouts, stats, playerCount)

struct RoundEndPayload {
    std::string roundId;
    int cashoutInterval = 0;
    std::int64_t nextRoundStartTime = 0, serverTime = 0;
};
RECORD(RoundEndPayload, roundId, cashoutInterval, nextRoundStartTime, serverTime)

struct CashoutTimerData {
    std::string roundId;
    std::int64_t serverTime = 0, cashoutEndTime = 0;
    int timeRemaining = 0;
};
RECORD(CashoutTimerData, roundId, serverTime, cashoutEndTime, timeRemaining)

struct LobbyCountData {
    /// Absent leaves every room's count as it is.
    std::optional<Lobby> lobby;
    int totalCount = 0;
};
RECORD(LobbyCountData, lobby, totalCount)

struct BalanceSyncPayload {
    double balance = 0;
};
RECORD(BalanceSyncPayload, balance)

// Answers to the bet actions and the history

struct BetAckPayload {
    std::string message;
    /// Absent leaves the balance shown as it is.
    std::optional<double> balance;
    double totalBet = 0;
    std::optional<std::vector<BetInfo>> bets;
    double refundAmount = 0;
    std::optional<BetInfo> bet;
};
RECORD(BetAckPayload, message, balance, totalBet, bets, refundAmount, bet)

struct BetAckResponse {
    bool success = false;
    std::optional<BetAckPayload> payload;
};
RECORD(BetAckResponse, success, payload)

struct HistoryPayload {
    std::optional<std::vector<HistoryEntry>> history;
    std::optional<HistoryMeta> meta;
};
RECORD(HistoryPayload, history, meta)

struct HistoryResponse {
    bool success = false;
    std::optional<HistoryPayload> payload;
};
RECORD(HistoryResponse, success, payload)

/// The platform's launch record; "cookie" is the token.
struct AuthTokenData {
    std::string cookie, socketURL, nameSpace;
};
RECORD(AuthTokenData, cookie, socketURL, nameSpace)

// The client's own records, never sent

/// One chip placed on an area.
struct BetData {
    double amount = 0;
    int chipIndex = 0;
};

using ChipCombinationItem = Live::ChipPiece;

/// Percentages for the statistics panel; `dicePct` holds faces 1 to 6.
struct StatsResult {
    int totalRounds = 0;
    std::array<int, 6> dicePct{};
    int smallPct = 0, bigPct = 0, oddPct = 0, evenPct = 0;
};

/// One winning area of the local player.
struct WinAreaData {
    std::string betOption;
    Ref<Node> betAreaTarget;
    double betAmount = 0, winAmount = 0, winRatio = 0;
};

/// One bet in the bet controller's own history.
struct BetAction {
    std::string betOption;
    double amount = 0;
    int chipIndex = 0;
    int diceNumber = 0;
};

/// The number after `prefix` in "single_3", "specific_3_4" or "sum_11"; nothing unless the rest is digits.
std::optional<int> BetOptionNumber(std::string_view option, std::string_view prefix);

/// The bet type that travels with a bet on that option: "main_bets", "side_bets" or "op_bets".
std::string GetBetType(std::string_view betOption);
/// The wager that limits and pays a bet on that option; null for an option that has none.
const BetWager* GetWagerForBetOption(const Wagers& wagers, std::string_view betOption);

/// Reads a record of the room's server, whose keys are spelled exactly as the records name them: a key in another
/// letter case is one that the record does not name.
template <class T> Result<T> ReadMessage(std::string_view text) {
    const ExactKeys exact;
    return ParseRecord<T>(text);
}

} // namespace Platform::Games::ML_JEVO
