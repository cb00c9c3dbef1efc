/*
 * Shares the prizes out over the wedges and describes a spin as a function of time alone, so the
 * frame rate has no say in where the wheel stops.
 */
#include "core/launch/minigames/wheel/WheelMath.h"

#include "engine/base/Format.h"

namespace Platform::Core {

using Engine::RoundHalfEven;

std::vector<Wedge> BuildWedges(const std::vector<double>& coins) {
    std::vector<Wedge> wedges(segmentCount);
    // Wraps one turn either way: -1 is wedge 11 and 12 is wedge 0.
    const auto at = [&](int index) -> Wedge& { return wedges[std::size_t((index + segmentCount) % segmentCount)]; };
    const int used = std::min(int(coins.size()), segmentCount);
    for (int k = 0; k < used; ++k)
        at(int(RoundHalfEven(float(segmentCount * k) / float(used)))) = {coins[std::size_t(k)], true};

    // The first prize always lands on wedge 0, so both searches end. Five prizes go to wedges 0,
    // 2, 5, 7 and 10; wedges 3 and 4 then both show the average of 2 and 5.
    const auto nearestPrize = [&](int index, int step) {
        while (!at(index).isReal) index += step;
        return at(index).value;
    };
    for (int index = 0; index < segmentCount; ++index)
        if (!at(index).isReal)
            at(index).value = RoundHalfEven((nearestPrize(index, -1) + nearestPrize(index, 1)) / 2, 2);
    return wedges;
}

WheelSpin::WheelSpin(float from, int wedge, float offCentre) {
    constexpr float ramps = maxSpeed * (accelTime + decelTime) / 2;
    // Whole turns are added until the ramps, 1710 degrees, and the shortest cruise, 720, fit.
    // Wedge 0 from rest at 0 gives 2520 degrees and a cruise of 0.9 seconds.
    total = std::fmod(from + segmentAngle * (offCentre - float(wedge)), 360.0f);
    while (total < maxSpeed * minCruiseTime + ramps) total += 360;
    cruiseTime = (total - ramps) / maxSpeed;
}

float WheelSpin::AngleAt(float seconds) const {
    // The integral of a smooth step in speed.
    const auto ramp = [](float u) { return u * u * u * (1 - u / 2); };
    if (seconds < accelTime) return maxSpeed * accelTime * ramp(seconds / accelTime);
    if (seconds < accelTime + cruiseTime) return maxSpeed * (seconds - accelTime / 2);
    // The slowing down is the ramp counted back from the end, so it meets `total` without a jump.
    if (seconds < Duration()) return total - maxSpeed * decelTime * ramp((Duration() - seconds) / decelTime);
    return total;
}

} // namespace Platform::Core
