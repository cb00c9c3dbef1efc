/*
 * Declares the records that the game exchanges with its server, from the opening game data to
 * bets, rounds and history. The smaller records come first because the larger ones hold them by
 * value. The RECORD line after a struct repeats its fields, so a field that is added or renamed
 * has to be changed in both places. Blocks that may be absent are optional and need a test before
 * they are read.
 */
#pragma once

#include "kit/live_room/Records.h"

namespace Platform::Games::ML_PIRO {

using namespace Kit;
using Live::Leaderboards, Live::Payout, Live::Player;

// FormatPayout reads the first two numbers of payout as a ratio, such as 10 and 1 for "10:1". The
// maximum bet is kept per level.
struct Wager {
    std::vector<double> payout;
    Live::MaxBetLimit max_bet_limit;
};
RECORD(Wager, payout, max_bet_limit)

struct Wagers {
    /// An empty wager for an option that the server does not list.
    Wager Of(std::string_view option) const {
        // Compares key by key because case is ignored, which the maps' own lookup would not do.
        // The main bets come first, then the side bets, and the first match is returned as a copy.
        for (const auto* group : {&main_bets, &side_bets, &op_bets}) {
            for (const auto& [key, wager] : *group) {
                if (EqualsIgnoreCase(key, option)) return wager;
            }
        }
        return {};
    }

    std::map<std::string, Wager> main_bets, side_bets, op_bets;
};
RECORD(Wagers, main_bets, side_bets, op_bets)

struct GameData {
    Live::PerLevel<std::vector<double>> bets;
    Live::LevelBetLimit levelBetLimit;
    Wagers wagers;
};
RECORD(GameData, bets, levelBetLimit, wagers)

struct InitData {
    GameData gameData;
    Player player;
};
RECORD(InitData, gameData, player)

struct Bet {
    std::string betOption, username;
    double amount = 0, delta = 0;
};
RECORD(Bet, betOption, username, amount, delta)

struct RoundState {
    std::string roundId, phase;
};
RECORD(RoundState, roundId, phase)

struct Payload {
    // One struct serves several kinds of message, so a reader should use just the fields that
    // belong to its kind. The numbers start at 0, which does not tell a missing value from a real
    // zero.
    std::string level, roomId, message;
    Bet bet;
    std::vector<Bet> bets;
    double totalBet = 0, balance = 0;
    int playerCount = 0, count = 0;
    std::vector<std::string> stats;
    std::optional<Leaderboards> leaderboards;
    RoundState roundState;
};
RECORD(Payload, level, roomId, message, bet, bets, totalBet, balance, playerCount, count, stats, leaderboards,
       roundState)

struct BetResponsePayload {
    std::string message;
};
RECORD(BetResponsePayload, message)

/// The envelope of acknowledgements and of most broadcasts.
struct Root {
    bool success = false;
    std::optional<Payload> payload;
    BetResponsePayload betPayload;
    std::string roundId;
    int playerCount = 0, timeRemaining = 0;
    std::optional<Leaderboards> leaderboards;
    std::optional<std::vector<Payout>> payouts;
};
RECORD(Root, success, payload, betPayload, roundId, playerCount, timeRemaining, leaderboards, payouts)

struct Bonus {
    OrderedMap<std::string, int> bonus;
};
RECORD(Bonus, bonus)

/// A drawn card, as it is broadcast and as the room's statistics keep it.
struct StatEntry {
    std::string resultCard, resultSuit;
};
RECORD(StatEntry, resultCard, resultSuit)

struct HistoryRound {
    std::string round_id, result_card, result_suit, created_at;
    double bet_amount = 0, win_amount = 0;
};
RECORD(HistoryRound, round_id, result_card, result_suit, created_at, bet_amount, win_amount)

struct HistoryPayload {
    // Both the payload in HistoryRoot and the list in here can be absent, so each needs its own
    // test.
    std::optional<std::vector<HistoryRound>> history;
    std::optional<Live::Meta> meta;
};
RECORD(HistoryPayload, history, meta)

struct HistoryRoot {
    bool success = false;
    std::optional<HistoryPayload> payload;
};
RECORD(HistoryRoot, success, payload)

} // namespace Platform::Games::ML_PIRO
