#pragma once

// What a keno server sends.

#include "kit/Kit.h"

namespace Kit::Keno {

struct GameData {
    int maximumPicks = 0;
    std::vector<double> bets;
    /// Row p - 1 is for p picks, and its entry h - 1 is the multiplier for h hits.
    std::vector<std::vector<double>> paytable;

    /// Empty when the table has no such row.
    std::span<const double> Multipliers(int picks) const {
        if (picks < 1 || picks > int(paytable.size())) return {};
        return paytable[std::size_t(picks - 1)];
    }
};
RECORD(GameData, maximumPicks, bets, paytable)

struct UiData {
    std::string description;
};
RECORD(UiData, description)

struct Player {
    double balance = 0;
};
RECORD(Player, balance)

struct InitMessage {
    std::optional<GameData> gameData;
    UiData uiData;
    Player player;
};
RECORD(InitMessage, gameData, uiData, player)

struct Payload {
    /// The server spells it so.
    double currenWinning = 0;
    std::vector<int> hits;
    /// In draw order.
    std::vector<int> drawn;
};
RECORD(Payload, currenWinning, hits, drawn)

struct ResultMessage {
    bool success = false;
    std::optional<Payload> payload;
    std::optional<Player> player;
};
RECORD(ResultMessage, success, payload, player)

} // namespace Kit::Keno
