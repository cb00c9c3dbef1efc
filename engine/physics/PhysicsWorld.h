#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Engine {

class Simulation;

/// Simulates the bodies and colliders below its node, once every fixed step, after the components' `FixedUpdate`.
/// It works in that node's own space, so the window's size and whatever turns or scales the node change nothing.
///
/// Bodies are steered in physics units; `unitScale` of the node's units make one. A body or collider with no world
/// above it adds one to its topmost node below the scene's root.
class PhysicsWorld : public Component {
public:
    explicit PhysicsWorld(float nodeUnitsPerUnit = 100);
    ~PhysicsWorld() override;

    static PhysicsWorld& Of(Node& node);

    float unitScale;
    Vec2 gravity{0, -9.81f};

    /// Where a node inside this world is, in physics units.
    Vec2 PositionOf(const Node& inside) const;
    /// Between physics units and the window's pixels.
    Vec2 ToWorld(Vec2 position) const;
    Vec2 FromWorld(Vec2 world) const;

protected:
    void Awake() override;
    void Update() override;

private:
    friend class Simulation;
    std::unique_ptr<Simulation> simulation;
};

} // namespace Engine
