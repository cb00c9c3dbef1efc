/*
 * Builds the wheel's scene once, mostly switched off, and then plays the feature as steps that the
 * game manager awaits in order: entry, start prompt, undim sweep, spin, and a dim transition under
 * which the reels come back. A slice index from the backend becomes an angle of the wheel, and
 * spokes, masks and landing must agree on that numbering for the pointer to stop on the right
 * wedge. The steps share tweens held as members, so a step that takes over a value kills the
 * earlier tween first. The winner panel stands apart from the stage: it is opened and closed by
 * its own pair of routines, also after free games, when the wheel is hidden.
 */
#include "GenieWheelView.h"

#include "kit/popups/Dialog.h"
#include "kit/widgets/EdgeScenery.h"
#include "kit/widgets/WithinWindow.h"

namespace Platform::Games::SL_ZEKU {
namespace {

// The sizes of the face, masks, rings and glow are multiples of this, and the pointer stands at
// 640 / 2 + 18 = 338, just beyond the rim.
constexpr float wheelDiameter = 640;
// Does not follow wheelDiameter. The amount stands at 207 - 16 = 191 and the multiplier at 207 +
// 98 = 305, both inside the rim's 320, so a new diameter needs a new value here.
constexpr float labelRadius = 207;
/// The glyph sheet's twelfth picture.
constexpr std::string_view multiplierSign = "x";

/// Speeds up over the first fifth, turns evenly to 70 %, then slows to a stop.
const Curve spinCurve{{{0, 0, 0, 0}, {0.2f, 0.1333f, 1.3333f, 1.3333f}, {0.7f, 0.8f, 1.3333f, 1.3333f}, {1, 1, 0, 0}}};

std::string Money(double amount) { return FormatNumber(amount, "0.00"); }

} // namespace

// Puts a line break between characters, so "2.50" takes four lines, and an empty text stays empty.
// It goes byte by byte, so the text must hold single-byte characters only.
std::string StackedText(std::string_view text) {
    std::string stacked;
    for (const char character : text) {
        if (!stacked.empty()) stacked += '\n';
        stacked += character;
    }
    return stacked;
}

void ContinuousRotator::Awake() { currentAngle = GetNode().Rotation(); }

// Reads the node's angle afresh, since the spin turns the same node while the rotator stands
// still. With the old angle the wheel would jump back on the next frame.
void ContinuousRotator::StartRotating() {
    currentAngle = GetNode().Rotation();
    isRotating = true;
}

void ContinuousRotator::Update() {
    if (!isRotating) return;
    // The remainder keeps the angle small, so a long idle turn loses no float precision: 359 + 2
    // becomes 1. It keeps the sign too, so a negative speed runs from -359 to -1 in the same way.
    currentAngle = std::fmod(currentAngle + degreesPerSecond * Clock::DeltaTime(), 360.0f);
    GetNode().SetRotation(currentAngle);
}

// options.sceneWedges fixes the number of spokes and labels here. SetSlices later writes to the
// ones that exist and adds none.
GenieWheelView::GenieWheelView(const Slot::Client& client, Node& reelArea, GenieWheelOptions chosen)
    : options(std::move(chosen)), audio(client.audio), reelArea(reelArea) {
    Image& wheelBackdrop = Picture(*client.scenery, "WheelBackdrop",
                                   {.anchor = Anchor::Fill, .sprite = "wheel-backdrop", .fit = Fit::Cover});
    // The lamp and the amulet stand at the edges of the backdrop of the wheel and its free games.
    wheelBackdrop.GetNode().Add<EdgeScenery>(wheelBackdrop, "wheel-backdrop", "bare-wheel-backdrop");
    featureBackground = wheelBackdrop.GetNode();
    featureBackground->SetSiblingIndex(1);
    featureBackground->SetActive(false);

    // The stage is a sibling of the reel area, not its child, so that the reels can be switched
    // off while the wheel shows.
    stage = reelArea.Parent()->AddChild("GenieWheel", {.size = {1300, 760}});
    body = stage->AddChild("Body");
    Picture(*body, "Halo",
            {.size = Vec2(wheelDiameter * 1.45f),
             .sprite = "fx/rays",
             .color = Assets::GetColor("accent").WithAlpha(0.45f)})
        .GetNode()
        .Add<Spinner>()
        .degreesPerSecond = 10;
    outerLoop = Picture(*body, "OuterRing", {.size = Vec2(wheelDiameter * 1.12f), .sprite = "wheel-ring"}).GetNode();
    outerLoop->Add<Spinner>().degreesPerSecond = -30;
    wheel = body->AddChild("Wheel", {.size = Vec2(wheelDiameter)});
    rotator = wheel->Add<ContinuousRotator>();
    // The face is turned back by the zero angle, so it stands upright when the wheel itself rests
    // at sliceZeroAngle.
    Picture(*wheel, "Face", {.size = Vec2(wheelDiameter), .sprite = "wheel"})
        .GetNode()
        .SetRotation(-options.sliceZeroAngle);

    Node& slicesRoot = wheel->AddChild("Slices");
    // At least one wedge is assumed, which keeps the division from failing when the scene has
    // none.
    const float step = 360.0f / float(std::max(options.sceneWedges, 1));
    for (int wedge = 0; wedge < options.sceneWedges; ++wedge) {
        Node& spoke = slicesRoot.AddChild(fmt::format("Slice{}", wedge));
        // Turned back by the angle that brings the wedge to the top. With 12 wedges the step is
        // 30, so wedge 2 stands at -(zero + 60) and is upright once the wheel is at zero + 60.
        spoke.SetRotation(-(options.sliceZeroAngle + step * float(wedge)));
        // Must be filled before the masks are placed below: until the backend's slices arrive,
        // SliceForRevealStep takes its count from this list.
        sliceRefs.push_back({});
    }

    wheelMask = Picture(*wheel, "Mask", {.size = Vec2(wheelDiameter), .sprite = "wheel-mask"});
    wheelMask->fill = Fill::Clockwise;
    // One canvas group holds the masks, so a single alpha fades them together.
    freeGamesMaskGroup = wheel->AddChild("FreeGamesMasks");
    freeGamesMaskGroup->Add<CanvasGroup>();
    for (std::size_t index = 0; index < options.freeGamesRevealSteps.size(); ++index) {
        Image& mask = Picture(*freeGamesMaskGroup, fmt::format("FreeGamesMask{}", index),
                              {.size = Vec2(wheelDiameter), .sprite = "wedge-mask"});
        mask.GetNode().SetRotation(
            -(options.sliceZeroAngle + step * float(SliceForRevealStep(options.freeGamesRevealSteps[index]))));
        freeGamesMasks.emplace_back(mask.GetNode());
    }
    centreLoop =
        Picture(*body, "CentreGlow", {.size = {220, 220}, .sprite = "fx/glow", .color = Assets::GetColor("accent")})
            .GetNode();
    Title(*centreLoop, "Caption", {.size = {180, 60}, .text = "PRESS START", .fontSize = 30, .color = Color::White});
    loopPulse = centreLoop->Add<Pulse>();
    winHighlight = Picture(*body, "WinHighlight",
                           {.at = {0, wheelDiameter * 0.3f},
                            .size = {150, 330},
                            .sprite = "fx/glow",
                            .color = Color::White.WithAlpha(0.8f)})
                       .GetNode();
    spinGlow = Picture(*body, "SpinBlur",
                       {.size = Vec2(wheelDiameter * 1.02f),
                        .sprite = "fx/ring",
                        .color = Assets::GetColor("accent").WithAlpha(0.5f)})
                   .GetNode();
    Picture(*body, "Pointer", {.at = {0, wheelDiameter / 2 + 18}, .size = {84, 112}, .sprite = "pointer"});

    entryCover =
        Panel(*client.celebrations, "WheelEntry", {.anchor = Anchor::Fill, .fill = Color::Clear, .blocksInput = true});
    Picture(*entryCover, "Veil", {.size = {1920, 1920}, .sprite = "veil"});
    entryCover->SetActive(false);
    fullScreenDim = TransitionFilm::Build(*client.celebrations, Color::Black, "WheelDim");
    fullScreenDim->fadeDuration = options.dimFadeDuration;

    // The take button in the spin button's place stays within reach.
    winnerPanel = Panel(*client.celebrations, "Winner", {.anchor = Anchor::Fill, .fill = Color::Black.WithAlpha(0.6f)});
    winnerPanel->Add<CanvasGroup>();
    winnerCard = winnerPanel->AddChild("Card", {.size = {900, 520}});
    winnerClip = PanelClipPlayback(winnerCard.Get(), &PanelClip(*winnerCard));
    CelebrationRays(*winnerCard,
                    {.size = 1100, .color = Assets::GetColor("accent").WithAlpha(0.5f), .degreesPerSecond = 20});
    Picture(*winnerCard, "Title", {.at = {0, 140}, .size = {760, 210}, .sprite = "winner"});
    winnerAmountText =
        SpriteDigits(Title(*winnerCard, "Amount", {.at = {0, -90}, .size = {760, 170}, .fontSize = 150}), "digits");
    winnerPanel->SetActive(false);

    // The wedges' labels: the value reads down the wedge, the multiplier nearer the rim.
    for (int wedge = 0; wedge < options.sceneWedges; ++wedge) {
        // The spokes are the only children of slicesRoot and were added in wedge order, so the
        // wedge number finds its own spoke.
        Node& spoke = slicesRoot.Child(wedge);
        Label& amount = Title(spoke, "AmountText", {.at = {0, labelRadius - 16}, .size = {54, 186}, .fontSize = 40});
        TextStyle style = amount.GetStyle();
        // Pulls the lines of a stacked value closer together, as a value such as 125.00 needs six
        // of them in the label's height.
        style.lineSpacing = -0.3f;
        amount.SetStyle(style);
        sliceRefs[wedge].amountText = SpriteDigits(amount, "digits");
        Label& multiplier =
            Title(spoke, "MultiplierText", {.at = {0, labelRadius + 98}, .size = {84, 44}, .fontSize = 40});
        sliceRefs[wedge].multiplierText = SpriteDigits(multiplier, "digits");
    }

    // From here the parts wait for their step: the entry shows the stage and the full mask,
    // ShowAwaitingStart the centre, PlayUndimSweep the outer ring, and SpinToSlice the glow and
    // the highlight.
    stage->SetActive(false);
    centreLoop->SetActive(false);
    outerLoop->SetActive(false);
    winHighlight->SetActive(false);
    spinGlow->SetActive(false);
    wheelMask->SetFillAmount(0);
    wheelMask->GetNode().SetActive(false);
    HideFreeGamesMasks();
}

// The scene's wedges count only until slices have been sent. After that the sent number rules,
// even where it differs from the scene's.
int GenieWheelView::SliceCount() const { return slices.empty() ? int(sliceRefs.size()) : int(slices.size()); }

// The wheel's angle that puts this slice under the pointer. With a zero angle of 15 and a step of
// 30, slice 3 gives 105 when the slices run clockwise and -75 otherwise. The result is not
// wrapped, which EndAngle allows for.
float GenieWheelView::AngleOf(int slice) const {
    return options.sliceZeroAngle + (options.slicesClockwise ? 1.0f : -1.0f) * SliceStep() * float(slice);
}

// Adds the full turns to the shortest way in the chosen direction; clockwise means a falling
// angle. From 350 to 30 with 5 turns, clockwise gives 350 - 320 - 1800 = -1770 and the other way
// 350 + 40 + 1800 = 2190, both the same position as 30. When start and target coincide only the
// full turns remain, so with none the wheel stands still.
float GenieWheelView::EndAngle(float start, float target) const {
    const float turns = 360.0f * float(std::max(options.fullTurns, 0));
    const auto way = [](float from, float to) {
        // Brings the difference into 0 to 360 whatever its sign: 30 - 350 = -320 becomes 40. The
        // clamp catches float rounding at the borders.
        return std::clamp(from - to - 360.0f * std::floor((from - to) / 360.0f), 0.0f, 360.0f);
    };
    if (options.spinClockwise) return start - way(start, target) - turns;
    return start + way(target, start) + turns;
}

// Reveal steps count from 1 in the order of the sweep, slices from 0 in the order of the backend.
// Of 12 slices, step 4 is slice 3 when they run clockwise and slice 9 otherwise.
int GenieWheelView::SliceForRevealStep(int step) const {
    const int count = std::max(SliceCount(), 1);
    // The second remainder is needed because % keeps the sign in C++: step 0 gives -1, which
    // becomes 11 of 12.
    const int k = ((step - 1) % count + count) % count;
    return options.slicesClockwise ? k : (count - k) % count;
}

// Mismatches between the backend's slices and the scene are logged but stop nothing. An empty list
// returns before the labels are touched, and SliceCount then falls back to the scene's wedges.
void GenieWheelView::SetSlices(std::vector<WheelSlice> sent, double totalBet) {
    slices = std::move(sent);
    if (slices.empty()) {
        Log::Error("[GenieWheelView] The init carried no wheel slices — the wedges keep their scene text.");
        return;
    }
    if (slices.size() != sliceRefs.size())
        Log::Error("[GenieWheelView] The backend sends {0} wheel slices but the scene has {1}. The wheel will land on "
                   "the wrong wedges until these match.",
                   slices.size(), sliceRefs.size());
    for (std::size_t index = 0; index < slices.size(); ++index) {
        const WheelSlice& slice = slices[index];
        if (slice.sliceIndex != int(index))
            Log::Error("[GenieWheelView] Slice at position {0} has sliceIndex {1}. The wheel assumes rim order = "
                       "sliceIndex.",
                       index, slice.sliceIndex);
        // Null for a slice beyond the scene's wedges, so the checks below must test it before
        // reading a label.
        const SliceRefs* refs = index < sliceRefs.size() ? &sliceRefs[index] : nullptr;
        if (slice.type == WheelSliceType::Multiplier && (!refs || !refs->multiplierText))
            Log::Error("[GenieWheelView] Slice {0} is a MULTIPLIER slice but has no \"MultiplierText\" child.", index);
        if (slice.type == WheelSliceType::Multiplier && slice.coin <= 0)
            Log::Error("[GenieWheelView] Slice {0} is a MULTIPLIER slice with no coin value — its wedge cannot show "
                       "what it pays. Backend data?",
                       index);
        if (refs && !refs->amountText)
            Log::Error("[GenieWheelView] Slice {0} has no \"AmountText\" or \"FreeSpinAmountText\" child — its value "
                       "is not written.",
                       index);
    }
    // Both calls read the stored slices, so they come after the move above.
    CheckFreeGamesMasks();
    WriteLabels(totalBet);
}

// Translates the reveal steps into slice indices and compares them with the free-games slices as
// whole lists, so a step given twice counts as a mismatch as well.
void GenieWheelView::CheckFreeGamesMasks() const {
    std::vector<int> masked, freeGames;
    for (std::size_t index = 0; index < options.freeGamesRevealSteps.size(); ++index) {
        const int step = options.freeGamesRevealSteps[index];
        // Checked before the conversion, which would wrap a wrong step silently: step 13 of 12
        // would pass as slice 0.
        if (step < 1 || step > SliceCount()) {
            Log::Warning("[GenieWheelView] Free Games Masks element {0} has reveal step {1}; it must be 1–{2}.", index,
                         step, SliceCount());
            continue;
        }
        masked.push_back(SliceForRevealStep(step));
    }
    for (std::size_t index = 0; index < slices.size(); ++index)
        if (slices[index].type == WheelSliceType::FreeGames) freeGames.push_back(int(index));
    // Needed for the comparison: steps 2 and 5 of 12 give slices 11 and 8 when they run
    // anticlockwise, while the other list is built in rising order.
    std::ranges::sort(masked);
    if (masked != freeGames)
        Log::Warning("[GenieWheelView] The free-games masks sit over slices [{0}] but the backend's free-games slices "
                     "are [{1}]. Move the masks and their reveal steps to match.",
                     fmt::join(masked, ", "), fmt::join(freeGames, ", "));
}

// Runs again when the bet changes, since multiplier and coin are both factors of the total bet: a
// multiplier of 5 at a bet of 2 shows 10.00 down the wedge. A count of free games does not depend
// on the bet and is not stacked.
void GenieWheelView::WriteLabels(double totalBet) {
    for (std::size_t index = 0; index < slices.size() && index < sliceRefs.size(); ++index) {
        const WheelSlice& slice = slices[index];
        const SliceRefs& refs = sliceRefs[index];
        std::string amount, multiplier;
        switch (slice.type) {
        case WheelSliceType::FreeGames: amount = std::to_string(slice.freeGames); break;
        case WheelSliceType::Multiplier:
            amount = StackedText(Money(slice.multiplier * totalBet));
            multiplier = std::string(multiplierSign) + std::to_string(slice.multiplier);
            break;
        case WheelSliceType::Coin: amount = StackedText(Money(slice.coin * totalBet)); break;
        }
        if (refs.amountText) refs.amountText->SetText(amount);
        // Written for the other types too, where the text is still empty, so no multiplier is left
        // over from earlier slices.
        if (refs.multiplierText) refs.multiplierText->SetText(multiplier);
    }
}

// The idle rotator writes the node's angle on each update. It has to stand still before the spin
// or a reset sets that angle, or the two would overwrite each other.
void GenieWheelView::Freeze() { rotator->StopRotating(); }

// The swap from reels to wheel happens between two veil motions: the veil grows to 1920 * 1.6 =
// 3072 across, the callback and the switches run at that moment, and then it shrinks away. The
// cover blocks input from the first motion to the end of the second.
Routine GenieWheelView::PlayEntryTransition(std::function<void()> underCover) {
    Freeze();
    Node& veil = entryCover->Child(0);
    entryMotion.Kill();
    entryCover->SetActive(true);
    veil.SetScale(0);
    entryMotion = Tweens::Scale(veil, 1.6f, options.entryCoverDuration).SetEase(Ease::InQuad);
    co_await entryMotion;
    if (underCover) underCover();
    SetFeatureBackground(true);
    reelArea->SetActive(false);
    stage->SetActive(true);
    // Before the veil opens, so that the wheel is first seen at rest and dimmed.
    PrepareWheelForFeature();
    entryMotion = Tweens::Scale(veil, 0, options.entryUncoverDuration).SetEase(Ease::OutQuad);
    co_await entryMotion;
    entryCover->SetActive(false);
}

void GenieWheelView::ShowAwaitingStart() {
    centreLoop->SetActive(true);
    loopPulse->StartPulse(1.12f, 0.6f);
}

// Puts the wheel at slice 0 with the dim mask full. The group of free-games masks is switched on
// but its masks are off, because the sweep turns them on one by one.
void GenieWheelView::PrepareWheelForFeature() {
    Freeze();
    spinTween.Kill();
    isSpinning = false;
    SetWheelAngle(options.sliceZeroAngle);
    winHighlight->SetActive(false);
    wheelMask->SetFillAmount(1);
    wheelMask->GetNode().SetActive(true);
    // Killed before the alpha is set, since a fade still running would go on lowering it.
    maskFade.Kill();
    freeGamesMaskGroup->Get<CanvasGroup>()->alpha = 1;
    freeGamesMaskGroup->SetActive(true);
    for (const Ref<Node>& mask : freeGamesMasks) mask->SetActive(false);
}

// Also undoes the fade: the alpha returns to 1 here, once the group's masks are to be hidden by
// their active state instead.
void GenieWheelView::HideFreeGamesMasks() {
    maskFade.Kill();
    freeGamesMaskGroup->Get<CanvasGroup>()->alpha = 1;
    freeGamesMaskGroup->SetActive(false);
    for (const Ref<Node>& mask : freeGamesMasks) mask->SetActive(false);
}

// Lights the wheel wedge by wedge from slice 0, then fades the free-games masks out. It expects
// the state left by PrepareWheelForFeature, with the dim mask full.
Routine GenieWheelView::PlayUndimSweep() {
    loopPulse->StopPulse();
    centreLoop->SetActive(false);
    outerLoop->SetActive(true);
    audio->Play("wheel-sweep");
    const float duration = std::max(options.undimSweepDuration, 0.01f);
    const int count = std::max(SliceCount(), 1);
    // Takes the number of wedges lit so far. With 3 of 12 lit the dim mask covers 1 - 3/12 = 0.75,
    // and the masks with a reveal step up to 3 are on. Masks are only switched on here, so a
    // repeated call changes nothing.
    const auto light = [this, count](int lit) {
        wheelMask->SetFillAmount(1 - float(lit) / float(count));
        for (std::size_t index = 0; index < freeGamesMasks.size(); ++index)
            if (!freeGamesMasks[index]->IsActiveSelf() && options.freeGamesRevealSteps[index] <= lit)
                freeGamesMasks[index]->SetActive(true);
    };
    sweepTween = Tweens::Number(this, 0, 1, duration, [light, count](double share) {
                     light(std::min(count, int(std::floor(count * share))));
                 }).SetEase(Ease::Linear);
    co_await sweepTween;
    // Sets the end state outright instead of relying on the tween's last update, and light(count)
    // turns on the masks of the last steps.
    wheelMask->SetFillAmount(0);
    wheelMask->GetNode().SetActive(false);
    light(count);
    // ResumeIdle may have hidden the group in the meantime, in which case there is nothing to
    // fade.
    if (freeGamesMaskGroup->IsActiveSelf()) {
        maskFade = Tweens::Fade(*freeGamesMaskGroup->Get<CanvasGroup>(), 0, options.freeGamesMaskFadeDuration);
        co_await maskFade;
    }
    HideFreeGamesMasks();
}

// Returns after the highlight's hold, with the wheel resting on the slice. A refused spin returns
// at once without moving the wheel, and the caller's landing sequence still follows.
Routine GenieWheelView::SpinToSlice(int sliceIndex) {
    std::string_view refusal;
    if (sliceIndex < 0 || sliceIndex >= SliceCount()) refusal = "out of range";
    // Tested second, so it replaces the range message when both apply.
    if (isSpinning) refusal = "(already spinning).";
    if (!refusal.empty()) {
        if (refusal == "out of range")
            Log::Warning("[GenieWheelView] Spin to slice {0} refused (out of range, {1} slices).", sliceIndex,
                         SliceCount());
        else Log::Warning("[GenieWheelView] Spin to slice {0} refused {1}", sliceIndex, refusal);
        co_return;
    }
    isSpinning = true;
    Freeze();
    winHighlight->SetActive(false);
    spinGlow->SetActive(true);
    audio->Play("wheel-spin");
    const float start = Wrap(wheel->Rotation(), 360.0f);
    const float end = EndAngle(start, AngleOf(sliceIndex));
    // The curve alone shapes the turn: its time runs evenly.
    spinTween = Tweens::Number(this, 0, 1, std::max(options.spinDuration, 0.01f), [this, start, end](double share) {
                    // The end already contains the full turns, so the angle runs straight from
                    // start to end. From 350 to -1770, at 70 % of the time the curve gives 0.8 and
                    // the angle is 350 - 1696 = -1346.
                    SetWheelAngle(start + (end - start) * spinCurve.Evaluate(float(share)));
                }).SetEase(Ease::Linear);
    co_await spinTween;
    // Lands on the exact angle, free of any rounding in the curve.
    SetWheelAngle(end);
    spinGlow->SetActive(false);
    audio->Stop("wheel-spin");
    isSpinning = false;
    winHighlight->SetActive(true);
    audio->Play("wheel-win");
    // The caller's next step waits here, so the winning wedge can be seen before the screen dims
    // or a panel opens.
    if (options.winHighlightHold > 0) co_await Wait(options.winHighlightHold);
}

// The callback runs once the fade-in has ended and before the hold, so whatever it switches is in
// place before the picture returns. It may be empty.
Routine GenieWheelView::PlayDimTransition(std::function<void()> underCover) {
    co_await fullScreenDim->FadeIn(0);
    if (underCover) underCover();
    if (options.dimHoldDuration > 0) co_await Wait(options.dimHoldDuration);
    co_await fullScreenDim->FadeOut();
}

// Swaps the picture at once, so the game manager calls it under the dim. Free games keep the
// background, and it is then switched off when they conclude.
void GenieWheelView::ResetStageToBase(bool keepsFeatureBackground) {
    reelArea->SetActive(true);
    stage->SetActive(false);
    if (!keepsFeatureBackground) SetFeatureBackground(false);
    ResumeIdle();
}

// Switching off also clears the outer ring that the undim sweep turned on. Switching on leaves the
// ring alone, as it belongs to that later step.
void GenieWheelView::SetFeatureBackground(bool on) {
    if (!on) outerLoop->SetActive(false);
    featureBackground->SetActive(on);
}

// Ends whatever step of the wheel is under way and goes back to the idle turn. The tweens are
// killed before the parts are reset, or they could write the mask or the angle again.
void GenieWheelView::ResumeIdle() {
    // Read before the flag is cleared: the spin's sound needs stopping here only if the spin was
    // cut short, as a finished one has stopped it itself.
    const bool wasSpinning = isSpinning;
    spinTween.Kill();
    sweepTween.Kill();
    isSpinning = false;
    loopPulse->StopPulse();
    centreLoop->SetActive(false);
    spinGlow->SetActive(false);
    winHighlight->SetActive(false);
    wheelMask->SetFillAmount(0);
    wheelMask->GetNode().SetActive(false);
    HideFreeGamesMasks();
    if (wasSpinning) audio->Stop("wheel-spin");
    rotator->StartRotating();
}

// Leaves the panel shown or hidden as it was, but brings its alpha back to 1, so that a panel
// faded out by CloseWinner is visible at the next opening.
void GenieWheelView::StopWinnerAnimations() {
    winnerCountTween.Kill();
    winnerFadeTween.Kill();
    winnerClip.Reset();
    winnerPanel->Get<CanvasGroup>()->alpha = 1;
}

// Ends when the count has reached the amount, with the panel still open; CloseWinner must follow.
// The scale-up runs beside the count as a routine of its own.
Routine GenieWheelView::ShowWinner(double amount) {
    // The old sequence stops before the clip is reset, as it would otherwise go on driving the
    // clip.
    winnerSequence.Stop();
    StopWinnerAnimations();
    winnerPanel->SetActive(true);
    winnerSequence =
        StartRoutine(winnerClip.ScaleUpAndPlay(options.winnerScaleUpDuration, options.winnerClipEarlyStartFrames));
    audio->Play("winner");
    winnerAmountText.SetText(Money(0));
    winnerCountTween = Tweens::Number(this, 0, amount, std::max(options.winnerCountUpDuration, 0.01f),
                                      [this](double shown) { winnerAmountText.SetText(Money(shown)); });
    co_await winnerCountTween;
    winnerAmountText.SetText(Money(amount));
}

// Can be called with the panel already hidden, and then only resets the animations. Otherwise it
// shrinks and fades at once and hides the panel when the first of the two is over.
Routine GenieWheelView::CloseWinner() {
    winnerSequence.Stop();
    winnerCountTween.Kill();
    if (!winnerPanel->IsActiveSelf()) {
        StopWinnerAnimations();
        co_return;
    }
    const Tween shrinking = winnerClip.ReverseAndScaleDown(options.winnerScaleDownDuration);
    if (options.winnerFadeDuration > 0) {
        winnerFadeTween.Kill();
        winnerFadeTween = Tweens::Fade(*winnerPanel->Get<CanvasGroup>(), 0, options.winnerFadeDuration);
    }
    // Until the first of the two has ended.
    const bool fades = winnerFadeTween.IsActive(), shrinks = shrinking.IsActive();
    // Only a tween that was running at the start may end the wait. With a fade duration of 0, for
    // instance, an idle fade would otherwise count as ended and cut the shrinking off at once.
    // With neither running, the panel closes without waiting.
    if (fades || shrinks)
        co_await WaitUntil([this, shrinking, fades, shrinks] {
            return (fades && !winnerFadeTween.IsActive()) || (shrinks && !shrinking.IsActive());
        });
    winnerClip.StopClip();
    StopWinnerAnimations();
    winnerPanel->SetActive(false);
}

} // namespace Platform::Games::SL_ZEKU
