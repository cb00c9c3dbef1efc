#include "PathCalculator.h"

namespace Platform::Games::OT_DRUMY {
namespace {

constexpr float pegClearance = 0.33f;
constexpr float rowOffset = 0.4f * Pyramid::rowStep;
constexpr float randomSpread = 0.3f;
constexpr float targetApproach = 0.3f;

float Jitter(float share) { return Random::Range(-share * randomSpread, share * randomSpread); }

/// Near the middle of the gap that `x` lies in, or beside the row when it lies outside.
float FindNearestGap(float firstPeg, float lastPeg, float x) {
    if (x < firstPeg) return firstPeg - pegClearance;
    if (x > lastPeg) return lastPeg + pegClearance;
    const float middle = firstPeg + std::floor(x - firstPeg) + 0.5f;
    return middle + std::clamp(2 * (x - middle), -0.7f, 0.7f) * 0.3f;
}

Vec2 FindSafeWaypoint(int row, float x) {
    const Vec2 first = Pyramid::Peg(row, 0);
    const float last = -first.x;
    const auto nearestPeg = [&] { return std::clamp(first.x + std::round(x - first.x), first.x, last); };
    if (std::abs(x - nearestPeg()) < pegClearance) x = FindNearestGap(first.x, last, x);
    x += Jitter(0.2f);
    if (const float peg = nearestPeg(); std::abs(x - peg) < 0.8f * pegClearance)
        x = peg + std::copysign(pegClearance, x - peg);
    return {x, first.y - rowOffset};
}

} // namespace

std::vector<Vec2> CalculatePath(const Pyramid& pyramid, int catcher) {
    const Vec2 start = Pyramid::start + Vec2(Jitter(0.8f), 0);
    const Vec2 target = pyramid.Catcher(catcher);
    std::vector<Vec2> path{start};
    for (int row = 0; row < pyramid.rows; ++row) {
        const float base = Lerp(start.x, target.x, float(row + 1) / float(pyramid.rows + 1));
        const float jitter = Jitter(1.2f);
        const float wobble = randomSpread * std::sin(0.8f * float(row) + 6.28f * Random::Value()) * 0.5f;
        // A ball moves half a gap with each row, so it must not stray further than the remaining rows can make up.
        const float reach = 0.5f * float(pyramid.rows - 1 - row) + 0.1f;
        path.push_back(FindSafeWaypoint(row, std::clamp(base + jitter + wobble, target.x - reach, target.x + reach)));
    }
    path.push_back(target + Vec2(Jitter(0.2f), targetApproach));
    path.push_back(target);
    return path;
}

} // namespace Platform::Games::OT_DRUMY
