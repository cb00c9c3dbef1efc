#pragma once

#include "kit/line_slot/BonusController.h"

namespace Platform::Games::SL_FAXU {

using namespace Kit;
using namespace Kit::LineSlot;

/// The alchemist's prize wheel on the template's contact wheel: it turns once a second until, 2 s after its spin, the
/// segment it is to stop on meets the pointer; it then shows a win or a lose sign by the segment's label and, 3 s
/// later, hands back to the slot's win popup. It adds no amount of its own: whoever starts it names where it stops.
class BonusController : public Component {
public:
    static constexpr int segments = 8;

    /// `done` runs when it has closed, as the slot's win-popup check.
    BonusController(LineSlot::BonusController& wheel, Node& face, std::function<void()> done);
    static BonusController& Build(Node& parent, AudioController& audio, std::function<void()> done);

    /// Shows the wheel, whose spin button then turns it to `stop`.
    void StartBonus(int stop);
    /// The segment under the pointer.
    int SegmentAtPointer() const;

private:
    Ref<LineSlot::BonusController> wheel;
    Ref<Node> Wheel_Transform;
    std::function<void()> done;
    RoutineHandle playing;
};

} // namespace Platform::Games::SL_FAXU
