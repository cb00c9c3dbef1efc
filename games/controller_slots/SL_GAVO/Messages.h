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

} // namespace Platform::Games::SL_GAVO
