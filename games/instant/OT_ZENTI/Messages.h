/*
 * Defines the game's messages: GameData comes with the init, SpinRequest carries a BetData to the
 * server, and Payload brings the outcome back. A field added to a struct has to be added to its
 * RECORD line too.
 */
#pragma once

#include "kit/arcade/Messages.h"

namespace Platform::Games::OT_ZENTI {

using namespace Kit;
using namespace Kit::Arcade;

struct GameData {
    std::vector<double> bets;
    /// A fraction of 1.
    double houseEdge = 0;
    /// The targets on offer.
    std::vector<double> multipliers;
};
RECORD(GameData, bets, houseEdge, multipliers)

struct Payload {
    double winAmount = 0;
    double crashPoint = 0;
};
RECORD(Payload, winAmount, crashPoint)

struct BetData {
    // A place in GameData::bets, not an amount.
    int betIndex = 0;
    int spins = 1;
    double providedMultiplier = 0;
};
RECORD(BetData, betIndex, spins, providedMultiplier)

struct SpinRequest {
    BetData payload;
    std::string type = "SPIN";
};
RECORD(SpinRequest, payload, type)

} // namespace Platform::Games::OT_ZENTI
