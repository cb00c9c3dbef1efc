#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace Engine {

/// One colour (a `Color` converts to it), or two blended across a box.
struct Gradient {
    enum class Kind { Solid, Linear, Radial };

    constexpr Gradient(Color color = Color::White) : from(color), to(color) {}
    /// `degrees` is the direction from the first colour to the second: 0 runs to the right.
    static constexpr Gradient Linear(Color from, Color to, float degrees) { return {Kind::Linear, from, to, degrees}; }
    static constexpr Gradient Vertical(Color top, Color bottom) { return Linear(top, bottom, -90); }
    static constexpr Gradient Horizontal(Color left, Color right) { return Linear(left, right, 0); }
    /// The outer colour is reached at the middle of the box's sides.
    static constexpr Gradient Radial(Color centre, Color outer) { return {Kind::Radial, centre, outer, 0}; }

    bool IsClear() const { return from.a <= 0 && to.a <= 0; }
    bool operator==(const Gradient&) const = default;

    Kind kind = Kind::Solid;
    Color from;
    Color to;
    float degrees = 0;

private:
    constexpr Gradient(Kind kind, Color from, Color to, float degrees)
        : kind(kind), from(from), to(to), degrees(degrees) {}
};

/// Which corners of a box are rounded.
enum class Corners : unsigned char {
    BottomLeft = 1,
    BottomRight = 2,
    TopLeft = 4,
    TopRight = 8,
    Bottom = 3,
    Top = 12,
    Left = 5,
    Right = 10,
    All = 15,
};

/// A soft copy of a shape around it: dark and offset it is a shadow, bright it is a glow. It is not drawn under the
/// shape, so a translucent panel stays clean.
struct Shadow {
    Color color = Color::Clear;
    /// How far it reaches beyond the edge.
    float blur = 16;
    Vec2 offset{0, 0};
    float spread = 0;

    bool operator==(const Shadow&) const = default;
};

/// A panel, pill or disc that needs no picture and is crisp at any scale:
/// `Shape{.radius = 24, .fill = Gradient::Vertical(a, b), .borderWidth = 3, .border = gold, .shadow = {glow, 20}}`.
struct Shape {
    /// A radius that makes a pill of any box, and a circle of a square.
    static constexpr float round = 1e6f;

    float radius = 0;
    Gradient fill = {};
    /// The border lies inside the box.
    float borderWidth = 0;
    Gradient border = {};
    Shadow shadow = {};
    Corners corners = Corners::All;
    /// Fades the edge out over this distance to either side of it.
    float softness = 0;

    bool operator==(const Shape&) const = default;
};

} // namespace Engine
