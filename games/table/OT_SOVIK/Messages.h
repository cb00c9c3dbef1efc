#pragma once

#include "Pockets.h"

namespace Platform::Games::OT_SOVIK {

struct BetPlacement {
    std::string type;
    float amount = 0;
    /// Integers, and the text "00".
    std::vector<Json> numbers;
};
RECORD(BetPlacement, type, amount, numbers)

struct Data {
    std::vector<BetPlacement> betPlacements;
};
RECORD(Data, betPlacements)

/// A hot or a cold number.
struct NumberCount {
    int number = 0;
    int count = 0;
};
RECORD(NumberCount, number, count)

struct Limits {
    double min = 0;
    int max = 0;
};
RECORD(Limits, min, max)

struct Bets {
    std::vector<double> available;
    Limits limits;
};
RECORD(Bets, available, limits)

struct GameData {
    Bets bets;
    std::vector<NumberCount> hot_numbers, cold_numbers;
};
RECORD(GameData, bets, hot_numbers, cold_numbers)

struct InitData {
    GameData gameData;
};
RECORD(InitData, gameData)

struct Payload {
    /// An answer without one must not read as the single zero.
    int winningNumber = -1;
    std::string color;
    float winAmount = 0;
    std::vector<NumberCount> hot_numbers, cold_numbers;
};
RECORD(Payload, winningNumber, color, winAmount, hot_numbers, cold_numbers)

struct ResultData {
    Payload payload;
};
RECORD(ResultData, payload)

} // namespace Platform::Games::OT_SOVIK
