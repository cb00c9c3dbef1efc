/*
 * Turns a wheel's node to a slice in one of two ways, and builds the wheel's face. `SpinToIndex`
 * works out a final angle and leaves the way there to a tween, while `TurnFreely` runs `SpinUp`
 * frame by frame until `StopOn` takes over with a cruise and a brake. Both ways start from the
 * node's present angle and share the options' slice layout, which `BuildWheelFace` uses too, so
 * that labels and rest angles agree.
 */
#include "kit/widgets/AngleWheel.h"

namespace Kit {

float WheelOptions::AngleOf(int slice) const {
    // The index is wrapped but the angle is not: with 12 slices from 90 degrees, slice -1 counts
    // as 11 and lies at 90 - 330 = -240.
    return startOffsetAngle - 360.0f / float(sliceCount) * float(Wrap(slice, sliceCount));
}

Routine AngleWheel::SpinToIndex(int slice) {
    if (IsSpinning()) co_return;
    const float from = Wrap(GetNode().Rotation(), 360.0f);
    const float way = Way();
    float target = 0, to = 0;
    if (options.keepsTargetBehind) {
        target = options.pointerAngle - (options.startOffsetAngle - SegmentAngle() * float(slice));
        // Whole turns back, only as many as bring a target ahead of the wheel to it or behind it.
        const float ahead = way * (from - target);
        // Clockwise from 200 degrees, slice 11 of 12 has its target at 330, which is 130 ahead, so
        // one turn back gives -30. Slice -20 has -600, already behind, and stays there.
        const float behind = ahead > 0 ? target + way * 360 * std::ceil(ahead / 360) : target;
        to = behind + way * float(options.extraSpins) * 360;
    } else {
        target = options.pointerAngle - AngleOf(slice);
        // The wrap measures the way in the wheel's own direction, so it is never negative:
        // clockwise from 200 to 120 is 80 degrees, and four extra turns make 1520.
        to = from + way * (Wrap(way * (target - from), 360.0f) + float(options.extraSpins) * 360);
    }
    if (!options.quiet)
        Log::Info(
            "[WheelSpin] Target Index: {0}, Arrow Angle: {1:.1f}, Target Local Z: {2:.1f}, Total Rotation: {3:.1f}",
            slice, options.pointerAngle, target, to);

    const auto turnTo = [this, from, ticks = 0](double angle) mutable {
        GetNode().SetRotation(float(angle));
        const int passed = int(std::abs(angle - from) / SegmentAngle());
        // The count is replaced even when it has jumped by several slices, so a fast frame raises
        // one tick and owes none to later frames.
        if (passed > std::exchange(ticks, passed)) onTick.Raise();
    };
    turn = Tweens::Number(this, from, to, options.spinDuration, turnTo).SetEase(options.ease);
    // The end angle differs from the target by whole turns only, so this drops the turns without a
    // visible jump.
    turn.OnComplete(
        [this, target] { GetNode().SetRotation(options.keepsTargetBehind ? Wrap(target, 360.0f) : target); });
    co_await turn;
}

void AngleWheel::TurnBy(float degrees) { GetNode().SetRotation(Wrap(GetNode().Rotation() + Way() * degrees, 360.0f)); }

void AngleWheel::TurnFreely(const FreeTurnOptions& how) {
    freeTurn.Stop();
    freeTurnOptions = how;
    freeTurn = StartRoutine(SpinUp());
}

Routine AngleWheel::SpinUp() {
    // Both durations divide, so they must be above zero. A loop of 1 s and a spin-up of 1.5 s give
    // 360 degrees a second, gained at 240 a second each second.
    const float full = 360 / freeTurnOptions.loopDuration;
    const float acceleration = full / freeTurnOptions.spinUpDuration;
    float speed = 0;
    while (true) {
        co_await NextFrame();
        const float frame = float(Clock::DeltaTime());
        speed = std::min(full, speed + acceleration * frame);
        TurnBy(speed * frame);
    }
}

Routine AngleWheel::StopOn(int slice) {
    freeTurn.Stop();
    const FreeTurnOptions how = freeTurnOptions;
    const float target = RestAngle(slice);
    const float speed = 360 / how.loopDuration;
    const float remaining = Wrap(Way() * (target - GetNode().Rotation()), 360.0f);
    const float total = float(how.stopExtraTurns) * 360 + remaining;
    float deceleration = speed / how.stopDuration;
    // An even brake covers half of what full speed would in the same time. At 360 a second and 2.5
    // s that is 450 degrees, so a total of 810 leaves 360 to cruise.
    float cruise = total - speed * how.stopDuration / 2;
    if (cruise < 0) {
        // Too short a way to cruise: the brake alone covers it.
        cruise = 0;
        // From v² = 2ad: 40 degrees at 360 a second need 1620 a second each second. If nothing is
        // left to turn, the brake's loop does not run and this value goes unused.
        deceleration = speed * speed / (2 * total);
    }
    float turned = 0;
    while (turned < cruise) {
        co_await NextFrame();
        const float step = std::min(speed * float(Clock::DeltaTime()), cruise - turned);
        TurnBy(step);
        turned += step;
    }
    float velocity = speed;
    while (velocity > 0 && turned < total) {
        co_await NextFrame();
        const float frame = float(Clock::DeltaTime());
        // Slowing before each step makes the sum fall a little short, about 3 degrees at 360 a
        // second and 60 frames a second, which the correction at the end makes up.
        velocity = std::max(0.0f, velocity - deceleration * frame);
        const float step = std::min(velocity * frame, total - turned);
        if (step <= 0) break;
        TurnBy(step);
        turned += step;
    }
    // What the frames' rounding left is made up at once, the short way round.
    float delta = Wrap(target - GetNode().Rotation(), 360.0f);
    if (delta > 180) delta -= 360;
    if (std::abs(delta) > 0.01f) GetNode().SetRotation(Wrap(GetNode().Rotation() + delta, 360.0f));
}

WheelFace BuildWheelFace(Node& parent, Vec2 at, const WheelOptions& slices, const FaceOptions& look) {
    WheelFace face;
    face.wheel = Picture(parent, "Wheel", {.at = at, .size = Vec2(look.diameter), .sprite = look.picture}).GetNode();
    for (int slice = 0; slice < slices.sliceCount; ++slice) {
        Node& spoke = face.wheel->AddChild(fmt::format("Slice{}", slice));
        // A spoke points straight up when unturned, which is 90 degrees, so a slice at 90 needs no
        // turn.
        spoke.SetRotation(slices.AngleOf(slice) - 90);
        Label& label = Text(spoke, "Prize", {.at = {0, look.labelRadius}, .size = look.labelSize, .style = look.style});
        label.GetNode().SetRotation(look.labelTurn);
        face.spokes.emplace_back(spoke);
        face.labels.emplace_back(label);
    }
    const Vec2 rim = Rotated({look.diameter / 2 - look.pointerOverlap, 0}, slices.pointerAngle);
    face.pointer =
        Picture(parent, "Pointer", {.at = at + rim, .size = look.pointerSize, .sprite = "pointer"}).GetNode();
    face.pointer->SetRotation(slices.pointerAngle - 90);
    return face;
}

int SliceUnderPointer(float rotation, int sliceCount) {
    // Rounding goes to the nearest slice and the wrap closes the circle: of 8 slices, 338 degrees
    // give 8 and so 0, and -23 give -1 and so 7.
    return Wrap(int(std::lround(rotation / (360.0f / float(sliceCount)))), sliceCount);
}

} // namespace Kit
