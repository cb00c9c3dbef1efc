/*
 * Sets the shine of the node's graphic from the current theme and the animation switch, again
 * whenever either changes or the component is enabled.
 */
#include "core/ui/theme/ThemeAmbientFx.h"

#include "core/ui/ThemeController.h"
#include "core/ui/theme/AnimationsSwitch.h"

namespace Platform::Core {
namespace {

constexpr Shine sheen{.strength = 0.07f, .width = 0.45f, .period = 9, .duration = 5};
constexpr Shine glint{.strength = 0.1f, .width = 0.14f, .degrees = -35, .period = 7, .duration = 2.6f};

} // namespace

void ThemeAmbientFx::Awake() {
    ThemeController::OnThemeChanged().Add(this, [this] { Refresh(); });
    AnimationsSwitch::OnAnimationsToggled().Add(this, [this] { Refresh(); });
}

void ThemeAmbientFx::Refresh() {
    // Changes that come while it is inactive are skipped; OnEnable catches up by reading both
    // values afresh.
    if (IsActiveAndEnabled()) Apply(ThemeController::CurrentTheme(), AnimationsSwitch::AreAnimationsEnabled());
}

void ThemeAmbientFx::Apply(ThemeType theme, bool animationsOn) {
    GetNode().Require<Graphic>().material.shine = animationsOn ? ByTheme(theme, sheen, Shine{}, glint) : Shine{};
}

} // namespace Platform::Core
