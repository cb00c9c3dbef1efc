#pragma once

#include "kit/slot_manager/Records.h"

namespace Platform::Games::SL_QEJU {

using namespace Kit;
using Managed::Cell;

constexpr int ReelCount = 5;
constexpr int RowCount = 3;
/// How far a strip turns in one pass, the reels' and the bonus boards' alike.
constexpr int TweenHeight = 100 * 15 - 280;

enum SymbolId { BlueCoinId = 11, RedCoinId = 12, GreenCoinId = 13, CoinId = 14 };

/// The three colours of coin, each with its cracker and its bonus.
enum class Colour { Green, Blue, Red };
constexpr std::array colours{Colour::Green, Colour::Blue, Colour::Red};

inline bool IsBonusCoin(int symbolId) { return symbolId >= BlueCoinId && symbolId <= GreenCoinId; }
std::optional<Colour> ColourOfCoin(int symbolId);
std::optional<Colour> ColourNamed(std::string_view name);
std::string_view NameOf(Colour colour);

/// An amount as the game writes it at rest: every decimal it has, and no more.
inline std::string PlainAmount(double amount) { return FormatNumber(amount); }

/// [row, column]; any other shape is no cell.
std::optional<Cell> CellOf(const std::vector<int>& position);

struct WinningCombination {
    std::vector<std::vector<int>> positions;
};
RECORD(WinningCombination, positions)

struct BonusSymbolsInMatrix {
    std::vector<int> position;
    std::string name;
    double value = 0;
};
RECORD(BonusSymbolsInMatrix, position, name, value)

struct BonusSymbol {
    std::vector<int> position;
    double value = 0;
    double numAdded = 0;
    bool added = false;
    std::optional<std::string> jackpotType;
};
RECORD(BonusSymbol, position, value, numAdded, added, jackpotType)

struct BonusReel {
    std::optional<std::vector<std::vector<std::string>>> reels;
    std::vector<BonusSymbol> bonusSymbols;
    int reselectSpinsRemaining = 0;
};
RECORD(BonusReel, reels, bonusSymbols, reselectSpinsRemaining)

struct DoubleReel {
    BonusReel topReel;
    BonusReel bottomReel;
};
RECORD(DoubleReel, topReel, bottomReel)

struct BonusFlags {
    bool ultraSpins = false;
    bool doubleReel = false;
    bool extraSpins = false;

    bool Has(Colour colour) const;
};
RECORD(BonusFlags, ultraSpins, doubleReel, extraSpins)

struct BonusGame {
    bool isActive = false;
    int reselectSpinsRemaining = 0;
    BonusFlags features;
    std::vector<BonusSymbol> bonusSymbols;
    DoubleReel doubleReel;
};
RECORD(BonusGame, isActive, reselectSpinsRemaining, features, bonusSymbols, doubleReel)

struct Payload {
    std::optional<double> balance;
    double win = 0;
    double totalWin = 0;
    std::vector<std::vector<std::string>> reels;
    std::vector<WinningCombination> winningCombinations;
    std::vector<BonusSymbolsInMatrix> bonusSymbolsInMatrix;
    BonusGame bonusGame;
};
RECORD(Payload, balance, win, totalWin, reels, winningCombinations, bonusSymbolsInMatrix, bonusGame)

struct JackpotMultipliers {
    std::vector<double> MINI, MINOR, MAJOR, GRAND;
};
RECORD(JackpotMultipliers, MINI, MINOR, MAJOR, GRAND)

/// A coin of this spin's reels, for the rockets and the crackers.
struct BonusSymbolData {
    Cell cell;
    Colour colour = Colour::Green;
    double value = 0;
};

} // namespace Platform::Games::SL_QEJU
