#pragma once

#include "kit/slot_controller/Records.h"

namespace Platform::Games::SL_GAVO {

using namespace Kit;
using namespace Kit::Controller;

inline constexpr int blankId = 0;
/// The ids between the blank and this one are the symbols of the first three reels.
inline constexpr int firstMultiplierId = 8;

struct AnyPayouts {
    double anyBars = 0;
    double anyMixed = 0;
    double anySevens = 0;
    double oneStarSeven = 0;
    double twoStarSevens = 0;
};
RECORD(AnyPayouts, anyBars, anyMixed, anySevens, oneStarSeven, twoStarSevens)

struct Features {
    AnyPayouts anyPayouts;
};
RECORD(Features, anyPayouts)

struct Payload {
    double currentWinning = 0;
};
RECORD(Payload, currentWinning)

struct TopPlayer {
    std::string id;
    std::string name;
    double score = 0;
};

/// A tournament as it stands; times are milliseconds since the epoch. The server sends one with each message, which
/// the game does not read: the tournament panel fills one of its own.
struct Tournament {
    std::string tournamentId;
    bool isActive = false;
    std::int64_t startTime = 0, currentTime = 0, endTime = 0, serverTime = 0;
    int durationSeconds = 0;
    double startPool = 0;
    double targetPool = 0;
    std::vector<TopPlayer> topPlayers;
    int playerRank = 0;
    double playerScore = 0;
    double playerWinAmount = 0;
};

} // namespace Platform::Games::SL_GAVO
