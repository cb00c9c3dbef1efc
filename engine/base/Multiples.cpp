/*
 * Divides an amount by a unit and snaps the quotient to a nearby decimal, so that comparisons with
 * a multiple are not upset by binary error.
 */
#include "engine/base/Multiples.h"

#include <cmath>

namespace Engine {

double MultipleOf(double amount, double unit) {
    // Written as a negation so that NaN is turned away too.
    if (!(unit > 0)) return 0;
    const double quotient = amount / unit;
    const double millionths = std::round(quotient * 1e6) / 1e6;
    return std::abs(quotient - millionths) <= 1e-9 * std::abs(millionths) ? millionths : quotient;
}

bool ReachesMultiple(double amount, double times, double unit) { return unit > 0 && MultipleOf(amount, unit) >= times; }

bool ExceedsMultiple(double amount, double times, double unit) { return unit > 0 && MultipleOf(amount, unit) > times; }

} // namespace Engine
