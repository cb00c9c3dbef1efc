/*
 * Plays the bonus wheels and counts up what they award. StartBonusAnimation is the way through: a
 * transition swaps the board for the wheels, the single wheel and the grand one are played if
 * triggered, CountAward shows the sum, and a second transition leads back before ResetWheels
 * restores the rest pose. IntializeBonusWheelValue must have supplied the slices first, since both
 * the labels and the award come from them. The stop index comes with the outcome; the animation
 * merely leads to it.
 */
#include "BonusManager.h"

#include "WinPresentation.h"
#include "kit/slot_manager/SpinControls.h"

namespace Platform::Games::SL_WERN {
namespace {

constexpr int sliceCount = 20;
constexpr float mainPhase = 14;
constexpr float turnWait = 19.5f;
constexpr float fadeSeconds = 0.7f;
constexpr float doubleWheelStartAngle = 100;

/// "500" reads 5, 0, 0 from the rim inwards.
std::string Stacked(const std::string& text) {
    // Works byte by byte, so the text has to be plain ASCII such as digits.
    std::string stacked;
    for (const char character : text) {
        if (!stacked.empty()) stacked += '\n';
        stacked += character;
    }
    return stacked;
}

double SliceValue(const std::vector<std::string>& slices, int index) {
    // An index outside the list, or a slice whose text is no number, counts as 0.
    if (index < 0 || index >= std::ssize(slices)) return 0;
    return ParseDouble(slices[std::size_t(index)]).value_or(0);
}

std::string WheelAmount(double value) { return FormatNumber(value, "F2"); }

/// The higher the speed, the shorter each frame: a frame lasts frames / 24 / speed seconds.
void PlayFrames(ImageAnimation& animation, std::string_view sequence, float speed) {
    animation.textureArray = Assets::GetSequence(sequence);
    animation.AnimationSpeed = speed;
    animation.doLoopAnimation = true;
    animation.StartAnimation();
}

/// Stopped on the first frame of what it played.
void Rest(ImageAnimation& animation) {
    animation.StopAnimation();
    animation.RevertToInitialState();
}

} // namespace

BonusManager::BonusManager(Node& layer, const Managed::Client& parts) : client(parts) {
    bonusPanel = Group(layer, "BonusPanel");
    Managed::BuildBackground(*bonusPanel, "BonusBackground", "bonus-backdrop");
    // The assembly at rest fits between the title and the controls, and its zoom within the window's width. The zoom
    // sinks the wheel towards the controls: it stands high enough that the zoomed hub stays above the bar, and in a
    // tall window that the whole zoomed wheel stays above the win's caption.
    Node& holder = client.layout->Arrange(bonusPanel->AddChild("Wheels"), {.at = {0, 90}, .scale = 0.8f},
                                          {.at = {0, 290}, .scale = 0.62f});
    // RotateWheel zooms and lowers this inner node, not the holder that the layout arranges. Scale
    // 1 and y 0 are thus the rest pose in both orientations.
    mainWheelParent = holder.AddChild("MainWheelParent");
    Picture(*mainWheelParent, "Halo", {.size = {1100, 1100}, .sprite = "fx/glow", .color = Rgb(0xffc83d, 0.45f)});
    Node& rim = Picture(*mainWheelParent, "Rim", {.size = {900, 900}, .sprite = "wheel-rim"}).GetNode();
    OuterBorder =
        Picture(rim, "OuterBorder", {.size = {900, 900}, .sprite = "rim-lights"}).GetNode().Add<ImageAnimation>();
    single = BuildWheel(*mainWheelParent, "SingleBonusWheel", "wheel-single", 400, {318, {64, 200}, 42});
    // Up to four digits between the hub and the rim, drawn close, so that each is large enough to read.
    paired = BuildWheel(*mainWheelParent, "DoubleBonusWheel", "wheel-double", 250, {170, {50, 150}, 41, -0.32f});
    Node& innerRim = Picture(*paired.disc, "InnerRim", {.size = {560, 560}, .sprite = "inner-rim"}).GetNode();
    innerRim.SetAsFirstSibling();
    InnerBorder = Picture(innerRim, "InnerBorder", {.size = {560, 560}, .sprite = "inner-lights"})
                      .GetNode()
                      .Add<ImageAnimation>();
    innerWheelText = Picture(*paired.disc, "InnerWheeltext", {.size = {190, 190}, .sprite = "grand-hub"}).GetNode();
    arrowObject =
        Picture(*mainWheelParent, "ArrowObject", {.at = {0, 420}, .size = {110, 130}, .sprite = "pointer"}).GetNode();
    Pointer = arrowObject->Add<ImageAnimation>();
    blackWheelOverlayObject = Panel(*bonusPanel, "BlackWheelOverlay",
                                    {.anchor = Anchor::Fill, .fill = Gradient(Color::Black.WithAlpha(0.45f))});
    BuildStartPanel(*bonusPanel);
    BuildEndPanel(*bonusPanel);

    // The transition and the black hang on the layer, not on bonusPanel, because they must stay
    // visible while the panel is switched on or off beneath them.
    Node& transition = Group(layer, "BonusWheelAnimation", {.size = {2600, 2600}});
    bonusWheelAnimation =
        transition.Add<SkeletalAnimController>(transition.Add<RigGraphic>(), 1.0f, StopLeaves::EndPose);
    bonusWheelAnimation->SetBoneData(Assets::GetRig("wheel-transition"), "wheel_right");
    blackBG = Group(layer, "BlackBG").Add<Image>(Color::Black);
    // Fires on any start press, also outside the bonus, so WaitForWheelButton clears the flag
    // before it waits.
    client.controls->onStart.Add(this, [this] { wheelButtonPressed = true; });
    ResetWheels();
}

BonusManager::Wheel BonusManager::BuildWheel(Node& parent, std::string name, std::string sprite, float radius,
                                             const SliceText& text) {
    Wheel wheel{.disc = parent.AddChild(std::move(name))};
    // The picture has slice 0 centred at the top; the wheel has it just to the right of the pointer.
    Node& face = Picture(*wheel.disc, "Face", {.size = Vec2(radius * 2), .sprite = std::move(sprite)}).GetNode();
    face.SetRotation(-float(wheelSegment) / 2);
    for (int index = 0; index < sliceCount; ++index) {
        Node& slice = wheel.disc->AddChild(fmt::format("Slice{}", index));
        // Slice 3 has its label three and a half segments clockwise from the top. RotateWheel ends
        // with the disc turned the same amount the other way, which brings that label upright
        // under the pointer. Changing this angle means changing that one too.
        slice.SetRotation(-float(index * wheelSegment + wheelSegment / 2));
        TextStyle style = ThemeOf(slice).title;
        style.lineSpacing = text.lineSpacing;
        wheel.segmentTexts.emplace_back(Title(slice, "Value",
                                              {.at = {0, text.radius},
                                               .size = text.size,
                                               .fontSize = text.fontSize,
                                               .color = Color::White,
                                               .style = style}));
    }
    return wheel;
}

void BonusManager::BuildStartPanel(Node& parent) {
    wheelStartPanel = Panel(parent, "WheelStartPanel", {.size = {900, 420}, .blocksInput = true});
    singleWheelInfo = Group(*wheelStartPanel, "SingleWheelInfo");
    Title(*singleWheelInfo, "Title", {.at = {0, 120}, .size = {820, 90}, .text = "COIN WHIRL", .fontSize = 76});
    Text(
        *singleWheelInfo, "Info",
        {.at = {0, 20}, .size = {820, 90}, .text = "Spin the wheel: its slice times your bet is yours.", .wrap = true});
    pairedDialInfo = Group(*wheelStartPanel, "PairedDialInfo");
    Title(*pairedDialInfo, "Title", {.at = {0, 120}, .size = {820, 90}, .text = "GRAND WHIRL", .fontSize = 76});
    Text(*pairedDialInfo, "Info",
         {.at = {0, 20},
          .size = {820, 90},
          .text = "The grand wheel's slice is doubled, then times your bet.",
          .wrap = true});
    startPanelButton = TextButton(*wheelStartPanel, "Ok", {.at = {0, -130}, .size = {320, 100}, .text = "OK"});
    // Silent: the panel only gives way to the spin button.
    startPanelButton->onClick.Add(this, [this] {
        wheelStartPanel->SetActive(false);
        startPanelClosed = true;
        client.controls->ShowStartButton(true);
    });
}

void BonusManager::BuildEndPanel(Node& parent) {
    wheelEndPanel = Panel(parent, "WheelEndPanel", {.size = {820, 560}, .blocksInput = true});
    // CountAward fades a whole row through the parent of the returned label, so the label has to
    // stay a direct child of its row.
    const auto row = [&](std::string name, std::string caption, float y) -> Label& {
        Node& line = Group(*wheelEndPanel, std::move(name), {.at = {0, y}, .size = {760, 130}});
        Text(line, "Caption", {.at = {0, 46}, .size = {700, 40}, .text = std::move(caption), .fontSize = 32});
        return Title(line, "Value", {.at = {0, -14}, .size = {700, 80}, .fontSize = 72});
    };
    wheelWinText = row("WheelWin", "WHEEL", 170);
    lineMultiplierText = row("LineMultiplier", "× BET", 10);
    totalWinText = row("TotalWin", "TOTAL WIN", -170);
    multiplyTwoText =
        Title(*wheelEndPanel, "MultiplyTwo", {.size = {160, 90}, .text = "×2", .fontSize = 80, .color = Rgb(0xffc83d)})
            .GetNode();
}

void BonusManager::IntializeBonusWheelValue(const GameSetup& setup) {
    // Kept as text for SliceValue, which reads the award from them later. A list shorter than the
    // wheel leaves the remaining labels blank.
    singleSlices = setup.singleSlices;
    doubleSlices = setup.doubleSlices;
    for (std::size_t index = 0; index < single.segmentTexts.size(); ++index) {
        const std::string text = index < singleSlices.size() ? singleSlices[index] : "";
        // The star's slice carries its picture and no amount.
        if (text != StarArrowSlice) single.segmentTexts[index]->SetText(Stacked(text));
    }
    for (std::size_t index = 0; index < paired.segmentTexts.size(); ++index)
        paired.segmentTexts[index]->SetText(index < doubleSlices.size() ? Stacked(doubleSlices[index]) : "");
}

void BonusManager::StopRims() {
    // The lights are put to rest before InnerBorder gets its new frames, so that the revert still
    // works on the sequence that was playing. Its idle look is then the second blink frame, if
    // there is one.
    for (const Ref<ImageAnimation>& lights : {OuterBorder, InnerBorder, Pointer}) Rest(*lights);
    InnerBorder->textureArray = Assets::GetSequence("inner-blink");
    if (InnerBorder->textureArray.size() > 1)
        InnerBorder->GetNode().Require<Image>().SetSprite(InnerBorder->textureArray[1]);
}

void BonusManager::ResetWheels() {
    // Running tweens are ended first, or they would go on moving the wheel out of the pose set
    // below.
    Tweens::KillInside(*mainWheelParent);
    StopRims();
    mainWheelParent->SetScale(1);
    mainWheelParent->SetY(0);
    SetGroupAlpha(*innerWheelText, 0);
    blackWheelOverlayObject->SetActive(false);
    wheelStartPanel->SetActive(false);
    wheelEndPanel->SetActive(false);
    single.disc->SetRotation(0);
    // The grand disc waits hidden, turned and at no size, so that PairedDial can let it grow and
    // swing to 0.
    paired.disc->SetRotation(doubleWheelStartAngle);
    paired.disc->SetScale(0);
    paired.disc->SetActive(false);
    arrowObject->SetRotation(0);
    bonusPanel->SetActive(false);
    bonusWheelAnimation->Stop();
    bonusWheelAnimation->GetNode().SetActive(false);
    blackBG->GetNode().SetActive(false);
}

Routine BonusManager::StartBonusAnimation(FeatureOutcome outcome, double betValue) {
    co_await Transition(true);
    // If both wheels are triggered, the grand wheel's value replaces the first one's and is not
    // added to it. If neither is, the end panel counts up to 0.
    double award = 0;
    if (outcome.coinWhirlBonus.triggered) {
        award = SliceValue(singleSlices, outcome.coinWhirlBonus.wheelStopIndex);
        co_await SingleWheel(outcome.coinWhirlBonus.wheelStopIndex);
    }
    const bool doubles = outcome.grandCoinWhirlBonus.triggered;
    if (doubles) {
        award = SliceValue(doubleSlices, outcome.grandCoinWhirlBonus.wheelStopIndex);
        co_await PairedDial(outcome.grandCoinWhirlBonus.wheelStopIndex);
    }
    co_await CountAward(award, doubles, betValue);
    wheelEndPanel->SetActive(false);
    co_await Transition(false);
    ResetWheels();
}

// Black comes up over 0.7 s; under it the views swap, and the cyclone sweeps across before the black clears.
Routine BonusManager::Transition(bool intoBonus) {
    Image& black = *blackBG;
    black.SetAlpha(0);
    black.GetNode().SetActive(true);
    client.audio->Play("bonusHit");
    bonusWheelAnimation->SetBoneData(Assets::GetRig("wheel-transition"), intoBonus ? "wheel_right" : "wheel_left");
    // The swap waits for full black at 0.7 s, so the change of view is not seen. The fade back
    // starts at 1.3 s, well after this one has ended.
    Tweens::Fade(black, 1, fadeSeconds).SetEase(Ease::Linear).OnComplete([this, intoBonus] {
        bonusPanel->SetActive(intoBonus);
        client.board->SetActive(!intoBonus);
        // The wheels show the spin button, in auto spin too; back on the reels the stop button stands again.
        client.controls->ShowSpinButtonDuringFeature(intoBonus);
    });
    co_await Wait(0.3);
    bonusWheelAnimation->Play(false);
    co_await Wait(1);
    Tweens::Fade(black, 0, fadeSeconds).SetEase(Ease::Linear).OnComplete([this] {
        blackBG->GetNode().SetActive(false);
    });
    // The way in returns after 1.8 s, when the black has 0.2 s left to clear; the way out returns
    // after 2.3 s, with the board fully in view.
    co_await Wait(intoBonus ? 0.5 : 1);
    bonusWheelAnimation->Stop();
    bonusWheelAnimation->GetNode().SetActive(false);
}

Routine BonusManager::WaitForWheelButton(bool isDouble) {
    singleWheelInfo->SetActive(!isDouble);
    pairedDialInfo->SetActive(isDouble);
    wheelStartPanel->SetActive(true);
    // Both flags are cleared before the wait, so a press from an earlier spin can't start the
    // wheel. The OK button sets the first and the start button the second, and both are needed.
    startPanelClosed = false;
    wheelButtonPressed = false;
    client.controls->ShowStartButton(false);
    co_await WaitUntil([this] { return startPanelClosed && wheelButtonPressed; });
    client.controls->HideStartButton();
}

Routine BonusManager::SingleWheel(int stopIndex) {
    co_await WaitForWheelButton(false);
    co_await RotateWheel(stopIndex, *single.disc);
    blackWheelOverlayObject->SetActive(true);
    co_await Wait(3);
}

Routine BonusManager::PairedDial(int stopIndex) {
    blackWheelOverlayObject->SetActive(false);
    StopRims();
    co_await WaitForWheelButton(true);
    Node& wheel = *paired.disc;
    wheel.SetActive(true);
    // Growing and swinging take 1 s and the wait is 1.5 s, so they are over before RotateWheel
    // sets the rotation. The hub's pulse runs on into the spin for 3.5 s; its odd number of loops
    // makes it end visible.
    Tweens::Scale(wheel, 1, 1).SetEase(Ease::Linear);
    Tweens::Rotate(wheel, 0, 1).SetEase(Ease::Linear);
    Tweens::Fade(*innerWheelText, 1, 0.5f).SetEase(Ease::Linear).SetLoops(7, Loop::Yoyo);
    co_await Wait(1.5);
    co_await RotateWheel(stopIndex, wheel);
    client.audio->Play("WheelBlackOverlay");
    blackWheelOverlayObject->SetActive(true);
    co_await Wait(3);
}

Routine BonusManager::RotateWheel(int stopIndex, Node& wheel) {
    PlayFrames(*OuterBorder, "outer-chase", 7);
    PlayFrames(*InnerBorder, "inner-chase", 4);
    wheel.SetRotation(0);

    const float angle = float(stopIndex * wheelSegment);
    // What is left of the time after the steady phase; it must be positive, as it is the length of
    // a tween below.
    float slowing = time - mainPhase;
    if (slowing <= 0) {
        Log::Warning("BonusManager: 'time' must be greater than 'looptime' so there's room to decelerate.");
        slowing = 0.01f;
    }
    client.audio->Play("WheelArrowTick");
    Node& parent = *mainWheelParent;
    // The steady phase takes its share of the way so that an OutQuad slowdown over the rest would
    // start at the same speed. Of 3300 degrees with 2.8 s of slowing, 3300 / 1.1 = 3000 are turned
    // in 14 s, about 214 a second, and 300 in 2.8 s also begin at 214. At 14 s the rotation is
    // brought into 0 to 360, -3000 becoming 240, so that the move to angle - 360 goes on in the
    // same direction and without extra turns.
    Tweens::Sequence(this)
        .InsertCallback(0.5f,
                        [this] {
                            StartPointerTicking();
                            client.audio->Play("WheelArrowStop");
                        })
        .Insert(0, Tweens::RotateFull(wheel, (angle - 360.0f * float(rotation)) / (1 + slowing / 28), mainPhase)
                       .SetEase(Ease::Linear))
        .Insert(10, Tweens::Scale(parent, 1.7f, 2).SetEase(Ease::Linear))
        .Insert(10, Tweens::MoveY(parent, -450, 2).SetEase(Ease::Linear))
        .InsertCallback(mainPhase,
                        [&wheel] { wheel.SetRotation(std::fmod(std::fmod(wheel.Rotation(), 360) + 360, 360)); })
        .Insert(mainPhase, Tweens::RotateFull(wheel, angle - 360, slowing).SetEase(Ease::OutQuad))
        .OnComplete([this, &wheel, angle] {
            // The slowdown stops on the slice's edge; this last half segment brings its middle
            // under the pointer. Only then does the zoom go back, so the player sees the result
            // close up.
            Tweens::Sequence(this)
                .Append(Tweens::Rotate(wheel, angle + float(wheelSegment) / 2, 1).SetEase(Ease::InOutSine))
                .Append(Tweens::Scale(*mainWheelParent, 1, 1).SetEase(Ease::Linear))
                .Join(Tweens::MoveY(*mainWheelParent, 0, 1).SetEase(Ease::Linear));
            PlayFrames(*Pointer, "pointer-blink", 0.3f);
            PlayFrames(*OuterBorder, "outer-blink", 0.3f);
            PlayFrames(*InnerBorder, "inner-blink", 0.3f);
        });
    // The slowdown ends at time and the two closing steps take 2 s more, so this fixed wait covers
    // them for a time of up to 17.5 s. A longer one needs a longer turnWait.
    co_await Wait(turnWait);
}

void BonusManager::StartPointerTicking() {
    Node& arrow = *arrowObject;
    // The 150 swings last 16.5 s, and their even number ends them at 0. The four dying swings add
    // 1.6 s. Started 0.5 s into the turn, the pointer is still at 18.6 s, before RotateWheel
    // returns.
    Tweens::Sequence(this)
        .Append(Tweens::Rotate(arrow, 20, 0.11f).SetEase(Ease::Linear).SetLoops(150, Loop::Yoyo))
        .Append(Tweens::Rotate(arrow, 15, 0.5f).SetEase(Ease::OutQuad))
        .Append(Tweens::Rotate(arrow, 0, 0.5f).SetEase(Ease::InOutQuad))
        .Append(Tweens::Rotate(arrow, 5, 0.3f).SetEase(Ease::OutQuad))
        .Append(Tweens::Rotate(arrow, 0, 0.3f).SetEase(Ease::OutSine));
}

Tween BonusManager::Count(Label& label, double from, double to, float seconds) {
    // Set at once, so that the label doesn't show an old amount until the first step of the tween.
    label.SetText(WheelAmount(from));
    return Tweens::Number(this, from, to, seconds, [&label](double shown) { label.SetText(WheelAmount(shown)); });
}

Routine BonusManager::CountAward(double award, bool doubles, double betValue) {
    // Rows and amounts keep their state from the last bonus, so they are hidden and zeroed before
    // the panel is shown.
    for (const auto& text : {wheelWinText, lineMultiplierText, totalWinText}) {
        SetGroupAlpha(*text->GetNode().Parent(), 0);
        text->SetText(WheelAmount(0));
    }
    SetGroupAlpha(*multiplyTwoText, 0);
    client.audio->Play("bonusComplete");
    wheelEndPanel->SetActive(true);
    Tweens::Fade(*wheelWinText->GetNode().Parent(), 1, fadeSeconds).SetEase(Ease::Linear);
    Count(*wheelWinText, 0, award, 1.5f);
    co_await Wait(1.7);

    // A grand slice of 500 at a bet of 2 counts to 500, is doubled to 1000, and gives a total of
    // 2000. Without the grand wheel the same slice gives 1000.
    double wheelWin = award;
    if (doubles) {
        Node& badge = *multiplyTwoText;
        badge.SetPosition({400, -22.515f});
        // The badge slides towards the amount and fades out only after it has fully appeared. The
        // count to the doubled value starts before that, at 0.2 s.
        Tweens::Fade(badge, 1, 0.5f).SetEase(Ease::Linear).OnComplete([&badge] {
            Tweens::MoveX(badge, 100, fadeSeconds).SetEase(Ease::Linear);
            Tweens::Fade(badge, 0, fadeSeconds).SetEase(Ease::Linear);
        });
        co_await Wait(0.2);
        wheelWin = award * 2;
        Count(*wheelWinText, award, wheelWin, 1);
        co_await Wait(0.7);
    }
    Tweens::Fade(*lineMultiplierText->GetNode().Parent(), 1, fadeSeconds).SetEase(Ease::Linear);
    Count(*lineMultiplierText, 0, betValue, 1);
    co_await Wait(1.2);
    Tweens::Fade(*totalWinText->GetNode().Parent(), 1, fadeSeconds).SetEase(Ease::Linear);
    Count(*totalWinText, 0, wheelWin * betValue, 1);
    // The total takes 1 s to count up, which leaves 1 s to read it before the panel closes.
    co_await Wait(2);
}

} // namespace Platform::Games::SL_WERN
