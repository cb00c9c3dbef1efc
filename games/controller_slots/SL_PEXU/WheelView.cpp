/*
 * Turns a disc of prize segments under a pointer and brings it to rest on a chosen one. A segment
 * is known by its index: index times pitch is both its clockwise place on the disc and the disc
 * rotation that puts it under the pointer. SpinTheWheel starts an endless turn, StopWheel replaces
 * it with one that slows down, and PlayWinHighlight then lights the wedge. Both turns share
 * rotationTween, so the old one is killed before a new one starts. LateUpdate only watches the
 * rotation, so ticks come however the disc is being moved.
 */
#include "WheelView.h"

#include "kit/widgets/AngleWheel.h"
#include "kit/widgets/GroupAlpha.h"

namespace Platform::Games::SL_PEXU {

constexpr float minStopDuration = 3;
constexpr float winHighlightFadeDuration = 0.5f;
/// How far from a segment's middle the wheel may rest, as a part of the segment.
constexpr float stopSpread = 0.3f;

WheelView& WheelView::Build(Node& parent, std::string name, std::string_view sprite,
                            const std::vector<std::string>& kinds) {
    Node& node = parent.AddChild(std::move(name), {.size = Vec2(diameter)});
    WheelView& wheel = node.Add<WheelView>();
    const WheelFace face = BuildWheelFace(node, {}, {.sliceCount = int(kinds.size())},
                                          {.picture = std::string(sprite),
                                           .diameter = diameter,
                                           .labelRadius = 172,
                                           .labelSize = {116, 100},
                                           .labelTurn = 0,
                                           .style = {.font = Font::Display, .size = 84, .outline = {0.12f}},
                                           .pointerSize = {108, 144},
                                           .pointerOverlap = 16});
    wheel.disc = face.wheel;
    wheel.pointer = face.pointer;
    // Under the segments' values.
    wheel.winningHighlightRoot = wheel.disc->AddChild("Highlight");
    wheel.winningHighlightRoot->SetSiblingIndex(0);
    wheel.winningHighlightRoot->SetActive(false);
    const PictureOptions wedge{.at = {0, 200}, .size = {400, 400}};
    wheel.winningTriangleShine =
        ImageAnimation::On(Picture(*wheel.winningHighlightRoot, "Shine", wedge), Frames::Named("wedge-shine"), false);
    ImageAnimation::On(Picture(*wheel.winningHighlightRoot, "Border", wedge), Frames::Named("wedge-border"), true,
                       true);
    // Segment, label and prize type share one index, which is also what the Find methods return.
    for (std::size_t index = 0; index < kinds.size(); ++index)
        wheel.wheelItems.push_back({.type = kinds[index], .label = face.labels[index]});
    return wheel;
}

// A value of 0 marks a free segment. With free spins at indices 1, 3, 5 and 7, entries of 5 and 10
// go to 1 and 3. An entry of 0 leaves its segment free, so the next entry of that type lands on
// the same one.
void WheelView::PopulateValues(const std::vector<FeatureValue>& values) {
    for (const FeatureValue& entry : values) {
        const auto item = std::ranges::find_if(wheelItems, [&](const WheelItem& item) {
            return item.value == 0 && EqualsIgnoreCase(item.type, entry.type);
        });
        if (item == wheelItems.end()) {
            Log::Warning(
                "[WheelView:{}] PopulateValues could not place server entry type='{}', value={} — no wheelItem "
                "with matching type and value==0.",
                GetNode().Name(), entry.type, entry.value);
            continue;
        }
        item->value = entry.value;
        item->label->SetText(entry.value > 0 ? std::to_string(entry.value) : "");
    }
}

int WheelView::FindLevelUpIndex() const {
    const auto item = std::ranges::find(wheelItems, "levelUp", &WheelItem::type);
    if (item != wheelItems.end()) return int(item - wheelItems.begin());
    Log::Error(
        "[WheelController] No level-up segment found on wheel '{}'. Mark at least one WheelItem.isLevelUp = true.",
        GetNode().Name());
    return -1;
}

// Type and value must both match, and the first of several equal segments wins. The list of
// segments is gathered only for the error message.
int WheelView::FindTargetIndex(const WheelBonus& bonus) const {
    std::string available;
    for (int index = 0; Has(index); ++index) {
        const WheelItem& item = wheelItems[index];
        if (EqualsIgnoreCase(item.type, bonus.featureType) && item.value == bonus.featureValue) return index;
        available += fmt::format("\n  [{0}] index={0} type='{1}' value={2}", index, item.type, item.value);
    }
    Log::Error(
        "[WheelController] No wheelItem matched bonus: wheelType='{}', featureType='{}', featureValue={}. Available "
        "items on '{}':{}",
        bonus.wheelType, bonus.featureType, bonus.featureValue, GetNode().Name(), available);
    return -1;
}

void WheelView::SpinTheWheel(float degreesPerSecond) {
    rotationTween.Kill();
    // The tween is one full clockwise turn, repeated. At the default 360 degrees a second it takes
    // one second.
    rotationTween =
        Tweens::RotateBy(*disc, -360, 360 / degreesPerSecond).SetEase(Ease::Linear).SetLoops(Tween::endless);
}

Routine WheelView::StopWheel(int targetIndex) {
    if (!Has(targetIndex)) {
        Log::Error("[WheelView:{}] StopWheel: no wheelItem with index={}; aborting stop.", GetNode().Name(),
                   targetIndex);
        co_return;
    }
    rotationTween.Kill();
    // With eight segments the pitch is 45 degrees, so index 3 has its middle at 135 and the disc
    // rests between 121.5 and 148.5. A spread below 0.5 keeps it inside the segment. Index 0 can
    // give a negative angle, which Wrap turns into, say, 350.
    const float stopAngle = Wrap((float(targetIndex) + Random::Range(-stopSpread, stopSpread)) * Pitch(), 360.0f);
    // The clockwise way from here to the stop. Rotation falls as the disc turns, hence the order
    // of the subtraction.
    float distance = Wrap(disc->Rotation() - stopAngle, 360.0f);
    if (distance < 1) distance = 360;
    // Adds whole turns, at least one, until the way is 540 degrees or more, which makes the stop
    // last at least 3 seconds. From 100 degrees two turns are added: 820 degrees in about 4.6
    // seconds. From 200, one is enough: 560 in about 3.1.
    distance += 360 * std::max(1.0f, std::ceil((spinStartSpeed * minStopDuration / 2 - distance) / 360));
    // This ease starts at twice its average speed, which is then the speed of the spin.
    rotationTween = Tweens::RotateBy(*disc, -distance, 2 * distance / spinStartSpeed).SetEase(Ease::OutQuad);
    co_await rotationTween;
    const WheelItem& item = wheelItems[targetIndex];
    Log::Info("[WheelView:{}] Stopped at z={:.2f} (target stopAngle={:.2f}, index={}, type='{}', value={})",
              GetNode().Name(), Wrap(disc->Rotation(), 360.0f), stopAngle, targetIndex, item.type, item.value);
}

Routine WheelView::PlayWinHighlight(int targetIndex) {
    if (!Has(targetIndex)) {
        Log::Error("[WheelView:{}] PlayWinHighlight: no wheelItem with index={}", GetNode().Name(), targetIndex);
        co_return;
    }
    // The highlight is a child of the disc, so this angle is relative to the disc: index 3 gives
    // -135, which lies on that segment wherever the disc rests.
    winningHighlightRoot->SetRotation(-float(targetIndex) * Pitch());
    SetGroupAlpha(*winningHighlightRoot, 0);
    winningHighlightRoot->SetActive(true);
    Tweens::Fade(*winningHighlightRoot, 1, winHighlightFadeDuration);
    winningTriangleShine->StartAnimation();
    co_await winningTriangleShine->UntilDone();
}

void WheelView::ResetRotation() {
    rotationTween.Kill();
    disc->SetRotation(0);
    // At rotation 0 the first segment is under the pointer. Setting both together keeps LateUpdate
    // from raising a tick for the jump.
    underPointer = 0;
    winningHighlightRoot->SetActive(false);
}

void WheelView::LateUpdate() {
    // The pointer falls back from its 18 degree kick in about 0.11 seconds. At full speed eight
    // segments pass at 0.125 second intervals, so it is just back before the next kick.
    pointer->SetRotation(MoveTowards(pointer->Rotation(), 0, 160 * Clock::DeltaTime()));
    const int segment = SliceUnderPointer(disc->Rotation(), int(wheelItems.size()));
    // Stores the new segment while comparing the old one. A frame that passes several segments
    // still raises a single tick.
    if (std::exchange(underPointer, segment) == segment) return;
    pointer->SetRotation(18);
    onTick.Raise();
}

} // namespace Platform::Games::SL_PEXU
