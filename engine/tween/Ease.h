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
    InCirc, OutCirc, InOutCirc,
    /// Goes there and back; its strength is the number of legs.
    Flash,
    /// 3t² - 2t³: level at both ends, as a curve with flat tangents from (0, 0) to (1, 1) is.
    SmoothStep,
};
// clang-format on

inline constexpr float defaultOvershoot = 1.70158f;

/// The swing of the elastic eases. An amplitude of 1 or less swings as 1 does; a greater one swings further.
/// The period is the length of one swing, in the ease's own time of 0..1.
struct Elastic {
    float amplitude = 1;
    float period = 0.3f;
};

/// The progress at `t` in 0..1. `strength` is the overshoot of the back eases and the legs of a flash; `elastic` the
/// swing of the elastic ones.
float Eased(Ease ease, float t, float strength = defaultOvershoot, Elastic elastic = {});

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
