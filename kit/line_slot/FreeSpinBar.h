#pragma once

#include "kit/line_slot/Controls.h"

namespace Kit::LineSlot {

/// Where the bar lies on the free-spin board: its track, in the bar's own units, starts at `at` and is drawn at
/// `scale`.
struct FreeSpinBarOptions {
    Vec2 at = {-138, -62};
    float scale = 0.52f;
};

/// The free-spin board's bar, which a run empties spin by spin, with the picture "bar-handle" riding its edge from
/// x = 20 (empty) to x = 510 (full) of the bar's own units.
///
///     bar = FreeSpinBar::Build(controls);
///     bar->StartFreeSpins(10);                    // full in 0.2 s
///     bar->UpdateFreeSpinData(0.9f, 9);           // in 0.5 s
class FreeSpinBar : public Component {
public:
    static FreeSpinBar& Build(const Controls& controls, const FreeSpinBarOptions& options = {});
    FreeSpinBar(Image& freeSpinBar, Node& freeSpinBarHandle, Label& freeSpinCount);

    /// A run starts: full in 0.2 s.
    void StartFreeSpins(int count);
    /// After each spin of a run, in 0.5 s; `fraction` is held within 0 and 1.
    void UpdateFreeSpinData(float fraction, int left);

    static constexpr float left = 20, width = 490;

private:
    void MoveTo(float fraction, float seconds);

    Ref<Image> freeSpinBar;
    Ref<Node> freeSpinBarHandle;
    Ref<Label> freeSpinCount;
    Tween filling, sliding;
};

} // namespace Kit::LineSlot
