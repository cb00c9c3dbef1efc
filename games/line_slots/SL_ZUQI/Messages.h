#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/line_slot/Records.h"
#include "kit/line_slot/SymbolCell.h"

namespace Platform::Games::SL_ZUQI {

using namespace Kit;
using namespace Kit::LineSlot;

/// Of the paytable: a symbol's pays, in total bets; the largest one shows.
struct PaySymbol {
    int id = 0;
    std::vector<std::optional<double>> multiplier;
};
RECORD(PaySymbol, id, multiplier)

/// What the init says beside the template's: the number of lines that the total bet counts.
struct ZuqiGameData {
    int totalLines = 0;
};
RECORD(ZuqiGameData, totalLines)

struct SpinPayload {
    double winAmount = 0;
    /// Of each won line only the number of its positions counts: the columns from the left that it covers.
    std::vector<Win> wins;
    int freeSpinsRemaining = 0;
    bool isFreeSpinActive = false;
    /// The run's total so far, which stands for the win through free spins.
    double totalFreeSpinWin = 0;
};
RECORD(SpinPayload, winAmount, wins, freeSpinsRemaining, isFreeSpinActive, totalFreeSpinWin)

/// The trigger of free spins, with the spins awarded; a jackpot above 0 lights every cell.
struct SpinFeatures {
    FreeSpins freeSpin;
    Jackpot jackpot;
};
RECORD(SpinFeatures, freeSpin, jackpot)

/// The symbol ids of the matrix's texts.
enum SymbolId { blank = 0, singleBar, doubleBar, tripleBar, bell, redSeven, wild2, wild3, wild5, wild10, scatter };
constexpr int symbolCount = 11;
constexpr bool IsWild(int id) { return id >= wild2 && id <= wild10; }

inline std::string Money(double amount) { return FormatNumber(amount, "F3"); }

} // namespace Platform::Games::SL_ZUQI
