#pragma once

#include "kit/line_slot/Controls.h"

namespace Platform::Games::SL_ZOXI {

using namespace Kit;
using namespace Kit::LineSlot;

/// The bar on the free-spin board that empties spin by spin, with a shell riding its edge. It fills at once as spins
/// are won, and slides down before each spin.
class FreeSpinBar : public Component {
public:
    static FreeSpinBar& Build(const Controls& controls);
    FreeSpinBar(Image& freeSpinBar, Node& freeSpinBarHandle, Label& freeSpinCount);

    /// `fill` is held within 0 and 1.
    void updateFreeSPinData(float fill, int count, bool awarded);

    static constexpr float width = 170;

private:
    Ref<Image> freeSpinBar;
    Ref<Node> freeSpinBarHandle;
    Ref<Label> freeSpinCount;
    Tween filling, sliding;
};

} // namespace Platform::Games::SL_ZOXI
