#include "engine/tween/Ease.h"

#include "engine/base/Math.h"

#include <numbers>

namespace Engine {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

/// In the order of `Ease`, where each comes as in, out and in-out.
enum class Family { Quad, Cubic, Quart, Quint, Sine, Expo, Back, Elastic, Bounce };

float BounceOut(float t) {
    const auto arc = [t](float middle, float top) { return 7.5625f * (t - middle) * (t - middle) + top; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

float In(Family family, float t, float overshoot) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (family) {
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Sine: return 1 - std::cos(t * pi / 2);
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / 0.3f);
    case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

} // namespace

float Eased(Ease ease, float t, float strength) {
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Flash) return PingPong(t * (strength == defaultOvershoot ? 1 : strength), 1);
    const int index = int(ease) - int(Ease::InQuad);
    const auto family = Family(index / 3);
    if (index % 3 == 0) return In(family, t, strength);
    if (index % 3 == 1) return 1 - In(family, 1 - t, strength);
    // Each half covers half the way, so it needs more overshoot to swing as far.
    const float overshoot = strength * 1.525f;
    return t < 0.5f ? In(family, t * 2, overshoot) / 2 : 1 - In(family, 2 - t * 2, overshoot) / 2;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& from = next[-1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float bend = t * (1 - t) * span * ((1 - t) * from.outSlope - t * next->inSlope);
    return SmoothStep(from.value, next->value, t) + bend;
}

} // namespace Engine
