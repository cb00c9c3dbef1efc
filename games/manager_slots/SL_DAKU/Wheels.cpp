/*
 * Runs two bonus wheels that stop at the segment set beforehand in `targetIndex`. The carousel is
 * filled by StartBonus, set turning by OnSpinStart, halted by WaitForTargetIndex once its angle
 * reaches the target's, and put back to rest by Close; isBonusPlaying stays true until Close's
 * popup has finished. The golden wheel compares no angles: StopWheel switches on the target
 * segment's collider alone, and the stopper at the pointer reports the touch to OnSegmentHit. Both
 * wheels keep the rotation they stopped at for their next run.
 */
#include "Wheels.h"

namespace Platform::Games::SL_DAKU {
namespace {

// Degrees below the target angle within which the carousel counts as arrived. At 90 degrees a
// second a frame of 1/60 s moves it by 1.5; a window narrower than one frame's step could be
// jumped over, costing another turn.
constexpr float tolerance = 5;
constexpr int goldSegments = 12;

// fmod keeps the sign, so a negative remainder is lifted by one turn: -400 leaves -40 and gives
// 320.
float Normalized(float degrees) {
    const float turned = std::fmod(degrees, 360.0f);
    return turned < 0 ? turned + 360 : turned;
}

} // namespace

BonusManager::BonusManager(Node& layer, const Managed::Client& parts) : client(parts) {
    bonusPanel = Group(layer, "CarouselPanel");
    Panel(*bonusPanel, "Shade", {.anchor = Anchor::Fill, .fill = Gradient(Rgb(0x050b24, 0.82f)), .blocksInput = true});
    // The wheel, its lights and all, and its plate stand side by side between the jackpot's plate and the total win's,
    // which the shade dims.
    Node& holder = bonusPanel->AddChild("Carousel", {.at = {-190, 20}});
    holder.SetScale(0.64f);
    Picture(holder, "Halo", {.size = {1150, 1150}, .sprite = "fx/glow", .color = Rgb(0x7fe8ff, 0.5f)});
    lightOff = Picture(holder, "Lights", {.size = {940, 940}, .sprite = "carousel-lights"}).GetNode();
    rotator = holder.AddChild("Rotator");
    Picture(*rotator, "Face", {.size = {840, 840}, .sprite = "carousel"});
    for (int index = 0; index < segmentCount; ++index) {
        // The wheel turns towards smaller angles; segment i lies under the pointer at i segments.
        stoppingAngles.push_back(float(index) * degreesPerSegment);
        Node& slice = rotator->AddChild(fmt::format("Segment{}", index));
        // Segment 3 is drawn at -90, so it comes to the top when the rotator stands at 90.
        slice.SetRotation(-float(index) * degreesPerSegment);
        valueTextList.emplace_back(
            Title(slice, "Value", {.at = {0, 300}, .size = {150, 80}, .fontSize = 58, .color = Rgb(0xfff4c2)}));
    }
    // Hub and pointer hang on the holder, not on the rotator, so they stand still while the face
    // turns.
    Picture(holder, "Hub", {.size = {260, 260}, .sprite = "carousel-hub"});
    Picture(holder, "Pointer", {.at = {0, 440}, .size = {110, 130}, .sprite = "pointer"});

    Node& side = bonusPanel->AddChild("CarouselSide", {.at = {312, 20}});
    side.SetScale(0.9f);
    Node& info = Panel(side, "Info", {.at = {0, 90}, .size = {380, 330}, .sprite = "plate"});
    const auto row = [&info](std::string name, std::string caption, float y, Color color) -> Label& {
        // StartBonus looks up "GoldCaption" by this composed name, so the row's name and the
        // suffix must match it there. A row at 95 puts its caption at 123 and its figure at 81.
        Text(info, name + "Caption",
             {.at = {0, y + 28}, .size = {320, 34}, .text = std::move(caption), .fontSize = 28});
        return Title(info, std::move(name), {.at = {0, y - 14}, .size = {320, 54}, .fontSize = 46, .color = color});
    };
    betPerLineText = row("Bet", "BET", 95, Color::White);
    goldMultiplyertextText = row("Gold", "GOLD SPIN", -5, Rgb(0xffe9a0));
    winText = row("Win", "CAROUSEL PRIZE", -105, Rgb(0xffd84a));
    Spin_Button = TextButton(side, "SpinButton", {.at = {0, -160}, .size = {300, 100}, .text = "SPIN"});
    Spin_Button->onClick.Add(this, [this] { OnSpinStart(); });

    winPopup = Panel(*bonusPanel, "AwardPopup", {.size = {820, 460}, .sprite = "plate", .blocksInput = true});
    Title(*winPopup, "Title", {.at = {0, 110}, .size = {740, 100}, .text = "CAROUSEL PRIZE", .fontSize = 72});
    Title(*winPopup, "Amount", {.at = {0, -40}, .size = {740, 140}, .fontSize = 110, .color = Rgb(0xffd84a)});
    winPopup->SetActive(false);
    bonusPanel->SetActive(false);
}

// Must come before StartBonus, which shows the gold row if this text is not empty. Close empties
// it again, so it lasts for one carousel.
void BonusManager::SetGoldAward(const std::string& text) { goldMultiplyertextText->SetText(text); }

// An index outside the list yields 0, the angle of segment 0, so the wheel still finds a place to
// stop. Index 2 yields 60.
float BonusManager::StoppingAngle(int index) const {
    return index >= 0 && index < std::ssize(stoppingAngles) ? stoppingAngles[std::size_t(index)] : 0;
}

void BonusManager::StartBonus(bool autoSpinOn) {
    // Segments beyond the end of `values` are blanked, which also removes texts left by an
    // earlier, longer list.
    for (std::size_t index = 0; index < valueTextList.size(); ++index)
        valueTextList[index]->SetText(index < values.size() ? fmt::format("x{}", values[index]) : "");
    Spin_Button->GetNode().SetActive(!autoSpinOn);
    // With the button hidden, this delay is what starts the wheel in automatic play.
    if (autoSpinOn) Tweens::Delay(this, 2).OnComplete([this] { OnSpinStart(); });
    // The gold spin's row shows only when the carousel follows one.
    const bool afterGoldSpin = !goldMultiplyertextText->GetText().empty();
    goldMultiplyertextText->GetNode().SetActive(afterGoldSpin);
    goldMultiplyertextText->GetNode().Parent()->Find("GoldCaption")->SetActive(afterGoldSpin);
    bonusPanel->SetActive(true);
    betPerLineText->SetText(FormatNumber(multipler));
    isBonusPlaying = true;
}

void BonusManager::OnSpinStart() {
    if (PlayButtonAudio) PlayButtonAudio();
    Spin_Button->SetInteractable(false);
    // The handle stays set until WaitForTargetIndex empties it, so a second start during a spin
    // adds neither a turn nor a routine.
    if (rotationTween) return;
    rotationTween =
        Tweens::RotateBy(*rotator, -360, 2).SetEase(Ease::Linear).SetLoops(Tween::endless, Loop::Incremental);
    // The first switch is made here because the repeating delay makes its own only after 0.25 s.
    lightOff->SetActive(!lightOff->IsActiveSelf());
    blink = Tweens::Delay(this, 0.25f).SetLoops(Tween::endless).OnLoop([this] {
        lightOff->SetActive(!lightOff->IsActiveSelf());
    });
    StartRoutine(WaitForTargetIndex());
}

Routine BonusManager::WaitForTargetIndex() {
    if (!rotationTween) co_return;
    if (PlaySpinAudio) PlaySpinAudio();
    winText->SetText(FormatNumber(finalPayout, "F3"));
    // At 360 degrees in 2 s this lets one whole turn pass at full speed before the wheel slows.
    co_await Wait(2);
    rotationTween.SetSpeed(0.5f);
    const float target = StoppingAngle(targetIndex);
    // The angle falls, so it enters the window from above: for 60, at the first frame in (55, 60].
    // Zero needs a case of its own, since angles just below it read as almost 360; there the
    // window is [0, 5).
    co_await WaitUntil([this, target] {
        const float angle = Normalized(rotator->Rotation());
        return target == 0 ? angle < tolerance : angle > target - tolerance && angle <= target;
    });
    rotationTween.Kill();
    // Emptying the handle lets OnSpinStart run again for the next bonus.
    rotationTween = {};
    // `offSet` is a tenth of a segment, 3 degrees, so segment 2 comes to rest at 57. The routine
    // goes on without waiting for these 0.2 s.
    Tweens::Rotate(*rotator, target - offSet, 0.2f).SetEase(Ease::Linear);
    blink.Kill();
    lightOff->SetActive(false);
    if (StopSpinAudio) StopSpinAudio();
    // The index is checked before it is used. A segment worth nothing skips the win sound and its
    // second of waiting, and goes straight to the popup.
    const bool pays = targetIndex >= 0 && targetIndex < std::ssize(values) && multipler * values[targetIndex] > 0;
    if (pays) {
        if (PlayWinAudio) PlayWinAudio();
        co_await Wait(1);
        if (StopWinAudio) StopWinAudio();
    }
    Close();
}

// The reset hangs on the popup's tween: the panel stays up while it grows for 1.3 s, and
// isBonusPlaying falls last, when texts, lights and button are ready for another bonus.
void BonusManager::Close() {
    winPopup->SetScale(0);
    winPopup->SetActive(true);
    (*winPopup)["Amount"].Require<Label>().SetText(FormatNumber(finalPayout, "F3"));
    Tweens::Scale(*winPopup, 1, 1.3f).SetEase(Ease::OutElastic).OnComplete([this] {
        winPopup->SetActive(false);
        bonusPanel->SetActive(false);
        winText->SetText("");
        goldMultiplyertextText->SetText("");
        lightOff->SetActive(true);
        Spin_Button->SetInteractable(true);
        isBonusPlaying = false;
    });
}

WheelView::WheelView(Node& panel) {
    wheel = panel.AddChild("GoldenWheel");
    Picture(*wheel, "Face", {.size = {760, 760}, .sprite = "golden-wheel"});
    const float step = 360.0f / goldSegments;
    for (int index = 0; index < goldSegments; ++index) {
        Node& slice = wheel->AddChild(fmt::format("Segment{}", index));
        slice.SetRotation(-float(index) * step);
        // Cream display type in its dark outline, as large as a slice holds, reads on every shade of the gold.
        Label& label =
            Title(slice, "Value", {.at = {0, 265}, .size = {148, 80}, .fontSize = 58, .color = Rgb(0xfff4c2)});
        // The tip lies 360 from the wheel's centre. The stopper sits 40 below the pointer's 400,
        // also at 360, so each tip passes through it at the top.
        Node& tip = slice.AddChild("Tip", {.at = {0, 360}, .size = {20, 20}});
        Collider& collider = tip.Add<Collider>(ColliderOptions{.size = {20, 20}, .isTrigger = true});
        // Tips start switched off, so none can touch the stopper before StopWheel chooses one.
        collider.SetEnabled(false);
        // Even segments take multipliers and odd ones coins, six of each.
        wheelItems.push_back({.type = index % 2 == 0 ? "MULTIPLIERS" : "COINS",
                              .index = index,
                              .valueText = label,
                              .collider = collider});
    }
    Node& pointer = Picture(panel, "Pointer", {.at = {0, 400}, .size = {100, 120}, .sprite = "pointer"}).GetNode();
    pointer.AddChild("Stopper", {.at = {0, -40}, .size = {12, 30}}).Add<WheelStoper>(*this);
}

WheelStoper::WheelStoper(WheelView& wheel) : wheel(wheel) {}

void WheelStoper::Awake() {
    GetNode()
        .Add<Collider>(ColliderOptions{.size = {12, 30}, .isTrigger = true})
        .onTriggerEnter.Add(this, [this](Collider& touching) {
            const std::vector<WheelItem>& items = wheel->wheelItems;
            // The segment is recognised by its collider; a touch from anything else is ignored.
            const auto found = std::ranges::find_if(
                items, [&touching](const WheelItem& item) { return item.collider.Get() == &touching; });
            if (found != items.end()) wheel->OnSegmentHit(*found);
        });
}

// Zero marks a free segment. Values go to free segments of their type in index order, so
// multipliers 2 and 5 on an empty wheel land on segments 0 and 2.
void WheelView::PopulateValues(const GoldSpin& goldSpin) {
    const auto fill = [this](const std::vector<int>& taken, const std::string& type) {
        for (const int value : taken) {
            const auto free = std::ranges::find_if(
                wheelItems, [&type](const WheelItem& item) { return item.type == type && item.value == 0; });
            // Once all six segments of a type are taken, the remaining values are dropped.
            if (free == wheelItems.end()) return;
            free->value = value;
            free->valueText->SetText(fmt::format("{}x", value));
        }
    };
    fill(goldSpin.multiplierValues, "MULTIPLIERS");
    fill(goldSpin.wheelValues, "COINS");
}

// Ends while the wheel is still turning; `hasStopped` tells when it has come to rest.
// `targetIndex` must be from 0 to 11, as no other index switches on a collider that could stop it.
Routine WheelView::StopWheel() {
    hasStopped = false;
    Tweens::Kill(*wheel, true);
    // The target of an earlier gold spin is still switched on and would end the opening turns
    // early.
    for (const WheelItem& item : wheelItems) item.collider->SetEnabled(false);
    // A second gold spin turns on from where the first left the wheel, read as an angle of one turn.
    wheel->SetRotation(Normalized(wheel->Rotation()));
    co_await Tweens::RotateFull(*wheel, -720, 2.2f).SetEase(Ease::Linear);
    for (const WheelItem& item : wheelItems) item.collider->SetEnabled(item.index == targetIndex);
    Log::Info("Collider enabled ONLY for index {0}", targetIndex);
    // From 0, the opening turns run at about 327 degrees a second and this one at 300, both
    // linear, so the handover hardly shows.
    rotationTween =
        Tweens::RotateBy(*wheel, -360, 1.2f).SetEase(Ease::Linear).SetLoops(Tween::endless, Loop::Incremental);
    Log::Info("Waiting for target collider hit...");
}

void WheelView::OnSegmentHit(const WheelItem&) {
    // The first touch sets the flag and stops the wheel; later ones change nothing until StopWheel
    // clears it.
    if (std::exchange(hasStopped, true)) return;
    Tweens::Kill(*wheel, true);
}

} // namespace Platform::Games::SL_DAKU
