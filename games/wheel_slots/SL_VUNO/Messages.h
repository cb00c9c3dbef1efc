#pragma once

#include "kit/slot_client/Records.h"

namespace Platform::Games::SL_VUNO {

using namespace Kit;

/// The fixed shape of the game: five reels of three rows and thirteen symbols, named by their ids.
namespace CloverHoardDefinition {
constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int SymbolCount = 13;
constexpr int UltraWheelValueCount = 21;
constexpr int ScatterWheelValueCount = 8;
} // namespace CloverHoardDefinition

namespace CloverHoardSymbolIds {
constexpr int Wild = 9;
constexpr int ScatterWheel = 10;
constexpr int UltraWheel = 11;
constexpr int JadeShrine = 12;
/// Null for an id outside the table.
const char* GetName(int id);
} // namespace CloverHoardSymbolIds

struct CloverHoardSymbolInfo {
    int id = 0;
    std::string name, group, description;
    double payout3x = 0, payout4x = 0, payout5x = 0;
    /// For five, four and three of a kind, when the payouts are all 0.
    std::vector<double> multipliers;
};

struct ScatterWheelAwardTable {
    int wheelId = 0;
    std::vector<int> awards;
};

/// What the game keeps of its init beside the template's configuration.
struct CloverHoardGameConfig {
    Slot::GameConfig base;
    double betMultiplier = 30;
    bool isSpecial = false;
    std::vector<CloverHoardSymbolInfo> symbols;
    std::vector<int> wildMultipliers = {2, 3, 4, 5};
    int scatterWheelCount = 0;
    std::vector<ScatterWheelAwardTable> scatterWheels;
    /// Green, blue and red, as the init gives them; a wheel takes a table only when it is whole (21 values).
    std::array<std::vector<int>, 3> ultraAwards;
    /// The init gives the ultra wheels' record at all.
    bool hasUltraWheel = false;
    /// Each wheel's lowest and highest value, as the init gives them.
    std::array<std::vector<int>, 3> ultraRanges;
    /// The highest that the wild multipliers of a win add up to; 0 when the init gives none.
    int wildMaxCumulative = 0;
    int ultraMinTriggerCount = 0;
    int jadeShrineMultiplier = 0;
    double lowAnyPay3x = 0, lowAnyPay4x = 0, lowAnyPay5x = 0;
};

// The bonus records of a result, checked against the init before anything of them shows.

struct ScatterWheelSpin {
    int row = 0, col = 0;
    /// From 0; the table with `wheelId` one higher.
    int wheelIndex = 0;
    int stopIndex = 0;
    double awardValue = 0;
    /// The eight labels of its wheel.
    std::vector<std::string> values;
};

struct ScatterBonus {
    std::vector<ScatterWheelSpin> wheelSpins;
    double totalAward = 0;
};

struct UltraReelResult {
    int reelIndex = 0;
    bool isActive = false;
    int assignedWheelIndex = 0;
};

struct UltraActiveWheel {
    /// 1 green, 2 blue, 3 red.
    int wheelIndex = 0;
    int stopIndex = 0;
    double baseAward = 0, finalAward = 0;
    std::vector<int> awards;
};

struct UltraBonus {
    /// By `reelIndex` - 1.
    std::array<UltraReelResult, 3> reels;
    std::vector<UltraActiveWheel> activeWheels;
    double totalAward = 0;
};

} // namespace Platform::Games::SL_VUNO
