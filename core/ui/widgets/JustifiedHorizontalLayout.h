#pragma once

#include "engine/Engine.h"

namespace Platform::Core {
using namespace Engine;

/// Sets the spacing of the `Row` on its node so that the active children reach from edge to edge.
class JustifiedHorizontalLayout : public Component {
public:
    static constexpr bool copyable = true;

    /// The spacing is negative when the children are wider than the row.
    void UpdateSpacing();

    bool autoUpdate = true;

private:
    void OnEnable() override { UpdateSpacing(); }
    void LateUpdate() override {
        if (autoUpdate) UpdateSpacing();
    }
};

} // namespace Platform::Core
