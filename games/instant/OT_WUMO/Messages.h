#pragma once

#include "kit/arcade/Messages.h"

namespace Platform::Games::OT_WUMO {

using namespace Kit;
using namespace Kit::Arcade;

inline constexpr std::array levelNames{"easy", "medium", "hard", "hardcore"};

/// For each level, the multiplier of every lane.
struct Paytable {
    std::vector<double> easy, medium, hard, hardcore;

    const std::vector<double>& Of(int level) const { return *std::array{&easy, &medium, &hard, &hardcore}.at(level); }
};
RECORD(Paytable, easy, medium, hard, hardcore)

struct ProvablyFair {
    std::string nextServerSeedHash, clientSeed;
};
RECORD(ProvablyFair, nextServerSeedHash, clientSeed)

struct GameData {
    std::vector<double> bets;
    Paytable paytable;
    ProvablyFair provablyFair;
};
RECORD(GameData, bets, paytable, provablyFair)

/// Of the answers "Play", "Go" and "Cashout".
struct Payload {
    std::string difficulty;
    double currentWinAmount = 0;
    double winAmount = 0;
    bool completedAllSteps = false;
    bool isCrash = false;
    /// The commitment to the seed of the round after this one, where the answer brings it.
    std::optional<ProvablyFair> provablyFair;
};
RECORD(Payload, difficulty, currentWinAmount, winAmount, completedAllSteps, isCrash, provablyFair)

struct History {
    std::string bet_amount, total_win, timestamp;
    /// An object, a JSON text that holds one, an empty text or null.
    Json details;
};
RECORD(History, bet_amount, total_win, timestamp, details)

struct HistoryPage {
    std::vector<History> history;
};
RECORD(HistoryPage, history)

/// The payload of every request.
struct Data {
    int betIndex = 0;
    int page = 0;
    std::string Event, difficulty;
    std::vector<int> index;
    int option = 0;
};
RECORD(Data, betIndex, page, Event, difficulty, index, option)

} // namespace Platform::Games::OT_WUMO
