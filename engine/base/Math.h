/*
 * Small geometry, interpolation and angle helpers on top of glm, free of shared state. The
 * periodic helpers build on one another: folding into a range gives both the back-and-forth motion
 * and the shortest turn.
 */
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

// Everywhere in the engine x points right, y points up, and angles are degrees, counter-clockwise.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Mat4 = glm::mat4;

struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // All edges count as inside, so a point on a border shared by two rectangles is in both.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    // Rectangles that do not overlap give a max below min, so test IsEmpty before using the size.
    // Ones that merely touch count as empty too.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Not clamped: `t` outside 0..1 overshoots.
template <class T> constexpr T Lerp(const T& from, const T& to, float t) { return from + (to - from) * t; }

// Also works downwards: 4 between 10 and 0 gives 0.6. Equal ends give 0 instead of a division by
// zero.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

// Stops at `to` instead of passing it, provided that `maxStep` is not negative.
constexpr float MoveTowards(float from, float to, float maxStep) {
    return from < to ? std::min(from + maxStep, to) : std::max(from - maxStep, to);
}

/// Folds `value` into 0..length, also when it is negative.
inline float Wrap(float value, float length) { return value - std::floor(value / length) * length; }
// The remainder takes the sign of `value`, hence the second fold: -1 in a length of 5 gives -1 + 5
// = 4.
constexpr int Wrap(int value, int length) { return length > 0 ? (value % length + length) % length : 0; }

// Runs up to `length` and back with a period of twice that: 4 in a length of 3 gives 3 - |4 - 3| =
// 2.
inline float PingPong(float value, float length) { return length - std::abs(Wrap(value, length * 2) - length); }

/// The shortest turn from one angle to another, in -180..180.
inline float DeltaAngle(float from, float to) {
    const float turn = Wrap(to - from, 360.0f);
    // From 10 to 350 the turn of 340 becomes -20; an exact half turn stays 180.
    return turn > 180 ? turn - 360 : turn;
}

inline Vec2 Rotated(Vec2 vector, float degrees) {
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

// The tolerance grows with the larger value, about 0.001 at 1000, and near zero only the tiny
// floor remains, so 0 and 1e-9 differ.
inline bool Approximately(float a, float b) {
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-12f);
}

} // namespace Engine
