/*
 * Builds one prize wheel from a turning face and still layers around it, writes the prize values
 * on its slices and turns it to a requested index. The constructor makes one segment per label of
 * the face, so a segment's position in the list is also the index the wheel is asked to stop on.
 * Values can be assigned later, and a value can then be looked up to get that index. One routine
 * handle drives the rim's flicker, and whatever puts the rim back to rest stops that handle first.
 */
#include "WheelSpinController.h"

namespace Platform::Games::SL_TIKO {
namespace {

// The wheel's parts scale from this: the glow is 560 * 1.25 = 700 across, and the labels sit 560 *
// 0.34 = 190.4 from the centre.
constexpr float diameter = 560;
constexpr float borderSpriteToggleInterval = 0.12f;

} // namespace

WheelSpinController& WheelSpinController::Build(Node& parent, std::string name, int segmentCount, GameAudio& audio) {
    Node& root = parent.AddChild(std::move(name), {.size = Vec2(diameter)});
    return root.Add<WheelSpinController>(root, segmentCount, audio);
}

WheelSpinController::WheelSpinController(Node& root, int segmentCount, GameAudio& sounds) : audio(sounds) {
    // The node's name picks the art: exactly "RedWheel" gives the red face, and any other name
    // gives the green one.
    const std::string face = root.Name() == "RedWheel" ? "red-wheel" : "green-wheel";
    Picture(root, "Glow", {.size = Vec2(diameter * 1.25f), .sprite = "fx/glow", .color = Assets::GetColor("accent")});
    const WheelOptions slices{.sliceCount = segmentCount, .startOffsetAngle = 90, .pointerAngle = 90};
    FaceOptions look{.picture = face,
                     .diameter = diameter,
                     .labelRadius = diameter * 0.34f,
                     .labelSize = {110, 64},
                     .labelTurn = -90,
                     .pointerSize = {64, 84},
                     .pointerOverlap = 14};
    look.style = {.font = Font::Display, .size = 46, .outline = {0.12f, Rgb(0x240816)}};
    const WheelFace built = BuildWheelFace(root, {}, slices, look);
    // The stop angle is the index's own, moved back a whole turn at a time only while it lies ahead of the wheel.
    wheel = built.wheel->Add<AngleWheel>(
        WheelOptions{.sliceCount = segmentCount, .extraSpins = 4, .keepsTargetBehind = true, .quiet = true});
    for (const Ref<Label>& label : built.labels) segments.push_back({.valueText = label});
    SetupSegmentTexts();

    borderImage = Picture(root, "Rim", {.size = Vec2(diameter * 1.04f), .sprite = "rim"});
    // The rim was added after the face, so the pointer is raised above it again; the overlays
    // added below still come later than both.
    built.pointer->SetAsLastSibling();
    fullDisableObject =
        Panel(root, "FullDisable", {.size = Vec2(diameter), .fill = Rgb(0x0b0614, 0.72f), .radius = diameter / 2});
    halfDisableObject =
        Panel(root, "HalfDisable", {.size = Vec2(diameter), .fill = Rgb(0x0b0614, 0.35f), .radius = diameter / 2});
    resultShineObject =
        Picture(root, "ResultShine",
                {.at = {0, diameter * 0.34f}, .size = {220, 160}, .sprite = "fx/glow", .color = Rgb(0xfff3b0)})
            .GetNode();
    centerSpinButton = RoundButton(
        root, "Centre",
        {.size = {150, 150}, .text = "SPIN", .style = ButtonStyle::Main(Assets::GetColor("button")), .fontSize = 40});
    ResetWheelEffects();
}

void WheelSpinController::SetupWheelWithValues(const std::vector<double>& values, int targetSegmentCount) {
    if (values.empty() || targetSegmentCount <= 0) return;
    for (std::size_t index = 0; index < segments.size(); ++index) {
        segments[index].serverIndex = int(index);
        // Fewer values than segments repeat from the start: with 8 segments and 4 values, segment
        // 5 takes values[1].
        segments[index].assignedValue = values[index % values.size()];
    }
    SetupSegmentTexts();
}

void WheelSpinController::SetupSegmentTexts() {
    for (WheelSegmentData& segment : segments) {
        if (!segment.valueText) continue;
        if (segment.assignedValue > 0) {
            segment.valueText->SetText("X" + FormatNumber(segment.assignedValue));
            continue;
        }
        // A label that has no value yet keeps what it said, or offers the usual top prize.
        std::string shown = segment.valueText->GetText();
        // The old "X" is stripped because one is put in front again below: "X\n50" becomes "50"
        // and then "X50", however often this runs.
        std::erase_if(shown, [](char character) { return character == '\n' || character == 'X'; });
        shown = Trim(shown);
        segment.valueText->SetText("X" + (shown.empty() || Contains(shown, "<") ? std::string("20") : shown));
    }
}

// With equal values the lowest index wins. A result of 0 can mean either a match on the first
// segment or no match at all.
int WheelSpinController::FindSegmentIndexForValue(double value) const {
    const auto found = std::ranges::find_if(
        segments, [value](const WheelSegmentData& segment) { return std::abs(segment.assignedValue - value) <= 0.01; });
    return found == segments.end() ? 0 : int(found - segments.begin());
}

Routine WheelSpinController::SpinToIndex(int targetIndex) {
    if (wheel->IsSpinning()) co_return;
    currentTargetIndex = targetIndex;
    audio->Play("wheel-spin");
    // Restarting through the handle keeps a single flicker on the rim.
    RestartRoutine(rim, FlickerRim());
    co_await wheel->SpinToIndex(targetIndex);
    audio->Stop("wheel-spin");
    // The flicker has to end before the plain rim is set, or its next step would light the rim
    // again.
    rim.Stop();
    borderImage->SetSprite("rim");
}

// Never ends by itself; it swaps the two lit sprites every 0.12 seconds until its handle is
// stopped.
Routine WheelSpinController::FlickerRim() {
    for (bool lit = true;; lit = !lit) {
        borderImage->SetSprite(lit ? "rim-lit-a" : "rim-lit-b");
        co_await Wait(borderSpriteToggleInterval);
    }
}

void WheelSpinController::SetHalfDisable(bool on) {
    halfDisableObject->SetActive(on);
    // Lifting the overlay leaves the rim as it is; only greying the wheel out puts it to rest.
    if (!on) return;
    rim.Stop();
    borderImage->SetSprite("rim");
}

void WheelSpinController::SetResultShine(bool on) {
    resultShineObject->SetActive(on);
    if (on) audio->Play("wheel-stop");
}

void WheelSpinController::ResetWheelEffects() {
    fullDisableObject->SetActive(false);
    halfDisableObject->SetActive(false);
    resultShineObject->SetActive(false);
    centerSpinButton->SetInteractable(false);
    rim.Stop();
    borderImage->SetSprite("rim");
}

} // namespace Platform::Games::SL_TIKO
