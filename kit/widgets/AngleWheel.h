#pragma once

#include "kit/Kit.h"

namespace Kit {

/// Angles are degrees, counter-clockwise from the right.
struct WheelOptions {
    int sliceCount = 12;
    /// Where slice 0 lies on the unturned wheel; the others follow clockwise.
    float startOffsetAngle = 90;
    float pointerAngle = 90;
    bool turnsClockwise = true;
    float spinDuration = 5;
    int extraSpins = 4;
    Ease ease = Ease::OutCubic;
};

/// Turns its node until a given slice is under the pointer. It keeps its angle, and the next spin starts from there.
class AngleWheel : public Component {
public:
    explicit AngleWheel(WheelOptions options = {}) : options(options) {}

    /// Where a slice's label belongs on the unturned wheel.
    float AngleOf(int slice) const;
    /// Any index has its angle. Ends when the wheel has stopped, or at once when it is already spinning.
    Routine SpinToIndex(int slice);
    bool IsSpinning() const { return turn.IsActive(); }

    /// Each time that it has turned by a slice, at most once a frame.
    Event<> onTick;

private:
    float SegmentAngle() const { return 360.0f / float(options.sliceCount); }

    WheelOptions options;
    Tween turn;
};

} // namespace Kit
