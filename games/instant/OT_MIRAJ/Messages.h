/*
 * Declares the messages that the game and the server exchange: the bets and percentages of an
 * init, a round's result, and the request for a spin.
 */
#pragma once

#include "kit/arcade/Messages.h"

namespace Platform::Games::OT_MIRAJ {

using namespace Kit;
using namespace Kit::Arcade;

struct GameData {
    std::vector<double> bets;
    /// Both in percent.
    double houseEdge = 0, targetRTP = 0;
};
RECORD(GameData, bets, houseEdge, targetRTP)

struct Payload {
    double winAmount = 0;
    /// From 0 to 100.
    double randomValue = 0;
};
RECORD(Payload, winAmount, randomValue)

enum Range { Blue, Purple };

struct BetData {
    // The place in `GameData::bets`, not the amount.
    int betIndex = 0;
    int spins = 1;
    double selectedX = 0;
    // Sent as a number: 0 for blue, 1 for purple.
    int selectedRange = Blue;
};
RECORD(BetData, betIndex, spins, selectedX, selectedRange)

struct SpinRequest {
    BetData payload;
    std::string type = "MIRAJ_SPIN";
};
RECORD(SpinRequest, payload, type)

} // namespace Platform::Games::OT_MIRAJ
