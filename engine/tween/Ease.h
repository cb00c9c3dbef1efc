#pragma once

#include <vector>

namespace Engine {

// clang-format off
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    /// Goes there and back; its strength is the number of legs.
    Flash,
};
// clang-format on

inline constexpr float defaultOvershoot = 1.70158f;

/// The progress at `t` in 0..1. `strength` is the overshoot of the back eases and the legs of a flash.
float Eased(Ease ease, float t, float strength = defaultOvershoot);

/// A smooth function through key frames, level before the first and after the last.
struct Curve {
    struct Key {
        float time;
        float value;
        float inSlope = 0;
        float outSlope = 0;
    };

    float Evaluate(float time) const;

    /// In order of time.
    std::vector<Key> keys;
};

} // namespace Engine
