#include "engine/tween/Ease.h"

#include "engine/base/Math.h"

#include <numbers>

namespace Engine {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

/// In the order of `Ease`, where each comes as in, out and in-out.
enum class Family { Quad, Cubic, Quart, Quint, Sine, Expo, Back, Elastic, Bounce, Circ };

float BounceOut(float t) {
    const auto arc = [t](float middle, float top) { return 7.5625f * (t - middle) * (t - middle) + top; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

/// With `isTail`, the end of an out ease turned about, which above an amplitude of 1 is not the in ease.
float ElasticIn(float t, Elastic elastic, bool isTail) {
    const float period = elastic.period > 0 ? elastic.period : Elastic{}.period;
    const float decay = std::exp2(10 * (t - 1));
    // Up to an amplitude of 1 the swing starts a quarter period in, where the sine is a cosine.
    if (elastic.amplitude <= 1) return decay * std::cos((t - 1) * 2 * pi / period);
    // Further out, an in ease starts its swing less than a quarter period in, and an out ease ends it as much later.
    const float start = period / (2 * pi) * std::asin(1 / elastic.amplitude);
    if (isTail) return elastic.amplitude * decay * std::sin((t - 1 + start) * 2 * pi / period);
    return -elastic.amplitude * decay * std::sin((t - 1 - start) * 2 * pi / period);
}

float In(Family family, float t, float overshoot, Elastic elastic, bool isTail = false) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (family) {
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Sine: return 1 - std::cos(t * pi / 2);
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Elastic: return ElasticIn(t, elastic, isTail);
    case Family::Bounce: return 1 - BounceOut(1 - t);
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    }
    return t;
}

} // namespace

float Eased(Ease ease, float t, float strength, Elastic elastic) {
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Flash) return PingPong(t * (strength == defaultOvershoot ? 1 : strength), 1);
    if (ease == Ease::SmoothStep) return SmoothStep(0, 1, t);
    const int index = int(ease) - int(Ease::InQuad);
    const auto family = Family(index / 3);
    if (index % 3 == 0) return In(family, t, strength, elastic);
    if (index % 3 == 1) return 1 - In(family, 1 - t, strength, elastic, true);
    // Each half covers half the way, so it needs more overshoot to swing as far.
    const float overshoot = strength * 1.525f;
    return t < 0.5f ? In(family, t * 2, overshoot, elastic) / 2
                    : 1 - In(family, 2 - t * 2, overshoot, elastic, true) / 2;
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
