/*
 * Lays out a node's rectangle and turns it into world space. The setters change local values and
 * call Moved, which marks the cached matrix stale here and below; WorldMatrix rebuilds it when
 * next asked, parents first. Positions, bounds and conversions between local and world points are
 * read from that matrix, while WorldScale and WorldRotation are gathered separately up the
 * parents.
 */
#include "engine/scene/Node.h"

#include <glm/ext/matrix_transform.hpp>

namespace Engine {

// A node is never fresh under a stale parent, so a stale one has no fresh descendant to tell.
void Node::Moved() {
    // An already stale node ends the walk, so many changes between two reads cost one descent.
    if (std::exchange(worldIsStale, true)) return;
    for (const auto& child : children) child->Moved();
}

void Node::SetPlace(const Place& place) {
    anchor = place.anchor;
    position = place.at;
    sizeDelta = place.size;
    Moved();
}

void Node::SetAnchor(const Anchor& newAnchor) {
    anchor = newAnchor;
    Moved();
}

void Node::SetPivot(Vec2 pivot) {
    // Setting an equal value keeps the matrix, here and in the setters below.
    if (std::exchange(anchor.pivot, pivot) != pivot) Moved();
}
void Node::SetPosition(Vec2 newPosition) {
    if (std::exchange(position, newPosition) != newPosition) Moved();
}
void Node::SetSizeDelta(Vec2 delta) {
    if (std::exchange(sizeDelta, delta) != delta) Moved();
}
void Node::SetLookScale(float factor) {
    if (std::exchange(lookScale, factor) != factor) Moved();
}

void Node::SetScale(Vec2 newScale) {
    if (std::exchange(scale, newScale) != newScale) Moved();
}
void Node::SetRotation(float degrees) {
    if (std::exchange(rotation, degrees) != degrees) Moved();
}
void Node::SetTilt(Vec2 degrees) {
    if (std::exchange(tilt, degrees) != degrees) Moved();
}
void Node::SetDepth(float newDepth) {
    if (std::exchange(depth, newDepth) != newDepth) Moved();
}

// The point that position is measured from, relative to the parent's pivot. The node's pivot picks
// a spot between the two anchor corners. In a 200 by 100 parent with its pivot at the centre, both
// corners at (1, 0.5) give (0.5, 0) of the size, so (100, 0).
Vec2 Node::AnchorPoint() const {
    if (!parent) return {0, 0};
    return (glm::mix(anchor.min, anchor.max, anchor.pivot) - parent->anchor.pivot) * parent->Size();
}

Vec2 Node::LocalPosition() const { return AnchorPoint() + position; }
void Node::SetLocalPosition(Vec2 local) { SetPosition(local - AnchorPoint()); }
Vec2 Node::WorldPosition() const { return Vec2(WorldMatrix()[3]); }
void Node::SetWorldPosition(Vec2 point) { SetLocalPosition(parent ? parent->ToLocal(point) : point); }

// Undoes the stretch that Size adds: anchored across an 800 wide parent, a width of 700 is stored
// as -100.
void Node::SetSize(Vec2 size) { SetSizeDelta(parent ? size - (anchor.max - anchor.min) * parent->Size() : size); }

void Node::Stretch(float left, float top, float right, float bottom) {
    // Margins of left 10, top 20, right 30 and bottom 0 give the position (-10, -10) and the delta
    // (-40, -20), so a 200 by 100 parent leaves 160 by 80.
    SetPlace({Anchor::Fill, Vec2(left - right, bottom - top) * 0.5f, -Vec2(left + right, top + bottom)});
}

Rect Node::WorldBounds() const {
    const Rect local = LocalRect();
    // Starts as a single point and grows over the other three corners, since after a turn any
    // corner may be the outermost.
    Rect bounds{ToWorld(local.min), ToWorld(local.min)};
    for (const Vec2 corner : {local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 point = ToWorld(corner);
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

const Mat4& Node::WorldMatrix() const {
    if (!worldIsStale) return world;
    worldIsStale = false;
    const Vec2 local = LocalPosition();
    // Made in registers and stored once: a store read back at once, in part, stalls the load for the whole store.
    glm::vec4 right(1, 0, 0, 0), up(0, 1, 0, 0), away(0, 0, 1, 0), origin(0, 0, 0, 1);
    if (parent) {
        // Asking the parent also freshens all ancestors, which upholds the rule that lets Moved
        // stop early.
        const Mat4& above = parent->WorldMatrix();
        right = above[0], up = above[1], away = above[2], origin = above[3];
    }
    // The offset runs along the parent's axes, before this node's own tilt and rotation, so those
    // turn it about its pivot.
    origin += right * local.x + up * local.y + away * depth;
    if (tilt != Vec2(0)) {
        Mat4 tilted{right, up, away, origin};
        if (tilt.y != 0) tilted = glm::rotate(tilted, glm::radians(tilt.y), {0, 1, 0});
        if (tilt.x != 0) tilted = glm::rotate(tilted, glm::radians(tilt.x), {1, 0, 0});
        right = tilted[0], up = tilted[1], away = tilted[2];
    }
    if (rotation != 0) {
        const Vec2 turn = Rotated({1, 0}, rotation);
        // Held apart because the next line still needs the unturned right.
        const glm::vec4 turnedRight = right * turn.x + up * turn.y;
        up = up * turn.x - right * turn.y;
        right = turnedRight;
    }
    // Depth scales with the plane, so that a cube stays a cube on a scaled canvas.
    world = Mat4{right * (scale.x * lookScale), up * (scale.y * lookScale),
                 away * std::max(std::abs(scale.x), std::abs(scale.y)), origin};
    return world;
}

// Multiplied axis by axis, without regard to rotations in between.
Vec2 Node::WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }
float Node::WorldRotation() const { return parent ? parent->WorldRotation() + rotation : rotation; }

Vec2 Node::ToWorld(Vec2 local) const {
    const Mat4& matrix = WorldMatrix();
    return Vec2(matrix[0]) * local.x + Vec2(matrix[1]) * local.y + Vec2(matrix[3]);
}

// Solves the two axes for the point by Cramer's rule. With axes (2, 0) and (0, 2) and an offset of
// (6, 4), the area is 4 and the result (3, 2). Axes that span no area, as with a scale of 0, have
// no inverse and give (0, 0).
Vec2 Node::ToLocal(Vec2 point) const {
    const Mat4& matrix = WorldMatrix();
    const Vec2 right(matrix[0]);
    const Vec2 up(matrix[1]);
    const Vec2 offset = point - Vec2(matrix[3]);
    const float area = right.x * up.y - right.y * up.x;
    if (area == 0) return {0, 0};
    return Vec2(offset.x * up.y - offset.y * up.x, right.x * offset.y - right.y * offset.x) / area;
}

} // namespace Engine
