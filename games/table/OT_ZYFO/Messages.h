/*
 * Holds the messages that the table and its server exchange, as plain structs with defaults for
 * whatever an answer leaves out. A Root wraps the Payload of one answer, and a Payload holds the
 * Hands and HandResults that the round reads. Each struct is followed by a RECORD that lists its
 * fields, so a new field goes in both places.
 */
#pragma once

#include "kit/cards/PlayingCard.h"

namespace Platform::Games::OT_ZYFO {

using namespace Kit;

struct GameData {
    /// The chip values, smallest first. The last is also the limit of the main bet.
    std::vector<int> bets;
};
RECORD(GameData, bets)

struct InitData {
    GameData gameData;
};
RECORD(InitData, gameData)

struct ReqPayload {
    int mainBet = 0;
    int sideBet = 0;
    // RequestEvent fills in the two bets only, so its requests leave this true.
    bool accept = true;
};
RECORD(ReqPayload, mainBet, sideBet, accept)

struct Hand {
    std::vector<PlayingCard> cards;
    int value = 0;
    bool isBlackjack = false;
    double bet = 0;
};
RECORD(Hand, cards, value, isBlackjack, bet)

struct HandResult {
    bool Is(std::string_view word) const { return ContainsIgnoreCase(result, word); }
    // Either word counts, anywhere in the text and in any case.
    bool IsLost() const { return Is("lose") || Is("bust"); }

    std::string result;
    double payout = 0;
    int handValue = 0;
    bool isPlayerBlackjack = false;
};
RECORD(HandResult, result, payout, handValue, isPlayerBlackjack)

/// Each answer carries the keys that its action needs.
struct Payload {
    bool IsPhase(std::string_view phase) const { return ContainsIgnoreCase(gamePhase, phase); }

    // A deal is read from `playerHands`. A split is read from `hands` while the round goes on, and
    // from `playerHands` once the answer is final.
    std::vector<Hand> hands, playerHands;
    Hand dealerHand;
    std::optional<PlayingCard> dealerUpCard, card;
    int currentHandIndex = 0;
    int handValue = 0;
    int sideBetMultiplier = 0;
    bool isAceSplit = false;
    bool isBust = false;
    bool canSplit = false;
    bool canDouble = false;
    bool canInsure = false;
    std::string gamePhase;
    std::vector<HandResult> handResults;
    double handBet = 0;
    double totalWin = 0;
    double sideBetWin = 0;
    double sideBet = 0;
    double insuranceWin = 0;
    double insuranceBet = 0;
};
RECORD(Payload, hands, playerHands, dealerHand, dealerUpCard, card, currentHandIndex, handValue, sideBetMultiplier,
       isAceSplit, isBust, canSplit, canDouble, canInsure, gamePhase, handResults, handBet, totalWin, sideBetWin,
       sideBet, insuranceWin, insuranceBet)

struct Root {
    // A final answer also ends the round, so its payload must hold the results and the dealer's
    // full hand.
    bool IsFinal() const { return ContainsIgnoreCase(id, "gameresult"); }

    /// The stand of a first split hand is answered without it.
    std::optional<bool> success;
    std::string id;
    Payload payload;
};
RECORD(Root, success, id, payload)

} // namespace Platform::Games::OT_ZYFO
