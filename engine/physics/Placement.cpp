/*
 * Reduces affine spaces to a position and an angle, and blends between two such placements.
 */
#include "engine/physics/Placement.h"

#include "engine/scene/Node.h"

namespace Engine {

Placement Placement::Of(const Affine& space) {
    return {Sane(space.origin), Sane(glm::degrees(std::atan2(space.x.y, space.x.x)))};
}

Placement Placement::Towards(const Placement& other, float share) const {
    // From 350 to 10 degrees, a share of 0.5 adds half of +20 and gives 360, which is not wrapped
    // back to 0.
    return {Lerp(position, other.position, share), angle + DeltaAngle(angle, other.angle) * share};
}

Affine SpaceOf(const Node& node, const Node& world, float unitScale) {
    Affine space;
    for (const Node* step = &node; step && step != &world; step = step->Parent())
        space = Affine::Of(step->LocalPosition(), step->Rotation(), step->Scale()) * space;
    return Affine::Of({0, 0}, 0, Vec2(1 / unitScale)) * space;
}

} // namespace Engine
