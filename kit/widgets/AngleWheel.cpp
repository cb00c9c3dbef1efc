#include "kit/widgets/AngleWheel.h"

namespace Kit {

float AngleWheel::AngleOf(int slice) const {
    return options.startOffsetAngle - SegmentAngle() * float(Wrap(slice, options.sliceCount));
}

Routine AngleWheel::SpinToIndex(int slice) {
    if (IsSpinning()) co_return;
    const float from = Wrap(GetNode().Rotation(), 360.0f);
    const float target = options.pointerAngle - AngleOf(slice);
    const float way = options.turnsClockwise ? -1 : 1;
    const float to = from + way * (Wrap(way * (target - from), 360.0f) + float(options.extraSpins) * 360);
    Log::Info("[WheelSpin] Target Index: {0}, Arrow Angle: {1:.1f}, Target Local Z: {2:.1f}, Total Rotation: {3:.1f}",
              slice, options.pointerAngle, target, to);

    const auto turnTo = [this, from, ticks = 0](double angle) mutable {
        GetNode().SetRotation(float(angle));
        const int passed = int(std::abs(angle - from) / SegmentAngle());
        if (passed > std::exchange(ticks, passed)) onTick.Raise();
    };
    turn = Tweens::Number(this, from, to, options.spinDuration, turnTo).SetEase(options.ease);
    turn.OnComplete([this, target] { GetNode().SetRotation(target); });
    co_await turn;
}

} // namespace Kit
