#pragma once

#include "SlotManager.h"

namespace Platform::Games::SL_DUMO {

/// On the reel area: a vertical swipe spins the reels its way, and a tap while they spin asks for a quick stop.
/// Neither acts over a button.
class SlotSwipeHandler : public Component {
public:
    explicit SlotSwipeHandler(SlotManager& slotManager) : slotManager(slotManager) {}

private:
    void Awake() override;
    bool IsOverControl(const PointerEvent& event) const;
    /// The spin button's own test: no drag spins during autoplay, free spins or the bonus.
    bool MaySpin() const;

    Ref<SlotManager> slotManager;
    Vec2 startPosition{};
    bool swipeDetected = false;
};

} // namespace Platform::Games::SL_DUMO
