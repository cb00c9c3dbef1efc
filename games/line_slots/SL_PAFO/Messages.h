#pragma once

#include "kit/line_slot/Cabinet.h"

namespace Platform::Games::SL_PAFO {

using namespace Kit;
using LineSlot::AudioController;
using LineSlot::Cabinet;
using LineSlot::Cell;

/// The moon garden's symbols as the server numbers them. The pearl carries a prize, the lotus stays for spins, the
/// moon mystery turns into another symbol, and the three jade jackpots are drawn at double size.
enum SymbolId {
    seven = 0,
    wild = 9,
    pearl = 10,
    lotus = 11,
    moonMystery = 12,
    moon = 13,
    mini = 14,
    minor = 15,
    major = 16,
    symbolCount = 17
};

inline constexpr int boardRows = 4, boardReels = 4;
inline bool IsJackpotSymbol(int id) { return id >= mini && id <= major; }

/// The multiples of the bet that the jackpots and an all-wild board pay.
struct InitFeatures {
    int miniMultiplier = 0;
    int minorMultiplier = 0;
    int majorMultiplier = 0;
    int grandMultiplier = 0;
    int moonMultiplier = 0;
    double allWildMultiplier = 0;
};
RECORD(InitFeatures, miniMultiplier, minorMultiplier, majorMultiplier, grandMultiplier, moonMultiplier,
       allWildMultiplier)

/// A symbol that stays on the board: for `value` more spins in the base game, or for the run in free spins.
struct StickyBonusValue {
    std::vector<int> position;
    int prizeValue = 0;
    int value = 0;
    int symbol = 0;
};
RECORD(StickyBonusValue, position, prizeValue, value, symbol)

struct BonusSymbolValue {
    std::vector<int> position;
    int prizeValue = 0;
    std::string symbol;
};
RECORD(BonusSymbolValue, position, prizeValue, symbol)

struct MysteryDatum {
    std::string id;
    std::vector<int> position;
    int prizeValue = 0;
    std::string symbol;
};
RECORD(MysteryDatum, id, position, prizeValue, symbol)

struct ResultBonus {
    std::vector<BonusSymbolValue> bonusSymbolValue;
    std::vector<MysteryDatum> mysteryData;
    bool isGrandPrize = false;
    bool isMoonJackpot = false;
    bool isMoonMystery = false;
};
RECORD(ResultBonus, bonusSymbolValue, mysteryData, isGrandPrize, isMoonJackpot, isMoonMystery)

struct FreeSpin {
    bool useFreeSpin = false;
    int freeSpinCount = 0;
    bool freeSpinsAdded = false;
};
RECORD(FreeSpin, useFreeSpin, freeSpinCount, freeSpinsAdded)

struct ResultFeatures {
    ResultBonus bonus;
    std::vector<std::string> winningSymbols;
    bool isAllWild = false;
    bool isStickyBonus = false;
    std::vector<StickyBonusValue> stickyBonusValue;
    FreeSpin freeSpin;
};
RECORD(ResultFeatures, bonus, winningSymbols, isAllWild, isStickyBonus, stickyBonusValue, freeSpin)

/// A result as the board reads it, checked: every place on the board, every id known.
struct MoonResult {
    LineSlot::SymbolGrid matrix;
    /// Empty when the server sent no rows.
    LineSlot::SymbolGrid bonusMatrix;
    double currentWinning = 0;
    std::vector<Cell> winning;
    ResultFeatures features;
};

/// The place of a record, row then column, checked against the board.
Cell PlaceOf(const std::vector<int>& position);
/// A symbol id sent as a decimal text; anything else reads as 0.
std::optional<int> ReadId(std::string_view text);
MoonResult ReadMoonResult(const Json& message);

} // namespace Platform::Games::SL_PAFO
