#pragma once

#include "kit/live_room/Records.h"

namespace Kit::AndarBahar {

using Live::Leaderboards, Live::Lobby, Live::Meta, Live::Payout, Live::Player;

struct Card {
    std::string suit, rank, color;
};
RECORD(Card, suit, rank, color)

struct Wager {
    /// Two ratios for an option that depends on the middle card's colour, one for each hand of the first three cards,
    /// or a single number.
    Json payout;
    Live::MaxBetLimit max_bet_limit;
};
RECORD(Wager, payout, max_bet_limit)

struct Wagers {
    /// An empty wager for an unknown key.
    Wager Of(const std::string& option) const {
        for (const auto* group : {&main_bets, &op_bets, &side_bets})
            if (group->contains(option)) return group->at(option);
        return {};
    }

    OrderedMap<std::string, Wager> main_bets, op_bets, side_bets;
};
RECORD(Wagers, main_bets, op_bets, side_bets)

struct GameData {
    std::vector<std::string> betOptions, levels;
    Live::PerLevel<std::vector<double>> bets;
    Wagers wagers;
    Lobby lobby;
    Live::LevelBetLimit levelBetLimit;
};
RECORD(GameData, betOptions, levels, bets, wagers, lobby, levelBetLimit)

struct InitData {
    std::optional<GameData> gameData;
    std::optional<Player> player;
};
RECORD(InitData, gameData, player)

struct Bet {
    double oldAmount = 0, newAmount = 0;
    std::string betId, betType, betOption;
    double delta = 0, amount = 0;
    std::string username;
};
RECORD(Bet, oldAmount, newAmount, betId, betType, betOption, delta, amount, username)

struct RoundState {
    std::string roundId;
    std::optional<Card> middleCard;
    std::vector<Card> andarCards, baharCards;
    int cardsDealt = 0;
    std::string phase;
    int timeRemaining = 0;
};
RECORD(RoundState, roundId, middleCard, andarCards, baharCards, cardsDealt, phase, timeRemaining)

/// One past round, which travels as a JSON text.
struct StatData {
    std::optional<Card> middleCard;
    std::string matchSide;
    int cardsDealt = 0;
};
RECORD(StatData, middleCard, matchSide, cardsDealt)

/// A row of the bet history. Its two cards are JSON texts.
struct History {
    double bet_amount = 0, win_amount = 0;
    std::string round_id, middle_card;
    int cards_dealt = 0;
    std::string match_side, matching_card, created_at;
};
RECORD(History, bet_amount, win_amount, round_id, middle_card, cards_dealt, match_side, matching_card, created_at)

/// The content of every answer, and of every request but PLACE_BET.
struct Payload {
    /// As a request carries it: every member is there, at its default.
    static Payload Blank() {
        return {.leaderboards = Leaderboards{},
                .balance = 0,
                .meta = Meta{},
                .roundState = RoundState{.middleCard = Card{}}};
    }

    std::string level, roomId;
    int playerCount = 0;
    std::optional<Leaderboards> leaderboards;
    std::string betId, betOption, message;
    double amount = 0, totalBet = 0;
    std::optional<double> balance;
    std::vector<Bet> bets;
    double refundAmount = 0;
    Bet bet;
    int page = 0;
    std::vector<History> history;
    std::optional<Meta> meta;
    Lobby lobby;
    std::vector<std::string> stats;
    std::optional<RoundState> roundState;
};
RECORD(Payload, level, roomId, playerCount, leaderboards, betId, betOption, message, amount, totalBet, balance, bets,
       refundAmount, bet, page, history, meta, lobby, stats, roundState)

struct BetPayload {
    int amountIndex = 0;
    std::string betType, betOption;
};
RECORD(BetPayload, amountIndex, betType, betOption)

/// Every broadcast but a bet, and every answer; each fills its own members.
struct Root {
    bool success = false;
    Payload payload;
    std::optional<Card> middleCard;
    Card card;
    std::vector<Card> andarCards, baharCards;
    std::string side, matchSide, bonus;
    int cardsDealt = 0, firstThreeResult = 0, timeRemaining = 0, playerCount = 0, totalCount = 0;
    std::vector<Payout> payouts;
    std::optional<Lobby> lobby;
    std::optional<Leaderboards> leaderboards;
};
RECORD(Root, success, payload, middleCard, card, andarCards, baharCards, side, matchSide, bonus, cardsDealt,
       firstThreeResult, timeRemaining, playerCount, totalCount, payouts, lobby, leaderboards)

} // namespace Kit::AndarBahar
