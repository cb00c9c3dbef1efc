#include "engine/render/Stroke.h"

#include "engine/render/MeshBuilder.h"

namespace Engine {
namespace {

Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

/// A point of the line, with the segments that come in and go out. At an end both are the same segment.
struct Joint {
    Joint(const StrokePoint& point, Vec2 incoming, Vec2 outgoing, float margin)
        : point(point), in(glm::normalize(incoming)), out(glm::normalize(outgoing)), reach(point.width / 2 + margin),
          room(std::min(glm::length(incoming), glm::length(outgoing))),
          innerSide(glm::dot(LeftOf(in), out) > 0 ? 1 : -1),
          halfTurnCosine(std::sqrt(std::max((1 + glm::dot(in, out)) / 2, 0.0f))) {}

    bool IsGentle() const { return halfTurnCosine > 0.98f; }

    StrokeVertex Vertex(Vec2 offset, float across, float beyond = 0) const {
        return {point.position + offset, across, beyond, point.width / 2, point.color};
    }

    /// Where the outline of the segment running in `direction` ends, on its left (1) or right (-1).
    StrokeVertex Outline(Vec2 direction, float side) const {
        const bool doublesBack = halfTurnCosine < 0.05f;
        if (doublesBack || (side != innerSide && !IsGentle())) return Vertex(LeftOf(direction) * side * reach, reach);
        const float length = std::min(reach / halfTurnCosine, std::hypot(reach, room));
        return Vertex(LeftOf(glm::normalize(in + out)) * side * length, length * halfTurnCosine);
    }

    const StrokePoint& point;
    Vec2 in, out;
    float reach;
    /// How far along its segments a mitre may go.
    float room;
    float innerSide;
    float halfTurnCosine;
};

/// Rounds off the wedge between two unit directions at most a quarter turn apart.
void AddWedge(MeshBuilder& mesh, const Joint& joint, Vec2 from, Vec2 to, float softness) {
    const auto at = [&](Vec2 offset) {
        return joint.Vertex(offset * joint.reach, offset.y * joint.reach, offset.x * joint.reach);
    };
    mesh.AddStroke({at({0, 0}), at(from), at((from + to) / (1 + glm::dot(from, to))), at(to)}, softness);
}

/// Rounds off from one side's direction, through the tip's, to the other's.
void AddRounding(MeshBuilder& mesh, const Joint& joint, Vec2 from, Vec2 tip, Vec2 to, float softness) {
    AddWedge(mesh, joint, from, tip, softness);
    AddWedge(mesh, joint, tip, to, softness);
}

} // namespace

void DrawStroke(MeshBuilder& mesh, std::span<const StrokePoint> points, const StrokeStyle& style) {
    const int count = int(points.size());
    if (count < 2) return;
    const bool closed = style.closed && count > 2;
    const int segments = closed ? count : count - 1;
    const float margin = style.softness + mesh.PixelSize();
    const auto segment = [&](int index) {
        index = closed ? Wrap(index, count) : std::clamp(index, 0, segments - 1);
        return points[(index + 1) % count].position - points[index].position;
    };
    const auto jointAt = [&](int index) {
        return Joint(points[index % count], segment(index - 1), segment(index), margin);
    };

    for (int i = 0; i < segments; ++i) {
        const Joint from = jointAt(i);
        const Joint to = jointAt(i + 1);
        for (const float side : {1.0f, -1.0f})
            mesh.AddStroke(
                {from.Vertex({0, 0}, 0), to.Vertex({0, 0}, 0), to.Outline(to.in, side), from.Outline(from.out, side)},
                style.softness);
        if (!to.IsGentle())
            AddRounding(mesh, to, LeftOf(to.in) * -to.innerSide, glm::normalize(to.in - to.out),
                        LeftOf(to.out) * -to.innerSide, style.softness);
    }
    if (closed || style.cap == LineCap::Butt) return;
    const Joint first = jointAt(0);
    const Joint last = jointAt(count - 1);
    AddRounding(mesh, first, LeftOf(first.out), -first.out, -LeftOf(first.out), style.softness);
    AddRounding(mesh, last, LeftOf(last.in), last.in, -LeftOf(last.in), style.softness);
}

} // namespace Engine
