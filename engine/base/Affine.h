#pragma once

#include "engine/base/Math.h"

namespace Engine {

/// A flat transform: where the two axes and the origin of a space lie in the space around it.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns, then moves.
    static Affine Of(Vec2 position, float degrees, Vec2 scale = {1, 1}) {
        const Vec2 right = degrees == 0 ? Vec2(1, 0) : Rotated({1, 0}, degrees);
        return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
    }

    Vec2 Direction(Vec2 vector) const { return x * vector.x + y * vector.y; }
    Vec2 Point(Vec2 point) const { return origin + Direction(point); }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), Point(inner.origin)};
    }

    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// The point that `Point` takes there; the determinant must not be zero.
    Vec2 Inverse(Vec2 point) const {
        const Vec2 away = point - origin;
        return Vec2(away.x * y.y - away.y * y.x, away.y * x.x - away.x * x.y) / Determinant();
    }
};

} // namespace Engine
