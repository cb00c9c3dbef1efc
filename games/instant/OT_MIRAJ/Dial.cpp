/*
 * Builds the ring's pictures and drives its pointer with tweens. `Turn` writes `angle` as it runs,
 * so that the next turn can go on from where a killed one stood. `motion` holds the running turn
 * and is killed before another starts, or two would move the same pointer. A round calls
 * `StartRotation`, then either `StopRotation` with its number or `Abandon`.
 */
#include "Dial.h"

#include "kit/arcade/Widgets.h"
#include "kit/popups/Dialog.h"

namespace Platform::Games::OT_MIRAJ {
namespace {

// 100 numbers share the 360 degrees, so 25 lies at 90.
constexpr double degreesPerUnit = 3.6;
constexpr float gapDegrees = 18;

} // namespace

Dial& Dial::Build(Node& parent, Vec2 at) {
    Node& node = Group(parent, "Dial", {.at = at, .size = Vec2(760)});
    Dial& dial = node.Add<Dial>();
    dial.playAnimation =
        Picture(node, "PlayAnimation",
                {.size = Vec2(1150), .sprite = "fx/rays", .color = Rgb(0xffe2a0, 0.55f), .blend = Blend::Additive})
            .GetNode();
    dial.playAnimation->Add<Spinner>().degreesPerSecond = 30;
    dial.playAnimation->SetActive(false);

    Picture(node, "Purple", {.sprite = "ring/purple"});
    dial.blueCircle = Picture(node, "Blue", {.sprite = "ring/blue"});
    dial.blueCircle->fill = Fill::Clockwise;
    dial.deadzone = Group(node, "Deadzone");
    dial.gap = Group(*dial.deadzone, "Gap");
    Picture(*dial.gap, "Wedge", {.at = {60, 230}, .sprite = "gap"});
    Picture(node, "Face", {.sprite = "face"});
    dial.pointer = Group(node, "Pointer");
    Picture(*dial.pointer, "Needle", {.at = {0, 228}, .sprite = "needle"});

    dial.pressBetHint = Text(node, "Hint",
                             {.size = {290, 170},
                              .text = "Pick a side\nand press BET",
                              .fontSize = 44,
                              .font = Font::Display,
                              .color = Rgb(0xffe9a8)})
                            .GetNode();
    dial.number = Text(node, "Number", {.size = {320, 140}, .fontSize = 112, .font = Font::Display});
    dial.number->GetNode().SetActive(false);
    return dial;
}

// At a share of 0.5 the fill ends at 180 degrees. The gap, a child of the deadzone, turns back by
// 9 of its own and so begins at 171, which is 47.5 on the dial.
void Dial::ShowSplit(float share) {
    blueCircle->SetFillAmount(share);
    deadzone->SetRotation(-360 * Clamp01(share));
    // The gap begins where blue's numbers end, which is a little before its fill does.
    gap->SetRotation(gapDegrees * Clamp01(share));
}

// `fmod` keeps `angle` within one turn, so the number shown starts again from 0 at the top. The
// pointer gets the negative, as its rotation counts counterclockwise.
Tween Dial::Turn(double from, double to, float seconds) {
    return Tweens::Number(this, from, to, seconds, [this](double degrees) {
        angle = std::fmod(degrees, 360);
        pointer->SetRotation(float(-angle));
        number->SetText(Money(angle / degreesPerUnit));
    });
}

void Dial::StartRotation() {
    pressBetHint->SetActive(false);
    number->GetNode().SetActive(true);
    motion.Kill();
    // A whole turn ends where it began, so the loops join without a jump, from whatever angle the
    // last round left.
    motion = Turn(angle, angle + 360, rotationDuration).SetEase(Ease::Linear).SetLoops(Tween::endless);
}

// The turn under way is finished at its old speed: from 90 degrees, the 270 that are left take
// 0.75 seconds. The slow turn then starts from the top.
void Dial::StopRotation(double drawn) {
    motion.Kill();
    motion = Tweens::Sequence(this)
                 .Append(Turn(angle, 360, rotationDuration * float(360 - angle) / 360).SetEase(Ease::Linear))
                 .Append(Turn(0, drawn * degreesPerUnit, stopEaseDuration).SetEase(Ease::OutCubic))
                 .OnComplete([this, drawn] {
                     // The drawn number replaces the one worked out from the angle, which for 100
                     // would read 0, since 360 degrees wrap around.
                     number->SetText(Money(drawn));
                     AnimateFinalText();
                 });
}

void Dial::Abandon() {
    motion.Kill();
    angle = 0;
    pointer->SetRotation(0);
    number->GetNode().SetActive(false);
    pressBetHint->SetActive(true);
    ShowPlaying(false);
}

void Dial::AnimateFinalText() {
    Node& label = number->GetNode();
    label.SetScale(1);
    Tweens::Sequence(label)
        .Append(Tweens::Scale(label, 1.2f, 0.35f))
        .Append(Tweens::Scale(label, 1.0f, 0.2f).SetEase(Ease::InBack));
}

} // namespace Platform::Games::OT_MIRAJ
