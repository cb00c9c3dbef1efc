#pragma once

#include "engine/Engine.h"

namespace Platform::Core {
using namespace Engine;

/// A tile's answer to a tap: its node gives way, and a light in the theme's colours runs once round it.
class TapBeam final : public Component {
public:
    explicit TapBeam(BorderBeam& beam) : beam(beam) { beam.SetEnabled(false); }

    /// False, and `onDone` is not called, when the player has switched animations off. Being disabled drops `onDone`.
    bool PlayBorderBeam(std::function<void()> onDone);

private:
    void OnDisable() override;

    Ref<BorderBeam> beam;
    Tween lap, punch;
};

} // namespace Platform::Core
