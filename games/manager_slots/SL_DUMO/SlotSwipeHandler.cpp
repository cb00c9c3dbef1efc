/*
 * Turns pointer input on the reel area into spins and stops. Awake hooks three callbacks to the
 * node: a press asks turning reels to stop, the start of a drag records where it was pressed, and
 * further drag moves are measured against that point until one of them counts as a swipe.
 */
#include "SlotSwipeHandler.h"

namespace Platform::Games::SL_DUMO {

void SlotSwipeHandler::Awake() {
    PointerEvents& events = GetNode().GetOrAdd<PointerEvents>();
    events.onDown.Add(this, [this](const PointerEvent& event) {
        if (slotManager && slotManager->IsSpinning && !IsOverControl(event)) slotManager->PerformStop();
    });
    events.onBeginDrag.Add(this, [this](const PointerEvent& event) {
        if (!MaySpin() || IsOverControl(event)) return;
        swipeDetected = false;
        startPosition = event.pressPosition;
    });
    events.onDrag.Add(this, [this](const PointerEvent& event) {
        if (swipeDetected || !MaySpin()) return;
        // In the reel area's own frame, so that a turned screen swipes the same way.
        const Vec2 local = Rotated(event.position - startPosition, -GetNode().WorldRotation());
        if (std::abs(local.y) > slotManager->SwipeThresholdValue() && std::abs(local.y) > std::abs(local.x)) {
            // Stays set until the next accepted drag begins, so one gesture starts at most one
            // spin.
            swipeDetected = true;
            slotManager->StartSlots(false, local.y >= 0);
        }
    });
}

bool SlotSwipeHandler::MaySpin() const {
    return slotManager && !slotManager->IsSpinning && !slotManager->IsFeatureTransitioning &&
           !slotManager->IsAutoSpin && !slotManager->IsFreeSpin && !slotManager->IsBonus;
}

bool SlotSwipeHandler::IsOverControl(const PointerEvent& event) const {
    // Walks from the hit node up to this one and stops there, so controls that enclose the reel
    // area do not count.
    for (const Node* node = event.hit.Get(); node; node = node->Parent()) {
        if (node == &GetNode()) return false;
        if (node->Get<Button>() || node->Get<Toggle>() || ToLower(node->Name()).find("button") != std::string::npos)
            return true;
    }
    return false;
}

} // namespace Platform::Games::SL_DUMO
