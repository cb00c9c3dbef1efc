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
    /// Off, a spin goes less than a turn beyond its extra turns, to the slice's rest angle. On, the target is the
    /// pointer's angle less the slice's as its index gives it, never wrapped: it is moved back a whole turn at a time
    /// only while it lies ahead of the wheel's angle, so that one already more than a turn behind it (an index far
    /// below the slices, say) is turned the whole way to.
    bool keepsTargetBehind = false;
    /// On, `SpinToIndex` logs nothing of its target and turn.
    bool quiet = false;

    /// Where a slice lies on the unturned wheel. Any index has its angle.
    float AngleOf(int slice) const;
};

/// A wheel that turns freely, for as long as it takes, before it is stopped on a slice.
struct FreeTurnOptions {
    /// From rest to full speed, evenly.
    float spinUpDuration = 1.5f;
    /// Seconds a turn at full speed.
    float loopDuration = 1;
    /// Whole turns that a stop adds on its way to the slice.
    int stopExtraTurns = 2;
    /// Braking time from full speed.
    float stopDuration = 2.5f;
};

/// Turns its node until a given slice is under the pointer. It keeps its angle, and the next spin starts from there.
class AngleWheel : public Component {
public:
    explicit AngleWheel(WheelOptions options = {}) : options(options) {}

    /// Where a slice's label belongs on the unturned wheel.
    float AngleOf(int slice) const { return options.AngleOf(slice); }
    /// The node's angle, in [0, 360), at which a slice is under the pointer.
    float RestAngle(int slice) const { return Wrap(options.pointerAngle - AngleOf(slice), 360.0f); }
    /// Any index has its angle. Ends when the wheel has stopped, or at once when it is already spinning.
    Routine SpinToIndex(int slice);
    bool IsSpinning() const { return turn.IsActive() || freeTurn.IsRunning(); }

    /// Speeds up from rest, frame by frame, and goes on at full speed until `Halt` or `StopOn`; one still turning
    /// starts again from rest.
    void TurnFreely(const FreeTurnOptions& how);
    /// The free turn ends where the wheel stands.
    void Halt() { freeTurn.Stop(); }
    /// From full speed: cruises, then brakes evenly so that the wheel comes to rest with the slice under the pointer
    /// after the whole turns that the free turn's options add.
    Routine StopOn(int slice);

    /// Each time that it has turned by a slice, at most once a frame.
    Event<> onTick;

private:
    float SegmentAngle() const { return 360.0f / float(options.sliceCount); }
    float Way() const { return options.turnsClockwise ? -1.0f : 1.0f; }
    /// Turns the node by so many degrees its own way, its angle kept in [0, 360).
    void TurnBy(float degrees);
    Routine SpinUp();

    WheelOptions options;
    FreeTurnOptions freeTurnOptions;
    Tween turn;
    RoutineHandle freeTurn;
};

/// How a wheel's face is drawn: its picture, a label on each slice, and the pointer over the rim.
struct FaceOptions {
    std::string picture = "wheel";
    float diameter = 820;
    /// From the middle to a label's centre.
    float labelRadius = 246;
    Vec2 labelSize{190, 104};
    /// A label's turn from upright when its slice is at the top: 90 reads along the spoke.
    float labelTurn = 90;
    TextStyle style{.font = Font::Display, .size = 56, .outline = {0.1f}, .lineSpacing = -0.2f};
    Vec2 pointerSize{110, 130};
    /// How far the pointer reaches in over the rim.
    float pointerOverlap = 6;
};

/// The picture "Wheel", with a node "Slice<i>" for each slice that holds its label "Prize", and the picture "Pointer"
/// over the rim at the pointer's angle. The slices lie as `WheelOptions` says, so an `AngleWheel` on `wheel` with the
/// same options brings each to the pointer.
struct WheelFace {
    Ref<Node> wheel, pointer;
    /// Each reaches from the middle towards its slice, which lies straight up in its own units.
    std::vector<Ref<Node>> spokes;
    std::vector<Ref<Label>> labels;
};

WheelFace BuildWheelFace(Node& parent, Vec2 at, const WheelOptions& slices, const FaceOptions& look = {});

/// The slice nearest the pointer on a wheel of `sliceCount` slices that has turned by `rotation` from where slice 0
/// was under it, each later slice one slice further round: any turn, either way, has its slice.
int SliceUnderPointer(float rotation, int sliceCount);

} // namespace Kit
