#pragma once

#include "kit/cards/PlayingCard.h"

namespace Platform::Games::OT_ZYQE {

using namespace Kit;

/// An amount for each area: the stakes of a request, or the table's limits.
struct Stakes {
    int tieBet = 0, playerBet = 0, bankerBet = 0;
};
RECORD(Stakes, tieBet, playerBet, bankerBet)

struct Player {
    double balance = 0;
};
RECORD(Player, balance)

struct GameData {
    std::vector<int> bets;
    std::optional<Stakes> limits;
};
RECORD(GameData, bets, limits)

struct Init {
    GameData gameData;
    std::optional<Player> player;
};
RECORD(Init, gameData, player)

struct Hand {
    std::vector<PlayingCard> cards;
    int value = 0;
    /// The hand's value after each card.
    std::vector<int> values;
};
RECORD(Hand, cards, value, values)

struct Payload {
    Hand playerHand, dealerHand;
    /// Includes the stakes that come back.
    double winAmount = 0;
};
RECORD(Payload, playerHand, dealerHand, winAmount)

struct Outcome {
    Payload payload;
};
RECORD(Outcome, payload)

} // namespace Platform::Games::OT_ZYQE
