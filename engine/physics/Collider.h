#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {

/// Where two meet, the higher bounciness and the geometric mean of the frictions apply.
struct PhysicsMaterial {
    float friction = 0.4f;
    float bounciness = 0;
    bool operator==(const PhysicsMaterial&) const = default;
};

enum class ColliderShape { Box, Circle };

struct ColliderOptions {
    ColliderShape shape = ColliderShape::Box;
    /// In the node's own units; zero is the size of the node. A circle's diameter is the shorter side.
    Vec2 size = {0, 0};
    /// From the centre of the node.
    Vec2 offset = {0, 0};
    /// A trigger stops nothing and only reports what overlaps it.
    bool isTrigger = false;
    std::string tag = {};
    PhysicsMaterial material = {};
};

/// A shape that follows its node, whoever moves, turns or scales it. Switch it with `SetEnabled`.
///
///     Collider& tip = pointer.Add<Collider>(ColliderOptions{.size = {8, 40}, .isTrigger = true});
///     tip.onTriggerEnter.Add(this, [this](Collider& slice) { StopAt(slice.GetNode()); });
///
/// Events give the other collider and are raised on both, after the step, so a listener may change, disable or destroy
/// anything. Neither side needs a `Body` for a trigger to report, and a fast pass is not missed between two steps.
/// A collider that is switched off or destroyed ends its contacts without an exit.
class Collider : public Component, public ColliderOptions {
public:
    static constexpr bool copyable = true;

    explicit Collider(ColliderOptions options = {}) : ColliderOptions(std::move(options)) {}

    Event<Collider&> onTriggerEnter;
    /// Every step after the first.
    Event<Collider&> onTriggerStay;
    Event<Collider&> onTriggerExit;
    Event<Collider&> onCollisionEnter;
    Event<Collider&> onCollisionExit;

protected:
    void OnEnable() override;
};

} // namespace Engine
