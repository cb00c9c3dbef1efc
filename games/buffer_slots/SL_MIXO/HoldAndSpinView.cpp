/*
 * Plays the hold-and-spin over the board: a layer of single cells takes the place of the column
 * reels, each free cell spins its own strip, and an orb that lands freezes its cell for the rest
 * of the feature. GameManager calls BeginTrigger, StartRound, then StartCellSpin and RunSpin for
 * each respin, and PlayOutro last. heldCells is the shared record behind the frozen cells, the orb
 * counter and the prizes that the dragon carries to the win box. ResetToDefault ends what is
 * running and gives the board back, at construction and after a failed round.
 */
#include "HoldAndSpinView.h"
#include "kit/popups/Plate.h"
#include "kit/widgets/GroupAlpha.h"

namespace Platform::Games::SL_MIXO {
namespace {

std::string Plain(double amount) { return FormatNumber(amount, "0.00"); }

} // namespace

// The pictures stand one cell height apart, going up from the cell, and the mask cuts off those
// outside it. With a height of 150, Symbol3 stands at 450.
HoldAndSpinCell::HoldAndSpinCell(Node& cell, Vec2 size, float cellHeight)
    : spinStrip(cell.AddChild("Strip")), cellHeight(cellHeight) {
    cell.Add<RectMask>();
    for (int index = 0; index < stripLength; ++index)
        stripSymbols.emplace_back(
            Picture(*spinStrip, fmt::format("Symbol{}", index), {.at = {0, float(index) * cellHeight}, .size = size}));
}

// A held cell ignores the call. The strip runs down until its last picture stands where the first
// one began, then starts over without end until Stop, Freeze or ResetCell kills the tween.
void HoldAndSpinCell::StartSpin() {
    if (isLocked) return;
    spinTween.Kill();
    spinStrip->SetY(0);
    // With 6 pictures, a cell height of 150 and a scroll speed of 2000, the strip moves 5 * 150 =
    // 750 down in 5 * 200 / 2000 = 0.5 s.
    const float pictures = float(stripSymbols.size() - 1);
    // A pass takes its time from the strip's own 200 units a picture, whatever height the cell stands on screen.
    spinTween = Tweens::MoveY(*spinStrip, -pictures * cellHeight, pictures * stripUnitsPerPicture / scrollSpeed)
                    .SetEase(Ease::Linear)
                    .SetLoops(-1);
}

// The strip jumps one cell height up and slides down to 0, where its first picture fills the cell.
// The landing starts at once, so RunSpin puts the result's symbol on the resting picture before it
// calls this.
void HoldAndSpinCell::Stop() {
    if (isLocked) return;
    spinTween.Kill();
    spinStrip->SetY(cellHeight);
    spinTween = Tweens::MoveY(*spinStrip, 0, landDuration).SetEase(Ease::Linear);
}

// From here on StartSpin and Stop do nothing until ResetCell unlocks the cell. Killing the tween
// also ends the landing that RunSpin's Stop has just begun.
void HoldAndSpinCell::Freeze() {
    isLocked = true;
    spinTween.Kill();
    spinStrip->SetY(0);
    // The orb layer shows the held orb in its place.
    spinStrip->SetActive(false);
}

// Undoes Freeze as well as a spin: the lock goes, and the strip that a held orb had hidden shows
// again at rest.
void HoldAndSpinCell::ResetCell() {
    isLocked = false;
    spinTween.Kill();
    spinStrip->SetY(0);
    spinStrip->SetActive(true);
}

// The five sparks shrink by 12 from 90 to 42, so the trail tapers away from the head.
DragonFlyer::DragonFlyer(Node& layer) {
    for (int index = 0; index < 5; ++index) {
        Image& spark =
            Picture(layer, fmt::format("Trail{}", index),
                    {.size = Vec2(90 - 12 * index), .sprite = "fx/glow", .color = Assets::GetColor("accent")});
        spark.GetNode().SetActive(false);
        trail.emplace_back(spark.GetNode());
    }
    head = layer.AddChild("Dragon", {.size = {200, 200}});
    Picture(*head, "Picture", {.size = {200, 200}, .sprite = "dragon-head"});
    head->SetActive(false);
}

// Until bounds are set, BuildCurve takes the end point as its reference for the swing and puts no
// limit on the height of the control points.
void DragonFlyer::SetFlightBounds(Rect worldBounds) {
    flightBounds = worldBounds;
    hasFlightBounds = true;
}

// Sets the four points of a cubic Bezier curve. The control points are offset from the ends in
// proportion to the distance, so that short and long flights bend alike.
void DragonFlyer::BuildCurve(Vec2 start, Vec2 end) {
    from = start;
    to = end;
    const float distance = glm::distance(start, end);
    // Two ends in one place give nothing to bend. The control points fall on them, the curve
    // stands still, and its zero tangent leaves the head's rotation alone.
    if (distance <= std::numeric_limits<float>::min()) {
        c1 = start;
        c2 = end;
        return;
    }
    // The same start always bends the same way.
    const float hash = std::abs(std::sin(start.x * 12.9898f + start.y * 78.233f) * 43758.5453f);
    // The fraction of the hash runs from 0 to just under 1, so the bend stays within bendVariance
    // of 1. With a variance of 0.2, a fraction of 0.25 gives 0.8 + 0.25 * 0.4 = 0.9.
    const float bend = 1 - bendVariance + (hash - std::floor(hash)) * 2 * bendVariance;
    // The flight swings first towards the middle of the board.
    const float reference = hasFlightBounds ? flightBounds.min.x + flightBounds.Width() / 2 : end.x;
    // Mirrors the horizontal offsets about the reference. With bounds from -500 to 500 the
    // reference is 0: a start at -300 gets 1 and one at 300 gets -1.
    const float side = start.x <= reference ? 1.0f : -1.0f;
    c1 = {start.x + side * bend * distance * startOffset.x, start.y + bend * distance * startOffset.y};
    c2 = {end.x + side * bend * distance * endOffset.x, end.y + bend * distance * endOffset.y};
    if (hasFlightBounds) {
        // A share of the height measured from the lower edge: bounds that start at -300 and are
        // 600 high, with a share of 0.9, give 240. A Bezier curve stays within the hull of its
        // points, so with both control points capped the flight rises no higher than this or the
        // higher of its two ends.
        const float ceiling = flightBounds.min.y + flightBounds.Height() * controlCeiling;
        c1.y = std::min(c1.y, ceiling);
        c2.y = std::min(c2.y, ceiling);
    }
}

// The cubic Bezier formula: t = 0 gives the start and t = 1 the end. Halfway, the four points
// weigh 1/8, 3/8, 3/8 and 1/8.
Vec2 DragonFlyer::Point(float t) const {
    const float u = 1 - t;
    return u * u * u * from + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * to;
}

// The derivative of Point, whose direction is the direction of travel. At t = 0 it is 3 * (c1 -
// from), which lets Fly turn the head before its first step.
Vec2 DragonFlyer::Tangent(float t) const {
    const float u = 1 - t;
    return 3 * u * u * (c1 - from) + 6 * u * t * (c2 - c1) + 3 * t * t * (to - c2);
}

// The angle is counted from the positive x axis: (1, 0) gives 0 degrees and (0, 1) gives 90. A
// direction of no length has no angle, so the head keeps the one it had.
void DragonFlyer::FaceAlong(Vec2 direction) {
    if (glm::dot(direction, direction) > std::numeric_limits<float>::min())
        head->SetRotation(glm::degrees(std::atan2(direction.y, direction.x)));
}

// trailPoints keeps the newest position first.
void DragonFlyer::MoveTo(Vec2 world) {
    head->SetWorldPosition(world);
    // The trail follows where the head has been.
    trailPoints.insert(trailPoints.begin(), world);
    // With 5 sparks the list holds at most 18 points and the sparks read the indices 2, 5, 8, 11
    // and 14. While it is still shorter, the index is capped at the oldest point, so the sparks
    // set out bunched together. They are spaced by updates rather than by distance, so the trail
    // stretches where the head is fast.
    if (trailPoints.size() > trail.size() * 3 + 3) trailPoints.pop_back();
    for (std::size_t index = 0; index < trail.size(); ++index) {
        trail[index]->SetActive(true);
        trail[index]->SetWorldPosition(trailPoints[std::min(trailPoints.size() - 1, index * 3 + 2)]);
    }
}

// onArrive runs as the head reaches the end, onReady once the trail has faded too. A caller that
// chains flights waits for onReady, since a new flight cancels the one before, its trail included.
void DragonFlyer::Fly(Vec2 start, Vec2 end, float duration, std::function<void()> onArrive,
                      std::function<void()> onReady) {
    CancelFlight();
    BuildCurve(start, end);
    // The end of the flight before left the sparks faded to 0.
    for (const Ref<Node>& spark : trail) SetGroupAlpha(*spark, 1);
    MoveTo(start);
    FaceAlong(Tangent(0));
    head->SetActive(true);
    // The floor of 0.01 s keeps a duration of zero or less a forward flight that still ends in its
    // completion.
    flightTween = Tweens::Number(this, 0, 1, std::max(duration, 0.01f),
                                 [this](double t) {
                                     MoveTo(Point(float(t)));
                                     FaceAlong(Tangent(float(t)));
                                 })
                      .SetEase(Ease::Linear)
                      .OnComplete([this, onArrive = std::move(onArrive), onReady = std::move(onReady)] {
                          flightTween = {};
                          if (onArrive) onArrive();
                          // The head leaves the box it reached, so that the amount it brought reads; its trail fades
                          // behind it.
                          head->SetActive(false);
                          ribbonRoutine = StartRoutine(WaitForRibbon(onReady));
                      });
}

// onReady is taken by value because the coroutine runs on after the call returns: its own copy has
// to last through the wait.
Routine DragonFlyer::WaitForRibbon(std::function<void()> onReady) {
    trailPoints.clear();
    // The fades are started together and not awaited; the wait below spans the same time. A
    // trailTime of 0 goes straight on to hiding the sparks.
    for (const Ref<Node>& spark : trail) Tweens::Fade(*spark, 0, trailTime);
    if (trailTime > 0) co_await Wait(trailTime);
    for (const Ref<Node>& spark : trail) spark->SetActive(false);
    ribbonRoutine = {};
    if (onReady) onReady();
}

// A flight is either moving its head or fading its trail, so both the tween and the routine are
// stopped. The points are cleared as well, or the next trail would begin at places from this
// flight.
void DragonFlyer::CancelFlight() {
    flightTween.Kill();
    ribbonRoutine.Stop();
    trailPoints.clear();
    for (const Ref<Node>& spark : trail) {
        Tweens::Kill(*spark);
        spark->SetActive(false);
    }
    head->SetActive(false);
}

// Builds the cells, panels and effects once, all of them reused by each feature. The reset at the
// end hides what belongs to the feature, so the base game starts on its own board.
HoldAndSpinView::HoldAndSpinView(const Slot::Client& client, MixoReels& reels)
    : client(client), start(client, "HoldAndSpinStart", "START", "button"),
      take(client, "HoldAndSpinTake", "TAKE", "spin-button"), reels(reels), cellLayer(reels.CellLayer()),
      slotShedImage((*client.board)["Frame"].Require<Image>()),
      backgroundImage(client.orientation->Stage()["Background"].Require<Image>()) {
    const BufferReelOptions& look = reels.Options();
    start.staysOnPress = true;
    const Vec2 cellSize(look.columnWidth, look.symbolHeight);
    // Rows outside and columns inside make a cell's index row * reelCount + column, the same
    // position that heldCells and the orb prizes use. With 5 reels, row 1 and column 2 give 7.
    for (int row = 0; row < look.rowCount; ++row)
        for (int column = 0; column < look.reelCount; ++column) {
            Node& cell = cellLayer->AddChild(fmt::format("Cell{}", row * look.reelCount + column),
                                             {.at = reels.PositionOf(column, row), .size = cellSize});
            cells.emplace_back(cell.Add<HoldAndSpinCell>(cell, look.symbols.normalSymbolSize, look.symbolHeight));
        }

    const PlateRim rim{.width = 6};
    Node& place = PlateInLogoPlace(client, "HoldAndSpinTexts");
    prompt = Panel(place, "HoldPressStart", FeaturePlateLook({820, 130}, rim));
    Title(*prompt, "Text", {.size = {740, 96}, .text = "PRESS START", .fontSize = 80});
    counterPanel = Panel(place, "HoldCounters", FeaturePlateLook({820, 130}, rim));
    Title(*counterPanel, "OrbsCaption",
          {.at = {-290, 0}, .size = {180, 60}, .text = "PEARLS", .fontSize = 48, .color = Color::White});
    orbCountText =
        SpriteDigits(Title(*counterPanel, "Orbs", {.at = {-120, 0}, .size = {130, 96}, .fontSize = 88}), "digits");
    // Same place, size and font as the orb count, so that the new number seems to grow out of the
    // one beneath it.
    orbCountGhost =
        SpriteDigits(Title(*counterPanel, "OrbsGhost", {.at = {-120, 0}, .size = {130, 96}, .fontSize = 88}), "digits");
    Title(*counterPanel, "SpinsCaption",
          {.at = {110, 0}, .size = {240, 60}, .text = "RESPINS", .fontSize = 48, .color = Color::White});
    spinsRemainingCount =
        SpriteDigits(Title(*counterPanel, "Respins", {.at = {300, 0}, .size = {100, 96}, .fontSize = 88}), "digits");
    winnerPanel = Group(place, "Winner", {.size = {820, 130}});
    blueBox =
        Panel(*winnerPanel, "WinnerBlue", FeaturePlateLook({820, 130}, {.width = rim.width, .color = Rgb(0x38bdf8)}));
    Image& pulseFrames = Picture(*blueBox, "Pulse", {.size = {900, 210}, .sprite = "winner-pulse"});
    winnerBlueAnim = ImageAnimation::On(pulseFrames, Frames::Named("winner-pulse"), false);
    Image& burst = Picture(*blueBox, "Burst", {.size = {820, 256}, .sprite = "winner-burst"});
    winnerBlueBurstAnim = ImageAnimation::On(burst, Frames::Named("winner-burst"), false);
    winnerBlueText = Title(*blueBox, "Amount", {.size = {700, 100}, .fontSize = 88});
    redBox =
        Panel(*winnerPanel, "WinnerRed", FeaturePlateLook({820, 130}, {.width = rim.width, .color = Rgb(0xef4444)}));
    winnerRedEffectsGroup = Group(*redBox, "Effects", {.size = {820, 130}});
    for (const float x : {-290.0f, 290.0f}) {
        Image& flare = Picture(*winnerRedEffectsGroup, fmt::format("Flare{}", redEffectAnims.size()),
                               {.at = {x, 0}, .size = {220, 110}, .sprite = "winner-flare"});
        redEffectAnims.emplace_back(ImageAnimation::On(flare, Frames::Named("winner-flare")));
    }
    winnerRedWinGroup = Group(*redBox, "RoundWin", {.size = {820, 130}});
    winnerRedText = Title(*winnerRedWinGroup, "Amount", {.size = {700, 100}, .fontSize = 88});

    // The winner picture stands apart from the boxes, beside the reels, where the board leaves room.
    winnerGraphic = client.logo->Parent()->AddChild("WinnerGraphic", {.at = {-822, 150}, .size = {260, 260}});
    winnerGraphic->SetScale(0.9f);
    // Under the blackout, with the boxes.
    winnerGraphic->SetSiblingIndex(place.SiblingIndex() + 1);
    Image& winnerPicture = Picture(*winnerGraphic, "Picture", {.size = {260, 260}, .sprite = "winner"});
    winnerGraphicAnim = ImageAnimation::On(winnerPicture, Frames::Named("winner"));
    topGroup = client.ui->hud.JackpotRows();

    Node& flight = Group(*client.celebrations, "Flight");
    dragon = flight.Add<DragonFlyer>(flight);
    darkOverlayGroup = Panel(*client.celebrations, "Blackout", {.anchor = Anchor::Fill, .fill = Color::Black});
    ResetToDefault();
}

// Gives null for a position outside the cells, which RunSpin then skips.
HoldAndSpinCell* HoldAndSpinView::GetCell(int position) const {
    return position >= 0 && position < int(cells.size()) ? &*cells[position] : nullptr;
}

// Tweens and routines are ended before alphas and visibility are set, because one still running
// would write over them. It can be called at any stage, also before a first trigger.
void HoldAndSpinView::ResetToDefault() {
    pulse.Kill();
    StopRedPulse();
    StopPayoutAnimations();
    HideWinnerGraphic();
    count.Kill();
    ResetOrbCountGhost();
    dragon->CancelFlight();
    heldCells.clear();
    lastOrbCountShown = 0;
    start.Reset();
    take.Reset();
    for (const Ref<HoldAndSpinCell>& cell : cells) cell->ResetCell();
    for (const Ref<Node>& node : {cellLayer, prompt, counterPanel, winnerPanel, darkOverlayGroup})
        node->SetActive(false);
    SetTopAlpha(1);
    RestoreBoardDressing();
    reels->SetColumnReelsVisible(true);
    reels->Wins().SetFeatureDim(false);
}

void HoldAndSpinView::ApplyBoardDressing() {
    // The look is captured once and kept. Capturing again while the feature's look is on would
    // take that for the original, and RestoreBoardDressing could no longer bring the base game's
    // back.
    if (!dressingCaptured) {
        slotShedOriginalColour = slotShedImage->GetColor();
        backgroundOriginalSprite = std::string(backgroundImage->GetSprite().Name());
        dressingCaptured = true;
    }
    slotShedImage->SetColor(featureSlotShedColour);
    if (!featureBackgroundSprite.empty()) backgroundImage->SetSprite(featureBackgroundSprite);
}

void HoldAndSpinView::RestoreBoardDressing() {
    // The constructor comes here through ResetToDefault before any look has been captured; there
    // is nothing to put back then.
    if (!dressingCaptured) return;
    slotShedImage->SetColor(slotShedOriginalColour);
    backgroundImage->SetSprite(backgroundOriginalSprite);
}

// Holds the dimmed board for triggerOrbHold, swaps the reels for the cell layer, and returns at
// the start press. StartRound is expected next, as it ends the prompt's pulse.
Routine HoldAndSpinView::BeginTrigger(std::map<int, double> orbPrizes) {
    // The start button stands in the spin button's place from the trigger on, unusable until the prompt, and again
    // from its press through every respin, until the take takes its place.
    start.ShowUnusable();
    heldCells.clear();
    // Kept for RestoreBoardForBaseGame: respins add prizes, but the board that comes back is the
    // trigger's.
    triggerOrbPrizes = orbPrizes;
    for (const auto& [cell, prize] : orbPrizes) heldCells.insert(cell);
    reels->Wins().SetFeatureDim(true);
    client.audio->Play("hold-trigger");
    co_await Wait(triggerOrbHold);
    ApplyBoardDressing();
    // Freezes the cells that heldCells names, so the set has to be filled by now. It hides the
    // strips of those cells, and HoldOrb then shows their orbs instead.
    PrepareCellLayer();
    for (const auto& [cell, prize] : orbPrizes) reels->HoldOrb(cell, prize);
    // The feature's panels take the logo's place, and the jackpots above the board fade away until the board is back.
    client.logo->SetActive(false);
    for (const Ref<Node>& row : topGroup) Tweens::Fade(*row, 0, overlayFadeDuration);
    prompt->SetActive(true);
    Node& text = (*prompt)["Text"];
    pulse = Tweens::Fade(text, promptPulseAlpha, promptPulseDuration).SetEase(Ease::InOutSine).SetLoops(-1, Loop::Yoyo);
    co_await start.Await();
}

// Swaps the column reels for the cells. Free cells rest on the symbols that the board shows, so
// the change itself is not seen.
void HoldAndSpinView::PrepareCellLayer() {
    reels->SetColumnReelsVisible(false);
    cellLayer->SetActive(true);
    const Matrix& board = reels->DisplayMatrix();
    for (int position = 0; position < int(cells.size()); ++position) {
        HoldAndSpinCell& cell = *cells[position];
        cell.ResetCell();
        // Takes the position apart again: with 5 reels, 7 gives column 2 and row 1. The board is
        // indexed by column first.
        const int column = position % reels->ReelCount();
        const int row = position / reels->ReelCount();
        if (heldCells.contains(position)) {
            cell.Freeze();
        } else {
            reels->ApplySymbol(cell.RestingImage(), board.at(column).at(row));
        }
    }
}

// The orbs held so far are the trigger's. lastOrbCountShown is still 0, so their count comes up
// with the ghost effect.
void HoldAndSpinView::StartRound(int spinsRemaining) {
    pulse.Kill();
    prompt->SetActive(false);
    counterPanel->SetActive(true);
    UpdateCounters(spinsRemaining);
}

void HoldAndSpinView::UpdateCounters(int spinsRemaining) {
    const int held = int(heldCells.size());
    orbCountText.SetText(std::to_string(held));
    // A count below zero is shown as 0.
    spinsRemainingCount.SetText(std::to_string(std::max(spinsRemaining, 0)));
    // The ghost plays for a changed orb count alone, so a call that only updates the respins
    // leaves it out. RunSpin relies on this, as it calls here once more after its last cell.
    if (held != lastOrbCountShown) PlayOrbCountGhost(held);
    lastOrbCountShown = held;
}

// Resets first, so that a second orb landing during the effect restarts it from normal size and
// full alpha. The parameter hides the member tween of the same name.
void HoldAndSpinView::PlayOrbCountGhost(int count) {
    ResetOrbCountGhost();
    Node& node = orbCountGhost.GetLabel().GetNode();
    orbCountGhost.SetText(std::to_string(count));
    node.SetActive(true);
    ghost = Tweens::Sequence(node)
                .Append(Tweens::Scale(node, orbCountGhostScale, orbCountGhostDuration).SetEase(Ease::OutQuad))
                .Join(Tweens::Fade(node, 0, orbCountGhostDuration).SetEase(Ease::InQuad))
                .OnComplete([this] { ResetOrbCountGhost(); });
}

// The effect ends enlarged and at alpha 0, so both are put back for the next one. It serves as the
// effect's own completion as well as its cancellation.
void HoldAndSpinView::ResetOrbCountGhost() {
    ghost.Kill();
    Node& node = orbCountGhost.GetLabel().GetNode();
    node.SetScale(1);
    SetGroupAlpha(node, 1);
    node.SetActive(false);
}

// The flares and the amount take turns: one brightens as the other dims. Both alphas are set
// before the tween, so the boxes start in the state of its first value.
void HoldAndSpinView::StartRedPulse() {
    StopRedPulse();
    SetGroupAlpha(*winnerRedEffectsGroup, 1);
    SetGroupAlpha(*winnerRedWinGroup, redWinMinAlpha);
    redPulse =
        Tweens::Number(this, 1, 0, redPulseDuration,
                       [this](double flare) {
                           SetGroupAlpha(*winnerRedEffectsGroup, float(flare));
                           // At a flare of 1 the amount stands at redWinMinAlpha, at 0 it is full.
                           // With a minimum of 0.4, a flare of 0.5 gives 0.4 + 0.6 * 0.5 = 0.7.
                           SetGroupAlpha(*winnerRedWinGroup, redWinMinAlpha + (1 - redWinMinAlpha) * float(1 - flare));
                       })
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, Loop::Yoyo);
}

// The pulse can be stopped at any point, so both groups return to full alpha.
void HoldAndSpinView::StopRedPulse() {
    redPulse.Kill();
    SetGroupAlpha(*winnerRedEffectsGroup, 1);
    SetGroupAlpha(*winnerRedWinGroup, 1);
}

// Called as each prize arrives. The run before is stopped first, or its routine could hide the
// pictures that this one has just started.
void HoldAndSpinView::PulseWinnerBlue() {
    StopBlueAnimations();
    for (const Ref<ImageAnimation>& animation : {winnerBlueAnim, winnerBlueBurstAnim}) {
        animation->GetNode().SetActive(true);
        animation->PlayAgain();
    }
    blueAnimationsRun = StartRoutine([this]() -> Routine {
        // Waits for the pulse and then the burst. A burst that ends sooner is hidden only after
        // the pulse has ended.
        for (const Ref<ImageAnimation>& animation : {winnerBlueAnim, winnerBlueBurstAnim}) {
            co_await animation->UntilDone();
            animation->GetNode().SetActive(false);
        }
    });
}

void HoldAndSpinView::StopBlueAnimations() {
    blueAnimationsRun.Stop();
    for (const Ref<ImageAnimation>& animation : {winnerBlueAnim, winnerBlueBurstAnim}) {
        animation->StopAnimation();
        animation->GetNode().SetActive(false);
    }
}

// Without playing, the picture stands still beside the blue box; the red box's call starts it from
// its beginning.
void HoldAndSpinView::ShowWinnerGraphic(bool playing) {
    winnerGraphic->SetActive(true);
    winnerGraphicAnim->StopAnimation();
    if (playing) winnerGraphicAnim->PlayAgain();
}

void HoldAndSpinView::HideWinnerGraphic() {
    winnerGraphicAnim->StopAnimation();
    winnerGraphic->SetActive(false);
}

// A row's fade is killed before its alpha is set, or the fade from BeginTrigger could carry on
// over the new value.
void HoldAndSpinView::SetTopAlpha(float alpha) {
    for (const Ref<Node>& row : topGroup) {
        Tweens::Kill(*row);
        SetGroupAlpha(*row, alpha);
    }
}

// With 5 reels and 3 rows the corners are the slots 0 and 14. Nothing is returned when either has
// no rectangle, and WalkRoutine then leaves the flight bounds as they are.
std::optional<Rect> HoldAndSpinView::BuildOrbGridBounds() const {
    const std::optional<Rect> first = reels->GetOrbSlotRect(0);
    const std::optional<Rect> last = reels->GetOrbSlotRect(reels->ReelCount() * reels->RowCount() - 1);
    if (!first || !last) return std::nullopt;
    // The first cell is the top left one and the last the bottom right one: the board lies between their corners.
    return Rect{glm::min(first->min, last->min), glm::max(first->max, last->max)};
}

// Held cells are passed over. Each picture of a free strip draws its own filler, and id 0 stands
// in when there are no fillers.
void HoldAndSpinView::StartCellSpin() {
    const std::vector<int> fillers = reels->GetHoldAndSpinFillerIds();
    for (const Ref<HoldAndSpinCell>& cell : cells) {
        if (cell->IsLocked()) continue;
        for (const Ref<Image>& image : cell->StripImages())
            reels->ApplySymbol(*image, fillers.empty() ? 0 : fillers[Random::Range(0, int(fillers.size()))]);
        cell->StartSpin();
    }
}

// Stops the free cells one after another, column by column and from the top down in each. The
// result's symbol goes onto the resting picture first, so that it is the one that slides in. A
// result without this cell leaves the filler there.
Routine HoldAndSpinView::RunSpin(Matrix resultMatrix, std::map<int, double> orbPrizes, int spinsRemaining) {
    const int reelCount = reels->ReelCount();
    for (int column = 0; column < reelCount; ++column)
        for (int row = 0; row < reels->RowCount(); ++row) {
            const int position = column + row * reelCount;
            HoldAndSpinCell* cell = GetCell(position);
            if (!cell || cell->IsLocked()) continue;
            if (column < int(resultMatrix.size()) && row < int(resultMatrix[column].size()))
                reels->ApplySymbol(cell->RestingImage(), resultMatrix[column][row]);
            cell->Stop();
            // An orb that is already held is not held again.
            if (const auto prize = orbPrizes.find(position);
                prize != orbPrizes.end() && !heldCells.contains(position)) {
                // Entered before UpdateCounters, which takes the orb count from the size of this
                // set.
                heldCells.insert(position);
                cell->Freeze();
                client.audio->Play("hold-orb");
                reels->HoldOrb(position, prize->second);
                UpdateCounters(spinsRemaining);
            }
            // Held cells were skipped above without a wait, so a respin takes less time as the
            // board fills up.
            co_await Wait(cellStopStagger);
        }
    // Shows the respins left also when no orb has landed.
    UpdateCounters(spinsRemaining);
}

// Walks the prizes into the blue box, counts the whole win up in the red one, and changes the
// board back under the blackout. The red box stays up over the base game's board until the take
// press.
Routine HoldAndSpinView::PlayOutro(double roundWin, std::map<int, double> orbPrizes, Matrix baseMatrix) {
    counterPanel->SetActive(false);
    winnerPanel->SetActive(true);
    SetGroupAlpha(*winnerPanel, 1);
    ShowWinnerBlue(0);
    co_await WalkRoutine(roundWin, orbPrizes);

    ShowWinnerRed();
    // A round without a win skips the count-up and goes straight to the amount.
    if (roundWin > 0) {
        count = Tweens::Number(this, 0, roundWin, payoutCountUpDuration, [this](double shown) {
                    winnerRedText->SetText(Plain(shown));
                }).SetEase(Ease::OutQuad);
        co_await count;
    }
    // Writes the exact amount, whatever the last step of the count-up showed.
    winnerRedText->SetText(Plain(roundWin));

    co_await RaiseBlackout();
    // Runs between the two blackout fades, so that the change of reels, background and symbols is
    // not seen.
    RestoreBoardForBaseGame(baseMatrix);
    co_await LowerBlackout();

    // The start button has kept the spin button's place since the trigger; it has to give it up
    // before the take button appears there.
    start.Reset();
    co_await take.Await();
    winnerPanel->SetActive(false);
    client.logo->SetActive(true);
}

void HoldAndSpinView::ShowWinnerBlue(double amount) {
    redBox->SetActive(false);
    ShowWinnerGraphic(false);
    blueBox->SetActive(true);
    StopBlueAnimations();
    winnerBlueText->SetText(Plain(amount));
}

// Sends the dragon from each held orb to the blue box and adds the prize when it arrives. Prizes
// of 2 and 5 make the box show 2, then 7.
Routine HoldAndSpinView::WalkRoutine(double roundWin, std::map<int, double> orbPrizes) {
    // With no orbs to walk, the box shows the round's win for a moment before the red box takes
    // over.
    if (orbPrizes.empty() || heldCells.empty()) {
        winnerBlueText->SetText(Plain(roundWin));
        co_await Wait(payoutHoldBeforeCountUp);
        co_return;
    }
    dragon->GetNode().SetActive(true);
    if (const std::optional<Rect> bounds = BuildOrbGridBounds(); bounds && bounds->Width() > 0 && bounds->Height() > 0)
        dragon->SetFlightBounds(*bounds);
    // The loop goes over a copy of heldCells, because ResetToDefault can clear the set while a
    // flight is awaited, and that would invalidate the iterators.
    walkTotal = 0;
    // Ascending cells: row by row from the top, left to right.
    for (const int position : std::vector<int>(heldCells.begin(), heldCells.end())) {
        const auto prize = orbPrizes.find(position);
        // A held cell without a prize in the last answer is passed over.
        if (prize == orbPrizes.end()) continue;
        const std::optional<Rect> slot = reels->GetOrbSlotRect(position);
        // An orb without a rectangle gives the flight no starting point, so its prize is added at
        // once.
        if (!slot) {
            walkTotal += prize->second;
            winnerBlueText->SetText(Plain(walkTotal));
            continue;
        }
        reels->PlayOrbCollectTransition(position);
        client.audio->Play("dragon");
        // Lowered before the flight starts, since its onReady raises it. The wait below thus lasts
        // until the trail has faded, and the next Fly cuts nothing short.
        flightReady = false;
        dragon->Fly(
            slot->Center(), blueBox->WorldPosition(), dragonFlightDuration,
            [this, amount = prize->second] {
                walkTotal += amount;
                winnerBlueText->SetText(Plain(walkTotal));
                PulseWinnerBlue();
            },
            [this] { flightReady = true; });
        co_await WaitUntil([this] { return flightReady; });
    }
    dragon->CancelFlight();
    // The box ends on the round's win as the server gave it, even where the prizes add up to
    // something else.
    winnerBlueText->SetText(Plain(roundWin));
}

// The blue box's routine is stopped before its box is hidden. The amount starts at 0 here, which
// is where the count-up in PlayOutro begins.
void HoldAndSpinView::ShowWinnerRed() {
    StopBlueAnimations();
    blueBox->SetActive(false);
    redBox->SetActive(true);
    winnerRedText->SetText(Plain(0));
    client.audio->Play("winner");
    ShowWinnerGraphic(true);
    StartRedEffectAnimations();
    StartRedPulse();
}

void HoldAndSpinView::StartRedEffectAnimations() {
    for (const Ref<ImageAnimation>& flare : redEffectAnims) {
        // Looping is set before the start, as the flares run for as long as the red box stands.
        flare->doLoopAnimation = true;
        flare->PlayAgain();
    }
}

Routine HoldAndSpinView::RaiseBlackout() {
    // Clear before it shows, so that it comes up from nothing rather than flashing black for a frame.
    Tweens::Kill(*darkOverlayGroup);
    SetGroupAlpha(*darkOverlayGroup, 0);
    darkOverlayGroup->SetActive(true);
    co_await Tweens::Fade(*darkOverlayGroup, 1, blackoutFadeDuration);
    // The jackpots come back while the screen is fully black, so they are simply there when it
    // clears.
    SetTopAlpha(1);
}

// Cells are unlocked and the held set is emptied before the reels return, so that the next trigger
// starts from free cells.
void HoldAndSpinView::RestoreBoardForBaseGame(const Matrix& baseMatrix) {
    HideWinnerGraphic();
    for (const Ref<HoldAndSpinCell>& cell : cells) cell->ResetCell();
    heldCells.clear();
    // Back to 0, so that the next feature's first orb count is a change again and plays its ghost.
    lastOrbCountShown = 0;
    cellLayer->SetActive(false);
    RestoreBoardDressing();
    reels->SetColumnReelsVisible(true);
    reels->Wins().SetFeatureDim(false);
    reels->RestoreBoard(baseMatrix);
    // Puts the trigger's prizes on the orbs of the restored board; orbs from the respins are not
    // part of it.
    reels->ApplyOrbLayer(triggerOrbPrizes);
}

// The blackout is switched off only once it is clear, so it does not vanish in one step.
Routine HoldAndSpinView::LowerBlackout() {
    co_await Tweens::Fade(*darkOverlayGroup, 0, blackoutFadeDuration);
    darkOverlayGroup->SetActive(false);
}

// Stops the picture animations alone. The count-up and the red pulse are tweens, which
// ResetToDefault ends separately.
void HoldAndSpinView::StopPayoutAnimations() {
    StopBlueAnimations();
    winnerGraphicAnim->StopAnimation();
    for (const Ref<ImageAnimation>& flare : redEffectAnims) flare->StopAnimation();
}

} // namespace Platform::Games::SL_MIXO
