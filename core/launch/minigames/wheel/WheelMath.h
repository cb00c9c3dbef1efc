#pragma once

// The arithmetic of the wheel. Wedges count clockwise from the top; a wedge is at the top when the wheel's rotation
// equals its angle.

#include <vector>

namespace Platform::Core {

inline constexpr int segmentCount = 12;
inline constexpr float segmentAngle = 360.0f / segmentCount;

struct Wedge {
    double value = 0;
    /// It carries a prize of the tier, and does not merely fill a gap.
    bool isReal = false;
};

/// Spreads the prizes evenly; a wedge between two shows their average. `coins` is not empty.
std::vector<Wedge> BuildWedges(const std::vector<double>& coins);

/// A clockwise spin that speeds up, cruises and slows down without a jolt.
class WheelSpin {
public:
    /// Degrees a second.
    static constexpr float maxSpeed = 900;

    /// From the rotation `from` to the wedge, `offCentre` wedges beside its middle.
    WheelSpin(float from, int wedge, float offCentre);

    float Duration() const { return accelTime + cruiseTime + decelTime; }
    /// The degrees covered.
    float AngleAt(float seconds) const;

private:
    static constexpr float accelTime = 1.2f;
    static constexpr float decelTime = 2.6f;
    static constexpr float minCruiseTime = 0.8f;

    float total;
    float cruiseTime;
};

} // namespace Platform::Core
