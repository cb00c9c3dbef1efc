#pragma once

#include "kit/line_slot/Records.h"

namespace Platform::Games::SL_GOKI {

using namespace Kit;
using namespace Kit::LineSlot;

/// The temple's symbols as the server numbers them: nine to ace, then the blue coin, the scroll card, the jade coin,
/// the gold ingot and the pot of coins, then the dragon wild, whose colour the chosen free-spin option gives, and the
/// lantern of the free spins.
enum SymbolId { nine, ace = 5, pot = 10, wild = 11, lantern = 12 };

/// The options of the free spins, gray, red, orange, purple, blue and yellow; red is the wild of the base game.
inline constexpr int optionCount = 6, standardWild = 1;

/// A free-spin option of the init: its spins and the wild multipliers that the server plays them with. The server
/// gives whole multipliers; one that is not is shown as it reads, since the game only shows them.
struct FreespinOption {
    int count = 0;
    std::vector<double> multiplier;
};
RECORD(FreespinOption, count, multiplier)

/// What the init adds: the options, and the MINOR, MAJOR and GRAND prizes as multiples of the total bet, shown as they
/// read, whole or not.
struct InitFeatures {
    std::vector<FreespinOption> freespinOptions;
    std::vector<double> jackpotMultipliers;
};
RECORD(InitFeatures, freespinOptions, jackpotMultipliers)

struct Flag {
    bool isTriggered = false;
};
RECORD(Flag, isTriggered)

/// What a spin's result adds: the golden reels of the spin, and which feature follows.
struct ResultFeatures {
    std::vector<int> goldenReels;
    Flag freeSpin;
    Flag bonus;
};
RECORD(ResultFeatures, goldenReels, freeSpin, bonus)

/// The answer to a coin: which coin turns, as [row, column], its face, and whether the game is over with its prize.
struct CoinAnswer {
    std::vector<int> selectedIndex;
    std::string jackpotType;
    bool isOver = false;
    double winAmount = 0;
};
RECORD(CoinAnswer, selectedIndex, jackpotType, isOver, winAmount)

} // namespace Platform::Games::SL_GOKI
