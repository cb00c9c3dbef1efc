#pragma once

#include "kit/line_slot/Records.h"

namespace Platform::Games::SL_JOXU {

using namespace Kit;

/// A winning line: its index into the init's lines, and as many positions as it has symbols from the first reel.
using LineSlot::LineWin;

struct ScatterWin {
    bool enabled = false;
    double amount = 0;
};
RECORD(ScatterWin, enabled, amount)

/// The bin that the player picks: its credit, and the multiplier applied to every credit.
struct SelectedBonus {
    int multiplier = 0;
    double credit = 0;
};
RECORD(SelectedBonus, multiplier, credit)

/// The trash-for-cash bonus, decided with the spin.
struct TrashBonus {
    bool enabled = false;
    double amount = 0;
    SelectedBonus selectedBonus;
    /// Shown in order on the bins that were not picked.
    std::vector<double> creditBonus;
};
RECORD(TrashBonus, enabled, amount, selectedBonus, creditBonus)

struct FreeSpinAward {
    bool isFreeSpin = false;
    /// All that are left to play from now on.
    int count = 0;
};
RECORD(FreeSpinAward, isFreeSpin, count)

struct Features {
    ScatterWin scatter;
    TrashBonus bonus;
    FreeSpinAward freeSpin;
    /// The spin's whole win: lines, scatter and bonus.
    double totalWinAmount = 0;
};
RECORD(Features, scatter, bonus, freeSpin, totalWinAmount)

/// What the bins show of a bonus: the credits of the bins not picked and the multiplier of the picked one.
struct BonusData {
    std::vector<double> shuffledBonusValues;
    int selectedBonusMultiplier = 0;
};

} // namespace Platform::Games::SL_JOXU
