#pragma once

#include "kit/arcade/Messages.h"

namespace Platform::Games::OT_NUVEX {

using namespace Kit;
using namespace Kit::Arcade;

struct GameData {
    std::vector<double> bets;
    /// For each risk, from the least number of cubes that wins upward.
    std::vector<std::vector<double>> multipliers;
};
RECORD(GameData, bets, multipliers)

struct Payload {
    double winAmount = 0;
    std::vector<int> winingColors;
};
RECORD(Payload, winAmount, winingColors)

struct Root : RoundAnswer<Payload> {
    /// Row by row, the colour that each cube shows.
    std::vector<std::vector<std::string>> matrix;
};
DERIVED_RECORD(Root, RoundAnswer<Payload>, matrix)

/// Travels with zeros.
struct BetData {
    double currentBet = 0, currentLines = 0, spins = 0, selectedRisk = 0;
};
RECORD(BetData, currentBet, currentLines, spins, selectedRisk)

struct Data {
    double betIndex = 0, spins = 1, selectedRisk = 0;
};
RECORD(Data, betIndex, spins, selectedRisk)

struct MessageData {
    BetData data;
    std::string id;
    std::string type = "BLOCK_SPIN";
    Data payload;
};
RECORD(MessageData, data, id, type, payload)

} // namespace Platform::Games::OT_NUVEX
