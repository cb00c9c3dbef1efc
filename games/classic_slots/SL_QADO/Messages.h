/*
 * Describes the server's messages for this game as records on top of the common three-reel ones.
 * The init carries a payout for each combination. A spin's payload carries its winning lines and,
 * when one is triggered, the whole respin, so no second request is needed for it.
 */
#pragma once

#include "kit/slot_client/ThreeReelRecords.h"

namespace Platform::Games::SL_QADO {

using namespace Kit;

// A payout comes wrapped in an object of its own. Its default of 0 counts as left out, and the
// rules page then shows the usual value.
struct ScorchPodFeaturePayout {
    double payout = 0;
};
RECORD(ScorchPodFeaturePayout, payout)

/// What the combinations pay, as multiples of the bet.
struct ServerFeatures : Slot::ThreeReel::ServerFeatures {
    ScorchPodFeaturePayout GreenRedChilli, GreenOrangeChilli, GreenYellowChilli, AllGreenChilli;
    ScorchPodFeaturePayout AllRedSeven, AllBlueSeven, mixedSevens;
    ScorchPodFeaturePayout AllTripleBars, AllDoubleBars, anyBarsSeven, mixedbarsAndSevens;
};
DERIVED_RECORD(ServerFeatures, Slot::ThreeReel::ServerFeatures, GreenRedChilli, GreenOrangeChilli, GreenYellowChilli,
               AllGreenChilli, AllRedSeven, AllBlueSeven, mixedSevens, AllTripleBars, AllDoubleBars, anyBarsSeven,
               mixedbarsAndSevens)
RECORD_KEY(ServerFeatures, mixedbarsAndSevens, "mixedbars&sevens")

using InitData = Slot::ThreeReel::InitData<ServerFeatures>;

/// The symbol is a text, and the line's total counts before its payout.
struct ServerWinLine : Slot::ThreeReel::ServerLine {
    // A text that is no number gives 0, which is also the id of a real symbol.
    int Symbol() const { return ParseInt(symbolId).value_or(0); }
    // The first positive amount counts: a totalWin of 0 with a payout of 20 gives 20.
    double Win() const { return Slot::FirstPositive({totalWin, payout, winAmount}); }

    std::string symbolId;
    double totalWin = 0;
};
DERIVED_RECORD(ServerWinLine, Slot::ThreeReel::ServerLine, symbolId, totalWin)

struct ServerPayload : Slot::ThreeReel::ServerPayload {
    // Read from the key "lineWins", while respinLineWins keeps its own name as the key.
    std::vector<ServerWinLine> winningLines;
    bool respinTriggered = false;
    // Left out is not the same as empty: only a missing matrix falls back to the landed one.
    std::optional<Slot::ServerMatrix> respinMatrix;
    double respinWinAmount = 0;
    std::vector<ServerWinLine> respinLineWins;
};
DERIVED_RECORD(ServerPayload, Slot::ThreeReel::ServerPayload, winningLines, respinTriggered, respinMatrix,
               respinWinAmount, respinLineWins)
RECORD_KEY(ServerPayload, winningLines, "lineWins")

using ServerSpinResponse = Slot::ThreeReel::ServerSpinResponse<ServerPayload>;

} // namespace Platform::Games::SL_QADO
