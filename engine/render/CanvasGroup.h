#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Fades a subtree, and switches its input, as one. Nested groups multiply.
class CanvasGroup : public Component {
public:
    static constexpr bool copyable = true;

    CanvasGroup() = default;
    explicit CanvasGroup(float alpha) : alpha(alpha) {}

    float alpha = 1;
    /// False makes the widgets inside refuse input; they still cover what is behind them.
    bool interactable = true;
    /// False lets the pointer through.
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

} // namespace Engine
