#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <vector>

namespace Engine {

/// All that the animations of a rig can change.
struct RigPose {
    /// In its parent's space.
    struct Bone {
        Vec2 position{0, 0};
        float rotation = 0;
        Vec2 scale{1, 1};
    };
    struct Slot {
        Color color;
        /// -1 shows nothing.
        int attachment = -1;
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots;
};

} // namespace Engine
