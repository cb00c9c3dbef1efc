/*
 * Runs the bonus wheel, from fading the panel in over the board to paying the award and fading
 * back. RunBonusSequence is the one routine that drives it: it waits for the start button, turns
 * the rings that the result names and then waits for the popup. The button and the popup answer
 * through the flags wheelStartRequested and isAwardTaken, each of which is cleared before its wait
 * begins. Rockets rise beside this in a loop of their own, which the sequence starts and stops.
 */
#include "BonusManager.h"

#include "kit/slot_manager/SpinControls.h"
#include "kit/slot_manager/UIManager.h"

namespace Platform::Games::SL_KOJY {
namespace {

constexpr int segmentCount = 12;
// Has to stay 360 divided by segmentCount, as both the labels' places and the stop angles are
// built from it.
constexpr float segmentDegrees = 30;
constexpr std::array ringNames{"inner", "middle", "outer"};
constexpr std::array ringRadii{165.0f, 275.0f, 385.0f};
// Each ring reaches half a band to either side of its radius: 110 to 220, 220 to 330 and 330 to
// 440. They meet without a gap, and the hub of 220 across fills the middle.
constexpr float ringBand = 110;
// From the bottom edge up to the lowest middle of a rocket, over the bar; from the top edge down to the highest, clear
// of the jackpots. A rocket stands 180 high about its middle.
constexpr float rocketFloor = 140 + 90;
constexpr float rocketCeiling = 125 + 90;

} // namespace

// Starts at a random place on the area's bottom edge and climbs to a random height in its upper
// half. The time follows from the distance: in an area 600 high, a climb from -300 to 150 at speed
// 300 takes 1.5 s. A speed of 0 or less puts the rocket at its goal at once.
void RocketItem::Launch(Node& area, float riseSpeed, Ease riseEase, std::function<void()> onFinished) {
    flight.Stop();
    const Vec2 size = area.Size();
    const float x = Random::Range(-size.x / 2, size.x / 2);
    const float bottom = -size.y / 2;
    const float toY = Random::Range(0.0f, size.y / 2);
    const float seconds = riseSpeed > 0 ? std::abs(toY - bottom) / riseSpeed : 0;
    flight = StartRoutine(Rise({x, bottom}, toY, seconds, riseEase, std::move(onFinished)));
}

// Takes its arguments by value, since the routine goes on after Launch has returned.
Routine RocketItem::Rise(Vec2 from, float toY, float seconds, Ease ease, std::function<void()> onFinished) {
    Node& node = GetNode();
    node.SetPosition(from);
    picture->GetNode().SetActive(true);
    if (seconds > 0) co_await Tweens::MoveY(node, toY, seconds).SetEase(ease);
    node.SetY(toY);
    picture->GetNode().SetActive(false);
    // Without frames there is no burst to wait for, and the rocket ends here.
    if (!anim->textureArray.empty()) {
        PlayFrames(*anim);
        co_await UntilFinished(*anim);
    }
    if (onFinished) onFinished();
    // Comes last, as this component sits on the node that is destroyed.
    node.Destroy();
}

// A name that isn't in the list gives 0, the inner ring, so the result is always a valid index
// into wheelRigs.
int BonusManager::RingToWheelIndex(std::string_view ring) {
    const auto found = std::ranges::find(ringNames, ring);
    return found == ringNames.end() ? 0 : int(found - ringNames.begin());
}

BonusManager::BonusManager(const Managed::Client& client, UniversalPopup& popup, Node& layer)
    : client(client), popup(popup) {
    bonusWheelPanel = Group(layer, "BonusWheel");
    bonusWheelPanel->SetActive(false);
    Managed::BuildBackground(*bonusWheelPanel, "Backdrop", "dial-backdrop");
    // Rockets rise between the bar along the bottom and the jackpots along the top, whole above the one and below
    // the other, so that none crosses a readout.
    rocketAnimationObject = Group(*bonusWheelPanel, "Rockets",
                                  {.anchor = Anchor::Fill,
                                   .at = {0, (rocketFloor - rocketCeiling) / 2},
                                   .size = {0, -(rocketFloor + rocketCeiling)}});
    Node& dial = bonusWheelPanel->AddChild("Dial", {.at = {0, 40}, .size = {900, 900}});
    client.layout->Arrange(dial, {.at = {0, 30}, .scale = 0.76f}, {.at = {0, -110}, .scale = 0.85f});
    Picture(dial, "Rim", {.size = {900, 900}, .sprite = "dial-rim"});
    // Built from the outermost ring inwards, so that the smaller faces lie over the larger ones.
    // The index still follows ringNames.
    for (int index = 2; index >= 0; --index)
        wheelRigs[std::size_t(index)] = BuildRig(dial, index, ringRadii[std::size_t(index)], ringBand);
    Picture(dial, "Hub", {.size = {220, 220}, .sprite = "dial-hub"});
    Picture(dial, "Pointer", {.at = {0, 455}, .size = {110, 120}, .sprite = "dial-pointer"});
    Node& caption = bonusWheelPanel->AddChild("Caption", {.size = {520, 110}});
    Title(caption, "Title", {.size = {520, 110}, .text = "MEGA DIAL", .fontSize = 96});
    client.layout->Arrange(caption, {.at = {-660, 160}}, {.at = {0, 790}});
    // The handler stays attached between bonuses, so a press counts only while a sequence is
    // running.
    client.controls->onStart.Add(this, [this] {
        if (!isBonusFinished) RequestWheelStart();
    });
}

WheelRig BonusManager::BuildRig(Node& dial, int index, float radius, float band) {
    const std::string name = ringNames[std::size_t(index)];
    WheelRig rig;
    rig.container = dial.AddChild("Ring" + name);
    // The diameter at the band's outer edge: (165 + 55) * 2 = 440 for the inner ring.
    const float outer = (radius + band / 2) * 2;
    rig.wheelTransform = rig.container->AddChild("Face", {.size = Vec2(outer)});
    Picture(*rig.wheelTransform, "Segments", {.size = Vec2(outer), .sprite = "ring/" + name});
    for (int segment = 0; segment < segmentCount; ++segment) {
        // Segment i lies i steps clockwise from the pointer; a turn of i steps brings it under the pointer.
        const float angle = 90 - float(segment) * segmentDegrees;
        const Vec2 at = radius * Vec2(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)));
        Node& place = rig.wheelTransform->AddChild(fmt::format("Segment{}", segment), {.at = at});
        // Turns the label so that its top points outwards: segment 3 lies at angle 0, to the
        // right, and is turned by -90.
        place.SetRotation(angle - 90);
        Label& text = Title(place, "Value", {.size = {band * 0.9f, band * 0.7f}, .fontSize = band * 0.5f});
        Node& icon = Picture(place, "PowerUp", {.size = Vec2(band * 0.7f), .sprite = "power-up"}).GetNode();
        icon.SetActive(false);
        rig.segmentTexts.emplace_back(text);
        rig.segmentIcons.emplace_back(icon);
    }
    // The overlays hang on the container and not on the face, so they stand still while the face
    // turns.
    rig.WiningOverlay = Picture(*rig.container, "Win", {.size = Vec2(outer), .sprite = "ring-win/" + name}).GetNode();
    rig.WiningOverlay->SetActive(false);
    rig.FullWheelOverlay =
        Picture(*rig.container, "Veil", {.size = Vec2(outer), .sprite = "ring-veil/" + name}).GetNode();
    return rig;
}

void BonusManager::IntializeBonusWheelValue(const MegaDialConfig& config) {
    // In the order of ringNames, as wheelRigs is indexed the same way.
    const std::array<const std::vector<WheelSegment>*, 3> faces{&config.inner, &config.middle, &config.outer};
    for (std::size_t ring = 0; ring < wheelRigs.size(); ++ring) {
        WheelRig& rig = wheelRigs[ring];
        const std::vector<WheelSegment>& segments = *faces[ring];
        // Segments beyond the twelve places are ignored, and places without a segment keep what
        // they showed.
        for (std::size_t index = 0; index < std::min(rig.segmentTexts.size(), segments.size()); ++index) {
            const WheelSegment& segment = segments[index];
            rig.segmentIcons[index]->SetActive(segment.isPowerUp);
            rig.segmentTexts[index]->SetText(segment.isPowerUp ? "" : std::to_string(segment.multiplier));
        }
    }
}

// Does nothing without a triggered bonus. The routine gets its own copy of the bonus, so the
// caller's need not outlive this call.
void BonusManager::BonusWheel(const std::optional<MegaDialBonus>& bonus) {
    if (bonus && bonus->isTriggered) StartRoutine(RunBonusSequence(*bonus));
}

// The first press hides the button and sets the flag; further ones are ignored until the next
// sequence clears it.
void BonusManager::RequestWheelStart() {
    if (wheelStartRequested) return;
    client.controls->ShowStartButton(false);
    wheelStartRequested = true;
}

void BonusManager::ResetWheels() {
    for (WheelRig& rig : wheelRigs) {
        // Puts segment 0 back under the pointer, the position from which the stop angles are
        // counted.
        rig.wheelTransform->SetRotation(0);
        rig.container->SetActive(true);
        rig.FullWheelOverlay->SetActive(true);
        rig.WiningOverlay->SetActive(false);
    }
}

// The node is switched on before it fades in, and switched off only once it has faded out.
Routine BonusManager::Fade(Node& node, float alpha) {
    if (alpha > 0) node.SetActive(true);
    co_await Tweens::Fade(node, alpha, fadeDuration);
    if (alpha <= 0) node.SetActive(false);
}

Routine BonusManager::RunBonusSequence(MegaDialBonus bonus) {
    isBonusFinished = false;
    ResetWheels();
    // Not awaited, so the board fades out while the panel is being prepared and faded in.
    StartRoutine(Fade(*client.board, 0));
    wheelStartRequested = false;
    client.controls->ShowStartButton(false);
    // Starts the panel from clear; otherwise the fade would begin at whatever alpha it had.
    bonusWheelPanel->GetOrAdd<CanvasGroup>().alpha = 0;
    co_await Fade(*bonusWheelPanel, 1);

    client.controls->ShowStartButton(true);
    StartRocketAnimation();
    co_await WaitUntil([this] { return wheelStartRequested; });

    // Stays empty if each spin is a power-up or there are none; the popup and the payment are then
    // skipped.
    std::optional<Spin> final;
    // A power-up leads on to the next spin, and the first other result ends the loop. With a
    // power-up on the inner ring and a multiplier on the middle one, the outer ring stays veiled.
    for (const Spin& spin : bonus.spins) {
        WheelRig& rig = wheelRigs[std::size_t(RingToWheelIndex(spin.ring))];
        rig.FullWheelOverlay->SetActive(false);
        co_await Wait(1);
        co_await RotateWheels(rig, spin.stopIndex);
        rig.WiningOverlay->SetActive(true);
        if (spin.isPowerUp) {
            co_await Wait(stepUpDelay);
            continue;
        }
        co_await Wait(1);
        final = spin;
        break;
    }
    if (final) {
        client.audio->Play("bonusWin");
        client.controls->HideStartButton();
        // Cleared before the popup opens, because the popup's callback sets it and the wait below
        // depends on it.
        isAwardTaken = false;
        // The amount is the bonus's total, while the multiplier comes from the last spin alone.
        popup->ShowUniversalWinPopup(
            WinPopupType::BonusComplete, bonus.totalAwardValue, 0,
            [this, award = bonus.totalAwardValue] {
                Managed::UIManager& ui = *client.ui;
                ui.UpdateBalance(ui.currentBalance + award, true);
                ui.currentBalance += award;
                isAwardTaken = true;
            },
            final->multiplier);
        co_await WaitUntil([this] { return isAwardTaken; });
    }
    StartRoutine(Fade(*client.board, 1));
    co_await Fade(*bonusWheelPanel, 0);
    client.controls->HideStartButton();
    StopRocketAnimation();
    isBonusFinished = true;
}

Routine BonusManager::RotateWheels(WheelRig& rig, int stopIndex) {
    client.audio->Play("WheelArrowTick");
    // Whole turns plus the way to the segment: stop index 4 adds 120 degrees, which brings the
    // segment lying 120 degrees clockwise from the pointer up to it.
    const float end = float(fullRotations) * 360 + float(stopIndex) * segmentDegrees;
    co_await Tweens::RotateFull(*rig.wheelTransform, end, spinTime).SetEase(Ease::OutQuad);
    client.audio->Play("WheelArrowStop");
}

void BonusManager::StartRocketAnimation() {
    activeRockets.clear();
    client.audio->Play("rocketBackground");
    rocketSpawnLoop = StartRoutine(SpawnLoop());
}

// Never ends by itself; StopRocketAnimation has to stop it.
Routine BonusManager::SpawnLoop() {
    for (;;) {
        // Rockets destroy themselves after their flight. Their empty references have to go, or the
        // count would stay at the limit and no new rocket would rise.
        std::erase_if(activeRockets, [](const Ref<RocketItem>& rocket) { return !rocket; });
        if (std::ssize(activeRockets) < maxConcurrentRockets) {
            Node& node = rocketAnimationObject->AddChild("Rocket", {.size = {90, 180}});
            Image& picture = Picture(node, "Body", {.size = {90, 180}, .sprite = "rocket"});
            Image& burst = Picture(node, "Burst", {.size = {420, 420}, .sprite = "burst"});
            burst.GetNode().SetActive(false);
            ImageAnimation& frames = burst.GetNode().Add<ImageAnimation>();
            frames.SetSequence("burst");
            frames.doLoopAnimation = false;
            RocketItem& rocket = node.Add<RocketItem>(picture, frames);
            activeRockets.emplace_back(rocket);
            rocket.Launch(*rocketAnimationObject, riseSpeed, riseEase, {});
        }
        // Also waits when the limit is reached, so the loop gives up control on each pass.
        co_await Wait(Random::Range(spawnIntervalRange.x, spawnIntervalRange.y));
    }
}

void BonusManager::StopRocketAnimation() {
    client.audio->StopSource("rocket");
    // The loop is stopped before the rockets are cleared away, so that it adds no new one. Those
    // that have already destroyed themselves are skipped.
    rocketSpawnLoop.Stop();
    for (const Ref<RocketItem>& rocket : activeRockets)
        if (rocket) rocket->GetNode().Destroy();
    activeRockets.clear();
}

} // namespace Platform::Games::SL_KOJY
