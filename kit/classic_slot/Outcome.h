#pragma once

#include "kit/reels/ReelView.h"

namespace Kit::Classic {

enum class GameState { Initializing, Idle, Spinning, Stopping, ShowingWin, FreeSpinMode };
enum class SpinSpeed { Normal, Turbo, QuickSpin };

/// What the round needs of a converted result. A game keeps what more its results carry.
struct Outcome {
    /// A list for each reel, top row first.
    Matrix matrix;
    double winAmount = 0;
    double grandTotalWin = 0;
    /// The balance after the spin: the server's, or the one before it plus the win.
    double balance = 0;
    std::vector<WinLine> winLines;
    bool isRoundOver = false;
};

/// Amounts as "0.###": at most three decimals, without trailing zeros or grouping.
inline std::string PlainAmount(double amount) { return FormatNumber(amount, "0.###"); }

} // namespace Kit::Classic
