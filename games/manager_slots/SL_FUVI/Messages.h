/*
 * Defines the records into which a result message is read. The payload adds to the template's wins
 * a list of explosions, each with the cell that may have set it off and the cells it changed, and
 * a flag for five of a kind.
 */
#pragma once

#include "kit/slot_manager/Records.h"

namespace Platform::Games::SL_FUVI {

using namespace Kit;
using Managed::Cell;

constexpr int SyringeSymbolId = 0;
constexpr int MedKitWildSymbolId = 1;

struct TriggerPosition : Cell {
    int symbolId = 0;
};
DERIVED_RECORD(TriggerPosition, Cell, symbolId)

struct ExplodedPosition : Cell {
    // What the cell shows before the explosion; the result's grid already holds what comes after.
    int originalSymbolId = 0;
};
DERIVED_RECORD(ExplodedPosition, Cell, originalSymbolId)

struct Explosion {
    std::optional<TriggerPosition> triggerPosition;
    std::vector<ExplodedPosition> explodedPositions;
};
RECORD(Explosion, triggerPosition, explodedPositions)

struct WildExplosions {
    bool triggered = false;
    std::vector<Explosion> explosions;
};
RECORD(WildExplosions, triggered, explosions)

struct Payload : Managed::Wins {
    WildExplosions wildExplosions;
    bool fiveOfAKind = false;
};
DERIVED_RECORD(Payload, Managed::Wins, wildExplosions, fiveOfAKind)

} // namespace Platform::Games::SL_FUVI
