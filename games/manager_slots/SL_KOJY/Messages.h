#pragma once

#include "kit/slot_manager/Records.h"

namespace Platform::Games::SL_KOJY {

using namespace Kit;
using Managed::Cell;

constexpr int WildSymbolId = 8;
/// "RIVE'VA ZE": two or more anywhere heat the round up.
constexpr int HeatUpSymbolId = 9;
constexpr int ScatterSymbolId = 10;
constexpr int DialSymbolId = 11;

struct WheelSegment {
    int multiplier = 0;
    bool isPowerUp = false;
};
RECORD(WheelSegment, multiplier, isPowerUp)

/// The faces of the three rings, segment i at face position i.
struct MegaDialConfig {
    std::vector<WheelSegment> inner, middle, outer;
};
RECORD(MegaDialConfig, inner, middle, outer)

struct DialGameData {
    std::optional<MegaDialConfig> megaDial;
};
RECORD(DialGameData, megaDial)

struct DialInit {
    DialGameData gameData;
};
RECORD(DialInit, gameData)

struct Spin {
    /// "inner", "middle" or "outer"; anything else turns the inner one.
    std::string ring;
    int stopIndex = 0;
    int multiplier = 0;
    bool isPowerUp = false;
};
RECORD(Spin, ring, stopIndex, multiplier, isPowerUp)

struct MegaDialBonus {
    bool isTriggered = false;
    std::vector<Spin> spins;
    double totalAwardValue = 0;
};
RECORD(MegaDialBonus, isTriggered, spins, totalAwardValue)

struct Payload {
    double winAmount = 0;
    std::vector<Managed::PositionedLineWin> lineWins;
    double heatEmUpWin = 0;
    int freeSpinsRemaining = 0;
    bool isFreeSpinActive = false;
    bool isFreeSpinsTriggered = false;
    bool isWheelTriggered = false;
    std::optional<MegaDialBonus> megaDialBonus;
    int freeSpinsAdded = 0;
};
RECORD(Payload, winAmount, lineWins, heatEmUpWin, freeSpinsRemaining, isFreeSpinActive, isFreeSpinsTriggered,
       isWheelTriggered, megaDialBonus, freeSpinsAdded)

} // namespace Platform::Games::SL_KOJY
