/*
 * Stages the free games around the reels: an intro that ends in the pick of a box, counters that
 * the caller updates during the run, and an outro that waits for the total to be taken. The intro
 * and the outro are coroutines that share one handle, so starting either stops whatever is
 * running. The boxes' buttons talk to the intro only through `boxPicked` and `pickedSlotIndex`,
 * which it polls. Resetting stops the sequence first and then puts the widgets back to their
 * hidden state.
 */
#include "FreeGameView.h"

#include "kit/widgets/GroupAlpha.h"

namespace Platform::Games::SL_DUKI {
namespace {

constexpr float frameOpenDuration = 1.25f;
constexpr float frameCloseDuration = 1;
constexpr float textFadeDuration = 0.4f;
constexpr float awardedTextHold = 2;
constexpr float boxCrossfadeDuration = 0.4f;
constexpr float revealHold = 1.5f;
constexpr float totalWinCountUpDuration = 2;
constexpr float multiplierPulseScale = 1.15f;
constexpr float multiplierPulseDuration = 0.6f;
constexpr float fadeToBlackDuration = 0.5f;
constexpr float boxScale = 0.85f;
// The row's spacing is centred for four slots, so a change here also needs a new centre in
// SpawnBoxes.
constexpr int boxSlots = 4;
/// What the multiplier shows until a free game's result tells it.
constexpr const char* multiplierOwnText = "X1";

// A caption starts inactive and transparent; its CanvasGroup gives the title and anything else
// inside it a single alpha to fade.
Node& Caption(Node& frame, std::string name) {
    Node& group = Group(frame, std::move(name));
    group.Add<CanvasGroup>(0);
    group.SetActive(false);
    return group;
}

} // namespace

FreeGameView& FreeGameView::Build(Node& layer, Node& stage, OCController& layout, Interface& ui, GameAudio& audio,
                                  Image& slotObject) {
    return layer.Add<FreeGameView>(layer, stage, layout, ui, audio, slotObject);
}

FreeGameView::FreeGameView(Node& layer, Node& stage, OCController& layout, Interface& interface, GameAudio& sounds,
                           Image& slotObject)
    : ui(interface), audio(sounds), slotObjectImage(slotObject) {
    const Color gold = Rgb(0xffc83d);
    // Beside the reels in landscape, clear of the prize frame's edge, which the count stands beside to the end; in
    // portrait under them, and the multiplier where the logo was.
    freeSpinCountContainer = Panel(
        layer, "FreeSpinCounter",
        {.size = {560, 74}, .fill = Color::Black.WithAlpha(0.7f), .radius = 37, .border = gold, .borderWidth = 3});
    remainingFreeSpinsText =
        Text(*freeSpinCountContainer, "Count",
             {.size = {520, 56}, .text = "FREE GAME  0  OF  0", .fontSize = 40, .font = Font::Bold, .color = gold});
    layout.Arrange(*freeSpinCountContainer, {.at = {-790, 150}, .scale = 0.56f}, {.at = {0, -440}});
    multiplierPanelRoot = Panel(
        layer, "MultiplierPanel",
        {.size = {300, 90}, .fill = Color::Black.WithAlpha(0.7f), .radius = 24, .border = gold, .borderWidth = 3});
    Text(*multiplierPanelRoot, "Caption",
         {.at = {-68, 0}, .size = {132, 40}, .text = "MULTIPLIER", .fontSize = 26, .font = Font::Bold});
    multiplierValueText = Title(*multiplierPanelRoot, "Value",
                                {.at = {80, 0}, .size = {120, 70}, .text = multiplierOwnText, .fontSize = 58});
    multiplierPulse = multiplierValueText->GetNode().Add<Pulse>();
    layout.Arrange(*multiplierPanelRoot, {.at = {735, 150}, .scale = 0.9f}, {.at = {0, 580}});

    frameRoot = Backdrop(layer, "FreeGameFrame", {.color = Color::Black.WithAlpha(0.45f)});
    // Over the reels in either window; upright, narrowed as the reels are, so that its sides stay in the window. The
    // frame itself scales as it opens and closes, so the stand beneath it is what moves between the layouts.
    Node& stand = layout.Arrange(frameRoot->AddChild("PrizeStand"), {}, {.at = {0, 40}, .scale = 0.82f});
    frameRect = Panel(stand, "PrizeFrame", {.size = {1240, 760}, .sprite = "prize-frame", .blocksInput = true});
    Node& awarded = Caption(*frameRect, "Awarded");
    awardedTextGroup = awarded;
    Title(awarded, "Title", {.at = {0, 120}, .size = {900, 110}, .text = "FREE GAMES AWARDED", .fontSize = 84});
    awardedCount = Title(awarded, "Games", {.at = {0, -40}, .size = {600, 160}, .text = "", .fontSize = 150});
    Node& choose = Caption(*frameRect, "Choose");
    chooseTextGroup = choose;
    Title(choose, "Title", {.at = {0, 250}, .size = {900, 90}, .text = "PICK A PRIZE BOX", .fontSize = 70});
    Node& summary = Caption(*frameRect, "Summary");
    summaryTextGroup = summary;
    Title(summary, "Title", {.at = {0, 150}, .size = {900, 100}, .text = "FREE GAMES WIN", .fontSize = 80});
    Label& total = Text(summary, "TotalWin", {.at = {0, -40}, .size = {900, 180}, .text = "", .fontSize = 150});
    totalWinText = total.GetNode().Add<WinCard>(SpriteDigits(total, "digits"));
    boxRow = Group(*frameRect, "Boxes", {.at = {0, -40}, .size = {1120, 360}});
    frameRoot->SetActive(false);

    fadeToBlackGroup = TransitionFilm::Build(stage, Color::Black, "FadeToBlack");
    fadeToBlackGroup->fadeDuration = fadeToBlackDuration;
    // Comes last because the reset reaches into the frame, the captions, the counters and the
    // total, which must all exist by then.
    ResetToDefault();
}

void FreeGameView::ShowFrame(bool shown) {
    frameRoot->SetActive(shown);
    ui->DimJackpots(shown);
}

// Halts the sequence where it stands and does not call its onComplete; the widgets keep the state
// they had, so the caller has to set them afresh.
void FreeGameView::StopActiveSequence() {
    activeSequence.Stop();
    activeSequence = {};
}

void FreeGameView::PlayIntroSequence(std::string boxId, int awardedSpins, std::function<void()> onComplete) {
    StopActiveSequence();
    activeSequence = StartRoutine(IntroRoutine(std::move(boxId), awardedSpins, std::move(onComplete)));
}

void FreeGameView::PlayOutroSequence(double totalRoundWin, std::function<void()> onComplete) {
    StopActiveSequence();
    activeSequence = StartRoutine(OutroRoutine(totalRoundWin, std::move(onComplete)));
}

Routine FreeGameView::IntroRoutine(std::string boxId, int awardedSpins, std::function<void()> onComplete) {
    // Cleared before there are boxes to press, or the pick of an earlier run would end the wait
    // below at once.
    boxPicked = false;
    pickedSlotIndex = -1;
    SwapBackgrounds(true);
    // Only the award's caption may show as the frame opens; the three captions share the same
    // frame.
    SetGroupAlpha(*chooseTextGroup, 0, false);
    SetGroupAlpha(*summaryTextGroup, 0, false);
    SetGroupAlpha(*awardedTextGroup, 1, true);
    awardedCount->SetText(fmt::format("{} GAMES", awardedSpins));
    ShowFrame(true);
    // Shown at no size, so that the tween grows the frame from nothing to full scale.
    frameRect->SetScale(0);
    audio->Play("free-games-awarded");
    co_await Tweens::Scale(*frameRect, 1, frameOpenDuration).SetEase(Ease::OutQuad);
    co_await Wait(awardedTextHold);
    co_await FadeGroup(awardedTextGroup, 0, textFadeDuration);
    // The boxes appear only after the award's text has faded, since both use the middle of the
    // frame.
    SpawnBoxes(boxId, awardedSpins);
    audio->Play("choose-free-games");
    co_await FadeGroup(chooseTextGroup, 1, textFadeDuration);
    // A box's click handler sets the flag; there is no time limit, so the intro stays here until
    // the player picks.
    co_await WaitUntil([this] { return boxPicked; });
    co_await CrossfadePickedBox();
    co_await Wait(revealHold);
    co_await Tweens::Scale(*frameRect, 0, frameCloseDuration).SetEase(Ease::InQuad);
    ShowFrame(false);
    SetGroupAlpha(*chooseTextGroup, 0, false);
    // The frame is hidden by now, so the boxes go unseen.
    DestroyBoxes();
    freeSpinCountContainer->SetActive(true);
    // A new run's multiplier is unknown until its first result, not the one that the last run ended on.
    multiplierValueText->SetText(multiplierOwnText);
    // With no multiplier given, the text set just above stays. An award of 10 reads "FREE GAME  0
    // OF  10" beside "X1".
    UpdateCounters(0, awardedSpins, std::nullopt);
    // The handle is emptied before the callback runs: a sequence started from the callback stores
    // its own handle here, and clearing afterwards would lose it.
    activeSequence = {};
    if (onComplete) onComplete();
}

// Gives every slot the same front, chosen by the award's place in `frontSpins`: 10 games are at
// index 2 and show "box-front/2". A count that is not listed, such as 12, logs a warning and shows
// index 0. The pick therefore decides which box opens, not how many games are won.
void FreeGameView::SpawnBoxes(const std::string& boxId, int awardedSpins) {
    DestroyBoxes();
    int front = -1;
    for (std::size_t index = 0; index < frontSpins.size(); ++index)
        if (frontSpins[index] == awardedSpins) front = int(index);
    if (front < 0) {
        Log::Warning(
            "[FreeGameView] No prize front configured for {} free games (boxId '{}'). Falling back to the first entry.",
            awardedSpins, boxId);
        front = 0;
    }
    // The slots stand 280 apart around the row's centre: indices 0 to 3 land at -420, -140, 140
    // and 420.
    for (int index = 0; index < boxSlots; ++index) {
        Node& slot =
            boxRow->AddChild(fmt::format("Box{}", index), {.at = {(float(index) - 1.5f) * 280, 0}, .size = {300, 300}});
        // The front starts transparent and the back opaque, at the same place and scale, so that
        // fading one against the other looks like the box turning over.
        Node& face =
            Picture(slot, "Front", {.size = {300, 300}, .sprite = fmt::format("box-front/{}", front)}).GetNode();
        face.Add<CanvasGroup>(0);
        face.SetScale(boxScale);
        Button& back = ButtonArea(slot, "Back", {.size = {300, 300}});
        Picture(back.GetNode(), "Picture", {.size = {300, 300}, .sprite = "box-back"});
        back.GetNode().Add<CanvasGroup>(1);
        back.GetNode().SetScale(boxScale);
        // The first press wins: it records the slot, then turns off every back. The index is
        // captured by value because the loop's variable is gone by the time of a press, while
        // `boxes` is read at the press, when it holds the whole row.
        back.onClick.Add(this, [this, index] {
            if (boxPicked) return;
            pickedSlotIndex = index;
            boxPicked = true;
            for (const Box& box : boxes) box.back->Require<Button>().SetInteractable(false);
        });
        boxes.push_back({back.GetNode(), face});
    }
}

// The list is emptied before the nodes are destroyed, so no entry is left pointing at a destroyed
// box, and a call with no boxes does nothing. Destroying the parent slot takes the back and the
// front together.
void FreeGameView::DestroyBoxes() {
    for (const Box& box : std::exchange(boxes, {}))
        if (box.back) box.back->Parent()->Destroy();
}

Routine FreeGameView::CrossfadePickedBox() {
    // Without a valid pick there is nothing to turn over, and the intro simply carries on.
    if (pickedSlotIndex < 0 || pickedSlotIndex >= int(boxes.size())) co_return;
    audio->Play("card-reveal");
    const Box& box = boxes[pickedSlotIndex];
    // Not awaited, so the back fades out while the front fades in; both take the same time, and
    // waiting for the front covers the two.
    Tweens::Fade(*box.back, 0, boxCrossfadeDuration);
    co_await Tweens::Fade(*box.front, 1, boxCrossfadeDuration);
}

// Kept apart from the intro, which leaves the panel hidden; the caller shows it when the games
// really start.
void FreeGameView::ShowMultiplierPanel() {
    multiplierPanelRoot->SetActive(true);
    StartMultiplierPulse();
}

// Also brings up the counter if it is hidden. Values of 3, 10 and 2.5 give "FREE GAME  3  OF  10"
// and "X2.5"; without a multiplier the previous one stays on show.
void FreeGameView::UpdateCounters(int spinsUsed, int totalSpins, std::optional<double> multiplier) {
    freeSpinCountContainer->SetActive(true);
    remainingFreeSpinsText->SetText(fmt::format("FREE GAME  {}  OF  {}", spinsUsed, totalSpins));
    if (multiplier) multiplierValueText->SetText("X" + FormatNumber(*multiplier, "0.###"));
}

void FreeGameView::StartMultiplierPulse() {
    multiplierPulse->StartPulse(multiplierPulseScale, multiplierPulseDuration);
}

void FreeGameView::StopMultiplierPulse() { multiplierPulse->StopPulse(); }

Routine FreeGameView::OutroRoutine(double totalRoundWin, std::function<void()> onComplete) {
    StopMultiplierPulse();
    multiplierPanelRoot->SetActive(false);
    ShowFrame(true);
    // The intro leaves the frame at scale 0, so it is set back to full size here; a tween still
    // running on it would overwrite that scale.
    Tweens::Kill(frameRect);
    frameRect->SetScale(1);
    SetGroupAlpha(*summaryTextGroup, 1, true);
    SetGroupAlpha(*awardedTextGroup, 0, false);
    SetGroupAlpha(*chooseTextGroup, 0, false);
    // The press is asked for before the mode is set, but the button is enabled only once the total
    // has counted up, so the win cannot be taken halfway through the count.
    const Future<bool> taken = ui->NextPress(SpinButtonMode::FreeGamesTake);
    ui->SetSpinButtonMode(SpinButtonMode::FreeGamesTake, false);
    totalWinText->GetNode().SetActive(true);
    co_await totalWinText->CountUp(totalRoundWin, totalWinCountUpDuration);
    ui->SetSpinButtonMode(SpinButtonMode::FreeGamesTake, true);
    co_await taken;
    co_await fadeToBlackGroup->FadeIn(0);
    // From here to the fade out everything changes under the black: the frame, the total and the
    // counter go, and the reels get their normal picture back. Moving any of it outside the two
    // fades would let the player see the switch.
    ShowFrame(false);
    SetGroupAlpha(*summaryTextGroup, 0, false);
    totalWinText->GetNode().SetActive(false);
    freeSpinCountContainer->SetActive(false);
    SwapBackgrounds(false);
    DestroyBoxes();
    co_await fadeToBlackGroup->FadeOut();
    // Emptied before the callback for the same reason as in the intro.
    activeSequence = {};
    if (onComplete) onComplete();
}

// Takes its Ref by value, so the coroutine keeps its own copy while suspended. The group is
// activated first so that a fade in can be seen, and is deactivated after a fade to zero; it is
// tested again there because the node may have gone during the wait.
Routine FreeGameView::FadeGroup(Ref<Node> group, float alpha, float seconds) {
    group->SetActive(true);
    co_await Tweens::Fade(*group, alpha, seconds);
    if (alpha <= 0 && group) group->SetActive(false);
}

void FreeGameView::SetGroupAlpha(Node& group, float alpha, bool shown) {
    // A fade still under way would go on writing its own alpha over the one set here.
    Tweens::Kill(group);
    // The Kit prefix is needed: inside the class the plain name finds this three-argument member
    // instead.
    Kit::SetGroupAlpha(group, alpha);
    group.SetActive(shown);
}

void FreeGameView::SwapBackgrounds(bool freeGames) { slotObjectImage->SetSprite(freeGames ? "frame-free" : "frame"); }

void FreeGameView::ResetToDefault() {
    // Stopped before anything else, so that no later step of an intro or outro can undo the reset.
    StopActiveSequence();
    StopMultiplierPulse();
    totalWinText->StopCountUp();
    SwapBackgrounds(false);
    DestroyBoxes();
    // Stopping the routine is not relied on to end a scale tween that it has started on the frame.
    Tweens::Kill(frameRect);
    ShowFrame(false);
    multiplierPanelRoot->SetActive(false);
    freeSpinCountContainer->SetActive(false);
    for (const Ref<Node>& group : {awardedTextGroup, chooseTextGroup, summaryTextGroup})
        SetGroupAlpha(*group, 0, false);
    boxPicked = false;
    pickedSlotIndex = -1;
}

} // namespace Platform::Games::SL_DUKI
