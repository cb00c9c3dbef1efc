/*
 * Plays a tile's tap effect as two real-time tweens, a one-second lap of light and a short punch
 * of the node's scale.
 */
#include "core/lobby/tile/TapBeam.h"

#include "core/ui/ThemeController.h"
#include "core/ui/theme/AnimationsSwitch.h"

namespace Platform::Core {

bool TapBeam::PlayBorderBeam(std::function<void()> onDone) {
    if (!AnimationsSwitch::AreAnimationsEnabled()) return false;
    const ThemeType theme = ThemeController::CurrentTheme();
    beam->tailColor = ByTheme(theme, Rgb(0x9333ea), Rgb(0x8b5cf6), Rgb(0xd97706));
    beam->headColor = ByTheme(theme, Rgb(0xec4899), Rgb(0x38bdf8), Rgb(0xfbbf24));
    beam->progress = 0;
    beam->SetEnabled(true);
    lap = Tweens::To(this, beam->progress, 1, 1).SetOwner(beam).SetEase(Ease::Linear).SetRealTime();
    lap.OnComplete([this, onDone = std::move(onDone)] {
        beam->SetEnabled(false);
        if (onDone) onDone();
    });
    punch = Tweens::PunchScale(GetNode(), -0.05f, 0.35f, 6, 0.5f).SetRealTime();
    return true;
}

void TapBeam::OnDisable() {
    lap.Kill();
    // Killed with completion, so that the node is not left at a scale from the middle of the
    // punch. The lap is killed without it, and its callback does not run.
    punch.Kill(true);
    if (beam) beam->SetEnabled(false);
}

} // namespace Platform::Core
