#pragma once

#include "core/ui/theme/ThemeType.h"
#include "engine/Engine.h"

namespace Platform::Core {
using namespace Engine;

/// Lets light wander over its node's graphic: a broad slow sheen in Legacy, a narrow glint in Glassy. Neon has none,
/// and neither has a player who switched the animations off.
class ThemeAmbientFx : public Component {
public:
    void Apply(ThemeType theme, bool animationsOn);

private:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void Refresh();
};

} // namespace Platform::Core
