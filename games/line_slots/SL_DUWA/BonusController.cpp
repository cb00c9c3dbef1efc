/*
 * Runs the bonus wheel of a slot, which idles beside the reels and takes the middle of the stage
 * for a bonus. Build creates the wheel and its lights, Start records the resting places and adds
 * the dancers and banner, and PopulateWheel writes the multipliers. StartBonus then plays the
 * whole show for a given segment: slide in, spin, land on the segment, sound, slide back and idle
 * again. The idle turn, the bonus spin and the final landing all rotate the same node, so each
 * endless tween is killed before the next movement starts.
 */
#include "BonusController.h"

#include <cmath>

namespace Platform::Games::SL_DUWA {
namespace {

// The dancers wait beyond the edges of the widest window.
constexpr Vec2 BlueLadyStartPos{-1700, -120}, BlueLadyEndPos{-620, -120};
constexpr Vec2 YellowLadyStartPos{1700, -120}, YellowLadyEndPos{640, -120};
// In the bonus the wheel grows in the middle, its pointer clear of the banner and its rim clear of the spin button.
constexpr Vec2 bonusWheelAt{0, 32};
constexpr float bonusWheelScale = 1.12f;
// An offset from the reels' own resting place, not a position on the stage.
constexpr float reelsAside = -1900;

} // namespace

BonusController& BonusController::Build(Node& parent, Parts parts, Vec2 at, float diameter) {
    Node& area = parent.AddChild("Bonus", {.at = at, .size = Vec2(diameter)});
    // Must be set before parts is moved into the component below, which finds the wheel through
    // it.
    parts.wheelArea = area;
    const WheelOptions slices{.sliceCount = 8};
    WheelFace face = BuildWheelFace(
        area, {}, slices,
        {.diameter = diameter,
         .labelRadius = diameter * 0.31f,
         .labelSize = {diameter * 0.26f, diameter * 0.15f},
         .style = {.font = Font::Display, .size = diameter * 0.075f, .outline = {0.1f}, .lineSpacing = -0.2f},
         .pointerSize = {diameter * 0.14f, diameter * 0.16f}});
    // The last segment has no multiplier of the server's.
    face.labels.back()->SetText(noBonus);
    Image& ring = Picture(area, "WheelBorder", {.size = Vec2(diameter * 1.08f), .sprite = "wheel-border"});
    // Directly above the wheel in drawing order, and so below the siblings that already followed
    // the wheel.
    ring.GetNode().SetSiblingIndex(face.wheel->SiblingIndex() + 1);
    // The first list plays once, the second loops; the stop puts the still ring back.
    BorderLights& border = BorderLights::On(ring, {.one = Assets::FindSequence("wheel-border/one"),
                                                   .two = Assets::FindSequence("wheel-border/two"),
                                                   .speedLess = 13,
                                                   .looping = BorderLooping::SecondOnly,
                                                   .still = Assets::GetSprite("wheel-border")});
    return area.Add<BonusController>(std::move(parts), std::move(face), border);
}

BonusController::BonusController(Parts parts, WheelFace face, Ref<BorderLights> border)
    : parts(std::move(parts)), face(std::move(face)), slices{.sliceCount = 8}, WheelBorder(std::move(border)) {}

void BonusController::Start() {
    Node& stage = *parts.wheelArea->Parent();
    // Slide returns the reels and the wheel to these two positions, so they are recorded before
    // anything has moved.
    startpos = parts.SlotReel->LocalPosition();
    wheelRest = parts.wheelArea->LocalPosition();
    const auto dancer = [&](std::string name, Vec2 at, std::string_view rig) -> RigGraphic& {
        Node& node = stage.AddChild(std::move(name), {.at = at, .size = {420, 420}});
        node.SetActive(false);
        return node.Add<RigGraphic>(Assets::GetRig(rig));
    };
    BlueLadyAnim = dancer("BlueLady", BlueLadyStartPos, "dancer/blue");
    YellowLadyAnim = dancer("YellowLady", YellowLadyStartPos, "dancer/yellow");
    BlueLady = BlueLadyAnim->GetNode();
    YellowLady = YellowLadyAnim->GetNode();
    Bonus_Object =
        Picture(stage, "BonusBanner", {.at = {0, 462}, .size = {620, 124}, .sprite = "bonus-banner"}).GetNode();
    Bonus_Object->SetActive(false);
    StartIdleWheelSpin();
}

// Extra multipliers are ignored and missing ones leave their labels alone. With seven for eight
// slices, slices 0 to 6 are written and the last keeps noBonus.
void BonusController::PopulateWheel(const WheelBonus& bonus) {
    for (std::size_t slice = 0; slice < std::min(bonus.multipliers.size(), face.labels.size()); ++slice) {
        Label& label = *face.labels[slice];
        label.SetText(fmt::format("{}", bonus.multipliers[slice]));
        const bool white = slice % 2 == 0;
        label.SetColor(white ? Color::White : Color::Black);
        // A dark rim reads round white letters, a pale one round black letters on the gold.
        label.SetOutline({.width = white ? 0.1f : 0.05f, .color = white ? Color::Black : Rgb(0xfff6d5)});
    }
}

// Judged by the label's text, so PopulateWheel has to run before the answer is of use. An index
// outside the wheel counts as not losing.
bool BonusController::IsLosing(int segment) const {
    return segment >= 0 && segment < std::ssize(face.labels) && face.labels[segment]->GetText() == noBonus;
}

// The turns add up, one after the other.
void BonusController::StartIdleWheelSpin() {
    // The old tween is ended before the rotation returns to 0, so that calling this again never
    // leaves two idle turns on the wheel.
    idleWheelTween.Kill();
    face.wheel->SetRotation(0);
    idleWheelTween = Tweens::RotateBy(*face.wheel, -360, idleTurnSeconds)
                         .SetEase(Ease::Linear)
                         .SetLoops(Tween::endless, Loop::Incremental);
}

void BonusController::PlayWheelLoop(bool first) { WheelBorder->Play(first); }

void BonusController::StopWheelborderAnim() { WheelBorder->Stop(); }

// Moves the reels and the wheel together, out for the bonus or back to rest. All three tweens last
// equally long, so waiting for the last one covers them all.
Routine BonusController::Slide(bool out, float seconds) {
    slide = Tweens::MoveLocal(*parts.SlotReel, out ? startpos + Vec2{reelsAside, 0} : startpos, seconds);
    wheelSlide = Tweens::MoveLocal(*parts.wheelArea, out ? bonusWheelAt : wheelRest, seconds).SetEase(Ease::OutQuad);
    wheelScale = Tweens::Scale(*parts.wheelArea, out ? bonusWheelScale : 1, seconds).SetEase(Ease::OutQuad);
    co_await wheelScale;
}

// The second dancer comes in, holds and leaves on her own timing; StartBonus starts this without
// waiting for it.
Routine BonusController::MoveYellowLadyCycle() {
    YellowLady->SetActive(true);
    YellowLady->SetLocalPosition(YellowLadyStartPos);
    co_await Tweens::MoveLocal(*YellowLady, YellowLadyEndPos, CharacterMoveDuration).SetEase(Ease::OutQuad);
    co_await Wait(YellowLadyHoldDuration);
    co_await Tweens::MoveLocal(*YellowLady, YellowLadyStartPos, CharacterMoveDuration).SetEase(Ease::InQuad);
}

// Needs Start to have run, as it uses the dancers, the banner and the stored positions. The slide
// and the dancers are started without being awaited, so they overlap the waits that time the spin.
Routine BonusController::StartBonus(int stopIndex) {
    AudioController& audio = *parts.audio;
    StartRoutine(Slide(true, 0.5f));
    audio.SwitchBGSound(true);
    // The banner takes the title's place for good: nothing hides it again.
    Bonus_Object->SetActive(true);
    // The title is optional.
    if (parts.title) parts.title->SetActive(false);
    BlueLady->SetActive(true);
    BlueLady->SetLocalPosition(BlueLadyStartPos);
    Tweens::MoveLocal(*BlueLady, BlueLadyEndPos, CharacterMoveDuration).SetEase(Ease::OutQuad);
    BlueLadyAnim->Play("animation", true);
    After(this, 1, [this] {
        YellowLadyAnim->Play("animation", true);
        StartRoutine(MoveYellowLadyCycle());
    });
    co_await WaitRealtime(autoSpinAfter);

    // The spin: a turn a second until the target's segment, enabled after 2 s, meets the pointer.
    PlayWheelLoop(true);
    // The idle turn ends here, just before the faster spin takes over the same node.
    idleWheelTween.Kill();
    audio.PlayBonusAudio("cycleSpin");
    Node& wheel = *face.wheel;
    wheelRoutine = Tweens::RotateBy(wheel, -360, spinTurnSeconds)
                       .SetEase(Ease::Linear)
                       .SetLoops(Tween::endless, Loop::Incremental);
    co_await WaitRealtime(targetAfter);
    // The angle still to turn until the segment meets the pointer. With the segment at 90, the
    // wheel at -400 and the pointer at 0 this is -310.
    const float atPointer = slices.AngleOf(stopIndex) + wheel.Rotation() - slices.pointerAngle;
    // fmod keeps the sign of its input, so a full turn is added and the remainder taken again,
    // which gives 0 up to 360: -310 becomes 50.
    const float ahead = float(std::fmod(std::fmod(atPointer, 360.0f) + 360.0f, 360.0f));
    wheelRoutine.Kill();
    // The time is in proportion to the angle, so the wheel keeps its speed up to the stop. An
    // angle of 50 takes 50 / 360 of a turn's time.
    co_await Tweens::RotateBy(wheel, -ahead, ahead / 360 * spinTurnSeconds).SetEase(Ease::Linear);

    // The stop.
    audio.StopSource("bonus");
    PlayWheelLoop(false);
    // A small random swing to either side of the exact stop. A slice spans 360 / 8 = 45 degrees,
    // so a large elasticIntensity would carry the pointer into a neighbour.
    const float offset = Random::Range(-elasticIntensity, elasticIntensity);
    Tweens::RotateBy(wheel, offset, 1).SetEase(Ease::OutElastic);
    audio.PlayBonusAudio(IsLosing(stopIndex) ? "lose" : "win");
    // Timed from the stop: the blue dancer leaves and the music changes back at 1.5 s, the lights
    // stop and the reels return at 3 s, the idle turn starts at 4 s, and the routine ends at 4.5
    // s.
    After(
        this, 1.5,
        [this, &audio] {
            Tweens::MoveLocal(*BlueLady, BlueLadyStartPos, CharacterMoveDuration).SetEase(Ease::InQuad);
            audio.SwitchBGSound(false);
        },
        TimeBase::Real);
    co_await WaitRealtime(3);
    StopWheelborderAnim();
    StartRoutine(Slide(false, 0.5f));
    // StartIdleWheelSpin sets the rotation to 0, so it waits until the half-second slide is over
    // and the landed segment has been seen.
    After(this, 1, [this] { StartIdleWheelSpin(); }, TimeBase::Real);
    co_await WaitRealtime(1.5);
}

} // namespace Platform::Games::SL_DUWA
