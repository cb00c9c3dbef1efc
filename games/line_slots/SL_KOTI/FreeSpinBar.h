#pragma once

#include "kit/line_slot/Controls.h"

namespace Platform::Games::SL_KOTI {

using namespace Kit;
using namespace Kit::LineSlot;

/// The free-spin board's bar, which a run empties spin by spin, with a spark riding its edge from x = 20 (empty) to
/// x = 510 (full).
class FreeSpinBar : public Component {
public:
    static FreeSpinBar& Build(const Controls& controls);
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

} // namespace Platform::Games::SL_KOTI
