/*
 * Plays the bonus wheel from its entrance to its closing. `PlayBonusWheel` strings the steps
 * together: the intro, the wait for the player's tap, the spin to the slice that the result names,
 * then either the instant win or the progressive wheel, and the closing. The result is fixed
 * before the wheel turns, so the spin just shows it. The endless tweens are kept in members,
 * because later steps have to kill them before they move the same nodes. `ResetWheel` puts
 * everything back at its starting place, so the same objects serve each bonus.
 */
#include "BonusWheelManager.h"

#include "kit/slot_manager/SpriteAmounts.h"

namespace Platform::Games::SL_QERN {
namespace {

constexpr int sliceCount = 12;
// Between the jackpot plates above and the win readout below, clear of both in a window of any shape: the plates keep
// to the middle of the stage, the readout to its foot, which a window wider than the design brings nearest.
constexpr Vec2 wheelCentre{0, -48};
constexpr float wheelScale = 0.93f;

constexpr float dimAlpha = 0.7f;
constexpr float bubbleLead = 0.15f;
constexpr float wheelEnterOffset = 1700;
constexpr float wheelRiseDuration = 0.5f;
constexpr float tiltAngle = 6;
constexpr float hopHeight = 25;
constexpr float borderStartAngle = -180;
constexpr float borderDelay = 0.7f;
constexpr float borderDuration = 0.6f;
constexpr float textSlideOffset = 900;
constexpr float idleRotateDuration = 20;

constexpr float spinDuration = 6.5f;
constexpr int fullTurns = 5;
constexpr int borderTurns = 2;
// The disc turns this many degrees beyond its slice and then swings back onto it.
constexpr float overshootAngle = 8;
constexpr float glowPulseScale = 9;
constexpr float glowPulseInterval = 3;

constexpr float winCountDuration = 1;
constexpr float winFlyDuration = 0.6f;
constexpr float resultHoldDuration = 2.8f;
constexpr float progressiveLandHold = 2;
constexpr float wheelExitDuration = 0.9f;
constexpr float closeDuration = 0.5f;

} // namespace

BonusWheelManager::BonusWheelManager(Node& panel, const Managed::Client& client, BonusStart& start)
    : client(client), start(start) {
    dimOverlay = Group(panel, "Dim").Add<Image>(Color::Black);
    // The dimmed layer takes the pointer, so that the controls under the panel cannot be pressed
    // while the wheel is up.
    dimOverlay->raycastTarget = true;
    // The root shrinks away on its own as the wheel leaves; it stands at the wheel's size within the stand.
    Node& stand = panel.AddChild("WheelStand", {.at = wheelCentre});
    stand.SetScale(wheelScale);
    bonusWheelRoot = stand.AddChild("WheelRoot");
    bgGlow = BuildSkeletal(*bonusWheelRoot, "Glow", "shine");
    glowPulse = Picture(*bonusWheelRoot, "GlowPulse",
                        {.size = {200, 200}, .sprite = "fx/ring", .color = Rgb(0x8ff0ff), .blend = Blend::Additive});
    BuildWheel(*bonusWheelRoot);
    landParticles = BuildSkeletal(*bonusWheelRoot, "Stars", "stars");
    loopBubble = BuildSkeletal(panel, "LoopBubbles", "bubble-loop");
    bubbleAnimation = BuildSkeletal(panel, "Bubbles", "bubble-burst");

    Node& second = Group(panel, "ProgressiveWheel");
    progressive = second.Add<ProgressiveWheel>(second, client, start);
    // The two fountains mirror each other, at -400 and 400 from the middle.
    for (const float side : {-1.0f, 1.0f})
        fountains.emplace_back(Managed::CoinFountainPool::Build(
            panel, side < 0 ? "LeftFountain" : "RightFountain",
            {.spawnOrigin = {side * 400, -300}, .aim = Managed::ThrowByAngle(90, 36, {420, 760}), .fallToY = -1300}));
    const Shape shade{.radius = Shape::round, .fill = Color::Black.WithAlpha(0.8f), .softness = 40};
    instantWin = Panel(panel, "InstantWin", {.size = {760, 270}, .style = shade});
    instantWinText = Managed::AmountLabel(*instantWin, "Amount", {}, {700, 240});
    // The panel stays off until `ResetWheel` turns it on for a bonus.
    panel.SetActive(false);
}

void BonusWheelManager::BuildWheel(Node& root) {
    // Everything below hangs on `wheel`, so it rises and tilts as one. The border and the disc
    // turn by themselves inside it, and the pointer, which is not a child of the disc, stays at
    // the top.
    wheel = root.AddChild("Wheel");
    ringGlow = Picture(*wheel, "RingGlow",
                       {.size = {1400, 1400}, .sprite = "fx/glow", .color = Rgb(0xffd76a), .blend = Blend::Additive});
    wheelBorder = Picture(*wheel, "Border", {.size = {900, 900}, .sprite = "wheel-border"}).GetNode();
    innerWheel = Picture(*wheel, "Disc", {.size = {800, 800}, .sprite = "wheel"}).GetNode();
    for (int index = 0; index < sliceCount; ++index) {
        Node& slice = innerWheel->AddChild(fmt::format("Slice{}", index));
        // Twelve slices take 30 degrees each, laid out in the negative direction: slice 3 stands
        // at -90.
        slice.SetRotation(-360.0f / sliceCount * float(index));
        Label& text = Title(slice, "Value", {.at = {0, 250}, .size = {170, 84}, .fontSize = 76});
        // Turned a quarter, the amount runs along the slice's radius instead of across it.
        text.GetNode().SetRotation(90);
        sliceTexts.emplace_back(text);
    }
    Picture(*wheel, "Pointer", {.at = {0, 378}, .size = {110, 110}, .sprite = "pointer"});
    BuildTouchToSpin(*wheel);
}

void BonusWheelManager::BuildTouchToSpin(Node& root) {
    Button& badge = RoundButton(root, "TouchToSpin", {.size = {200, 200}, .style = ButtonStyle::Main(Rgb(0xe0342c))});
    // The badge and the start button both end the same wait in `BonusStart`; a tap outside that
    // wait does nothing.
    badge.onClick.Add(start.Get(), &BonusStart::OnSpinTapped);
    touchToSpin = badge.GetNode();
    Node& words = touchToSpin->AddChild("Words", {.size = {1080, 200}});
    // The mask is 1080 wide, so it ends 540 from the middle. The words start 900 out and cannot be
    // seen until they slide in.
    words.Add<RectMask>();
    touchText = Title(words, "Touch", {.at = {0, 24}, .size = {150, 50}, .text = "TOUCH", .fontSize = 44}).GetNode();
    toSpinText =
        Title(words, "ToSpin", {.at = {0, -24}, .size = {150, 46}, .text = "TO SPIN", .fontSize = 38}).GetNode();
}

void BonusWheelManager::InitializeSliceValues(const std::vector<WheelSlice>& slices) {
    // If the lists differ in length, the shorter one sets the limit. Slices of other types get no
    // text, and amounts show two decimals at most, so 2.5 stays 2.5.
    for (std::size_t index = 0; index < std::min(slices.size(), sliceTexts.size()); ++index)
        if (slices[index].type == "instant_win") sliceTexts[index]->SetText(FormatNumber(slices[index].value, "0.##"));
}

Routine BonusWheelManager::PlayBonusWheel(PrizeWheelResult result, bool inFreeSpins) {
    co_await PlayTriggerIntro();
    co_await start->WaitForStart();
    co_await SpinToSlice(result.sliceIndex);
    CelebrateLanding();

    // A progressive result without its details takes the other branch, where it is held and closed
    // without an amount.
    if (result.type == "progressive" && result.progressivePrizeWheel) {
        co_await Wait(progressiveLandHold);
        // The first wheel has to be gone before the second one enters, so this exit is waited for.
        co_await ExitBonusWheel();
        co_await progressive->PlayProgressiveWheel(*result.progressivePrizeWheel, inFreeSpins);
    } else {
        if (result.type == "instant_win") co_await PlayInstantWin(result.winCash, inFreeSpins);
        co_await Wait(resultHoldDuration);
        // This exit is left running. It lasts 0.9 s; after a wait of 0.4 s the closing adds its
        // own fade of 0.5 s, so the two end together.
        ExitBonusWheel();
        co_await Wait(wheelExitDuration - closeDuration);
    }
    co_await CloseBonusObjects();
}

void BonusWheelManager::ResetWheel() {
    // The loops go first, as they would otherwise move the nodes away from the values set below.
    KillLoopTweens();
    GetNode().SetActive(true);
    bonusWheelRoot->SetActive(true);
    bonusWheelRoot->SetScale(1);
    for (const auto& effect : {bgGlow, bubbleAnimation, loopBubble, landParticles}) HideSkeletal(*effect);
    for (const auto& image : {dimOverlay, ringGlow, glowPulse}) image->SetAlpha(0);
    bgGlow->SetAlpha(0);
    instantWin->SetActive(false);
    // The wheel waits 1700 below its place, from where the intro brings it up.
    wheel->SetY(-wheelEnterOffset);
    innerWheel->SetRotation(0);
    wheelBorder->SetScale(0);
    wheelBorder->SetRotation(borderStartAngle);
    touchToSpin->SetScale(1);
    touchText->SetX(-textSlideOffset);
    toSpinText->SetX(textSlideOffset);
}

Routine BonusWheelManager::PlayTriggerIntro() {
    ResetWheel();
    co_await Tweens::Fade(*dimOverlay, dimAlpha, 0.15f);
    client.gameLogoObject->SetActive(false);
    PlaySkeletal(*bubbleAnimation, false);
    PlaySkeletal(*loopBubble, true);
    client.audio->Play("wheelAppear");

    // The steps add up to about 3 s. Each joined hop or drop takes 0.12 s and so ends within the
    // tilt of 0.3 s that it goes with; the tilts shrink from 6 degrees to -3.6 and then to 0.
    co_await Tweens::Sequence(this)
        .AppendInterval(bubbleLead)
        .Append(Tweens::MoveY(*wheel, 0, wheelRiseDuration).SetEase(Ease::OutSine))
        .Append(Tweens::Rotate(*wheel, tiltAngle, 0.3f))
        .Join(Tweens::MoveY(*wheel, hopHeight, 0.12f))
        .Append(Tweens::Rotate(*wheel, -0.6f * tiltAngle, 0.3f))
        .Join(Tweens::MoveY(*wheel, 0, 0.12f).SetEase(Ease::InQuad))
        .Append(Tweens::Rotate(*wheel, 0, 0.15f))
        .AppendInterval(borderDelay)
        .AppendCallback([this] { HideSkeletal(*loopBubble); })
        .Append(Tweens::Scale(*wheelBorder, 1, borderDuration).SetEase(Ease::OutCubic))
        .Join(Tweens::RotateFull(*wheelBorder, 0, borderDuration).SetEase(Ease::OutCubic))
        .AppendCallback([this] { client.audio->Play("touchToSpin"); })
        .Append(Tweens::MoveX(*touchText, 0, 0.35f).SetEase(Ease::OutBack))
        .Join(Tweens::MoveX(*toSpinText, 0, 0.35f).SetEase(Ease::OutBack));

    // The two loops start after the intro, so the disc stands still while the wheel rises. Each
    // turn adds to the last, which keeps the disc going without a jump back.
    idleRotateTween = Tweens::RotateBy(*innerWheel, -360, idleRotateDuration)
                          .SetEase(Ease::Linear)
                          .SetLoops(Tween::endless, Loop::Incremental);
    touchPulseTween =
        Tweens::Scale(*touchToSpin, 1.08f, 0.6f).SetEase(Ease::InOutSine).SetLoops(Tween::endless, Loop::Yoyo);
}

Routine BonusWheelManager::SpinToSlice(int sliceIndex) {
    // The idle turn has to end before the disc's angle is read below, or it would go on turning
    // the disc against the spin. The glow pulse is killed here as well, so it is started after
    // this.
    KillLoopTweens();
    Tweens::Scale(*touchToSpin, 0.0f, 0.4f).SetEase(Ease::InBack);
    PlaySkeletal(*bgGlow, true);
    Tweens::Fade(*bgGlow, 1, 0.4f);
    PlaySkeletal(*landParticles, true);
    StartGlowPulse();
    client.audio->Play("wheelSpinning");

    // Slice 3 stands at -90 on the disc, so the disc has to come to rest at 90, give or take whole
    // turns, to bring it under the pointer.
    const float target = LandingAngle(innerWheel->Rotation(), 360.0f / sliceCount * float(sliceIndex), fullTurns);
    // The long turn takes 6.5 s and the swing back 0.4 s, and the stop's sound waits for both.
    co_await Tweens::Sequence(this)
        .Append(Tweens::RotateFull(*innerWheel, target - overshootAngle, spinDuration).SetEase(Ease::OutCubic))
        .Join(Tweens::RotateFull(*wheelBorder, -360 * borderTurns, spinDuration).SetEase(Ease::OutCubic))
        .Append(Tweens::Rotate(*innerWheel, target, 0.4f).SetEase(Ease::InOutSine));
    client.audio->Play("wheelStop");
}

void BonusWheelManager::StartGlowPulse() {
    glowPulse->GetNode().SetScale(0);
    glowPulse->SetAlpha(1);
    // The ring grows for 1 s and fades over the last 0.3 s of that. A rest of 2.4 s follows, so a
    // pulse comes every 3.4 s.
    glowPulseTween = Tweens::Sequence(this)
                         .Append(Tweens::Scale(glowPulse->GetNode(), glowPulseScale, 1))
                         .Insert(0.7f, Tweens::Fade(*glowPulse, 0, 0.3f))
                         .AppendInterval(glowPulseInterval - 0.6f)
                         .SetLoops(Tween::endless);
}

void BonusWheelManager::CelebrateLanding() {
    PlaySkeletal(*bubbleAnimation, false);
    PlaySkeletal(*loopBubble, true);
    // The tween is kept because `ExitBonusWheel` has to end it before it fades the same glow out.
    ringPulseTween = Tweens::Fade(*ringGlow, 1, 0.5f).SetEase(Ease::InOutSine).SetLoops(Tween::endless, Loop::Yoyo);
}

Routine BonusWheelManager::PlayInstantWin(double winCash, bool inFreeSpins) {
    Node& text = *instantWin;
    const auto write = [this](double amount) { instantWinText->SetText(Managed::ToSpriteString(amount)); };
    write(0);
    // An earlier win left the plate small and at the win field, so its place and scale are set
    // anew before it is shown.
    text.SetPosition(wheelCentre);
    text.SetScale(0);
    text.SetActive(true);
    for (const auto& fountain : fountains) fountain->StartFountain();

    co_await Tweens::Scale(text, 1, 0.3f).SetEase(Ease::OutBack);
    co_await Tweens::Number(this, 0, winCash, winCountDuration, write);
    // The exact prize is written after the count, whatever its last step showed.
    write(winCash);
    co_await Wait(0.3);
    co_await Tweens::Sequence(this)
        .Append(Tweens::MoveWorld(text, client.ui->WinFlyTarget(), winFlyDuration).SetEase(Ease::InQuad))
        .Join(Tweens::Scale(text, 0.3f, winFlyDuration).SetEase(Ease::InQuad));
    text.SetActive(false);
    // The prize is added once the amount has flown to the win field. During free spins the win
    // alone grows, and the balance is left as it is.
    start->PayOut(winCash, !inFreeSpins);
}

Tween BonusWheelManager::ExitBonusWheel() {
    // The pulse fades the ring glow up and down without end and would work against the fade to 0
    // below.
    ringPulseTween.Kill();
    return Tweens::Sequence(this)
        .Append(Tweens::Scale(*bonusWheelRoot, 0.0f, wheelExitDuration).SetEase(Ease::InSine))
        .Join(Tweens::Fade(*bgGlow, 0, 0.1f))
        .Join(Tweens::Fade(*ringGlow, 0, 0.1f))
        .OnComplete([this] {
            // The glow pulse runs on while the wheel shrinks and is ended here, just before its
            // root is turned off.
            KillLoopTweens();
            HideSkeletal(*loopBubble);
            bonusWheelRoot->SetActive(false);
        });
}

Routine BonusWheelManager::CloseBonusObjects() {
    // The fountains stop at once, but their coins are cleared after the fade, so those still in
    // the air do not vanish while the panel can be seen.
    for (const auto& fountain : fountains) fountain->StopFountain();
    // This is called after an instant win too, when the progressive wheel has not been played.
    progressive->Close(closeDuration);
    co_await Tweens::Fade(*dimOverlay, 0, closeDuration);
    for (const auto& fountain : fountains) fountain->ClearAll();
    GetNode().SetActive(false);
    // The intro hid the logo, so each way through the bonus has to end here to bring it back.
    client.gameLogoObject->SetActive(true);
}

void BonusWheelManager::KillLoopTweens() {
    // Some of the four may not have been started yet, as at the first reset, or may have been
    // killed before. The list holds copies of the handles, and killing through a copy ends the
    // running tween.
    for (const Tween& tween : {idleRotateTween, touchPulseTween, ringPulseTween, glowPulseTween}) tween.Kill();
}

} // namespace Platform::Games::SL_QERN
