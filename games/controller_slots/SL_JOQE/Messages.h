#pragma once

#include "kit/slot_controller/Records.h"

namespace Platform::Games::SL_JOQE {

using namespace Kit;
using namespace Kit::Controller;

inline constexpr int WildId = 10;
inline constexpr int BonusId = 11;
inline constexpr int reelCount = 5;
/// Cells of a reel: the rows of the highest level.
inline constexpr int MaxRows = 7;
inline constexpr int MaxLevel = 4;

/// A symbol of the paytable: what five, four and three of it pay, as multiples of the total bet.
struct PaySymbol {
    std::vector<double> multiplier;
    std::string description;
};
RECORD(PaySymbol, multiplier, description)

struct PaySymbols {
    std::vector<PaySymbol> symbols;
};
RECORD(PaySymbols, symbols)

struct PayUiData {
    PaySymbols paylines;
};
RECORD(PayUiData, paylines)

/// The part of the init that this game reads beyond the template's.
struct InitMessage {
    PayUiData uiData;
};
RECORD(InitMessage, uiData)

struct Win {
    /// [row, reel] pairs.
    std::vector<std::vector<int>> positions;
};
RECORD(Win, positions)

struct Payload {
    double winAmount = 0;
    std::vector<Win> wins;
};
RECORD(Payload, winAmount, wins)

struct FreeSpin {
    int count = 0;
    /// The grid's level after this spin.
    int level = 0;
    bool isFreeSpin = false;
    bool isLevelUp = false;
};
RECORD(FreeSpin, count, level, isFreeSpin, isLevelUp)

struct Features {
    FreeSpin freeSpin;
};
RECORD(Features, freeSpin)

/// The answer to a spin: `matrix` holds level + 3 rows of five ids, the last row at the bottom of the reels.
struct ResultGameData {
    std::optional<Player> player;
    Matrix matrix;
    Payload payload;
    Features features;
};
RECORD(ResultGameData, player, matrix, payload, features)

/// Every position of the wins as "reel,row", each once, in the order first named.
std::vector<std::string> GetSymbolsToEmit(const std::vector<Win>& wins);

/// The ways label of a level: "243\nways" to "16807\nways"; empty outside 0 to 4.
std::string WaysText(int level);

/// The popup kind of a win against the total bet: 0 under 5 bets, 1 up to 7.5, 2 under 10, 3 from 10.
int WinKind(double win, double totalBet);

} // namespace Platform::Games::SL_JOQE
