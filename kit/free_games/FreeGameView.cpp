/*
 * Switches the client between its normal look and that of the free games. `PlayTransition` covers
 * the screen and runs the caller's swap behind it, and that swap can call `ShowFreeGamesLook`. The
 * top panel then shows one of three states at a time, until `PopInTotalPrize` puts the prize box
 * in its place and `CountTotalPrizeTo` raises the amount. Turning the look off clears the states
 * and the box together.
 */
#include "kit/free_games/FreeGameView.h"

#include "kit/popups/Plate.h"

namespace Kit {

FreeGameView::FreeGameView(const Slot::Client& client, FreeGameViewOptions chosen)
    : options(std::move(chosen)), client(client) {
    // The layout picks which of the two pictures shows, while their shared group decides whether a
    // backdrop shows at all.
    const auto backdrop = [&](LayoutKind kind, const char* sprite) {
        Image& picture =
            Picture(*freeBackdrops, "Background", {.anchor = Anchor::Fill, .sprite = sprite, .fit = Fit::Cover});
        client.layout->ShowIn(kind, picture.GetNode());
    };
    freeBackdrops = Group(*client.scenery, "FreeGamesBackdrop");
    // Placed ahead of the scenery's other children, as a backdrop has to lie behind them.
    freeBackdrops->SetAsFirstSibling();
    backdrop(LayoutKind::Landscape, "free-backdrop");
    backdrop(LayoutKind::Portrait, "free-backdrop-portrait");
    freeBackdrops->SetActive(false);

    Node& place = PlateInLogoPlace(client, "FreeGamesPanel");
    // One look for both panels, so that the prize box fills exactly the place of the panel it
    // replaces.
    const PanelOptions plate = FeaturePlateLook({760, 130});
    topPanel = Panel(place, "TopPanel", plate);
    remainingState = Group(*topPanel, "Remaining");
    Title(*remainingState, "Caption",
          {.at = {-90, 0}, .size = {440, 70}, .text = options.remainingCaption, .fontSize = 52, .color = Color::White});
    remainingCountText = Title(*remainingState, "Count", {.at = {250, 0}, .size = {180, 100}, .fontSize = 92});
    lastSpinState =
        Title(*topPanel, "LastSpin", {.size = {680, 90}, .text = options.lastSpinText, .fontSize = 70}).GetNode();
    featureCompleteState =
        Title(*topPanel, "FeatureComplete", {.size = {680, 90}, .text = options.featureCompleteText, .fontSize = 70})
            .GetNode();
    topPanel->SetActive(false);

    totalPrizePanel = Panel(place, "TotalPrize", plate);
    Title(
        *totalPrizePanel, "Caption",
        {.at = {-200, 0}, .size = {300, 70}, .text = options.totalPrizeCaption, .fontSize = 52, .color = Color::White});
    totalPrizeValueText = SpriteDigits(
        Title(*totalPrizePanel, "Amount", {.at = {150, 0}, .size = {420, 100}, .fontSize = 92}), options.glyphSheet);
    totalPrizePanel->SetActive(false);

    transitionNode =
        Panel(*client.celebrations, "Transition", {.anchor = Anchor::Fill, .fill = Color::Clear, .blocksInput = true});
    Image& picture = Picture(*transitionNode, "Picture", {.size = {1920, 1920}});
    if (options.portraitTransitionSize)
        client.layout->Arrange(picture.GetNode(), {.size = Vec2{1920, 1920}},
                               {.size = *options.portraitTransitionSize});
    transition = ImageAnimation::On(picture, Frames::Named(options.transition), false);
    transitionNode->SetActive(false);
}

void FreeGameView::ResetToBaseGame() {
    pendingCover.Cancel();
    prizeCount.Kill();
    transition->StopAnimation();
    transitionNode->SetActive(false);
    ShowFreeGamesLook(false);
}

// The swap can be reached from the timer, the fallback and the end of the routine, and `isCovered`
// lets just the first of them run it. With a delay of 0.5 s and a pass of 2 s, the timer swaps at
// 0.5 s and the call at the end does nothing.
Routine FreeGameView::PlayTransition(std::function<void()> covered) {
    isCovered = isDone = false;
    onCovered = std::move(covered);
    client.audio->Play("transition");
    const auto cover = [this] {
        if (std::exchange(isCovered, true)) return;
        // Taken out of the member before it is called, so that nothing the callback captured is
        // kept afterwards.
        if (onCovered) std::exchange(onCovered, nullptr)();
    };
    if (!transition->textureArray.empty()) {
        // A looping animation would keep `IsPlaying` true, and the wait below would not end.
        transition->doLoopAnimation = false;
        transitionNode->SetActive(true);
        transition->PlayAgain();
        pendingCover = After(this, std::max(options.transitionSwapDelay, 0.0f), cover, TimeBase::Real);
        // The end of its single pass ends the transition; a pass shorter than the delay swaps at its end.
        co_await WaitWhile([this] { return transition->IsPlaying(); });
    } else if (options.transitionFallbackDuration > 0) {
        // Without frames nothing covers the screen, so the swap comes at once and the wait follows
        // it.
        cover();
        co_await WaitRealtime(options.transitionFallbackDuration);
    }
    pendingCover.Cancel();
    // Makes sure of the swap when the pass ended before the timer, or when there were neither
    // frames nor a fallback duration.
    cover();
    transition->StopAnimation();
    transitionNode->SetActive(false);
    isDone = true;
}

void FreeGameView::ShowFreeGamesLook(bool on) {
    freeBackdrops->SetActive(on);
    client.logo->SetActive(!on);
    topPanel->SetActive(on);
    // Turning the look on picks no state; `ShowRemaining` or `ShowFeatureComplete` does that.
    if (on) return;
    ShowOnlyState({});
    HideTotalPrize();
}

// Compares the nodes themselves; an empty reference hides all three states.
void FreeGameView::ShowOnlyState(const Ref<Node>& state) {
    for (const Ref<Node>& each : {remainingState, lastSpinState, featureCompleteState})
        each->SetActive(state && &*each == &*state);
}

void FreeGameView::ShowRemaining(int remaining) {
    // Only exactly 1 gives the last game's text; 0 and below show the counter at 0.
    if (remaining == 1) return ShowOnlyState(lastSpinState);
    remainingCountText->SetText(std::to_string(std::max(remaining, 0)));
    ShowOnlyState(remainingState);
}

void FreeGameView::ShowFeatureComplete() { ShowOnlyState(featureCompleteState); }

void FreeGameView::PopInTotalPrize() {
    ShowOnlyState({});
    topPanel->SetActive(false);
    totalPrizeShown = 0;
    totalPrizeValueText.SetText("");
    prizePop.Kill();
    // Starts from nothing before it is activated, so that the box does not flash at full size.
    totalPrizePanel->SetScale(0);
    totalPrizePanel->SetActive(true);
    prizePop = Tweens::Scale(*totalPrizePanel, 1, options.totalPrizePopDuration)
                   .SetEase(Ease::OutBack, options.totalPrizePopOvershoot);
}

void FreeGameView::CountTotalPrizeTo(double value, float duration) {
    // Ends the earlier count but keeps the amount it had reached: if 30 is on screen on the way to
    // 50, a new target of 80 counts from 30.
    prizeCount.Kill();
    if (duration <= 0) {
        totalPrizeShown = value;
        return WriteTotalPrize(value);
    }
    prizeCount = Tweens::Number(this, totalPrizeShown, value, duration,
                                [this](double shown) {
                                    totalPrizeShown = shown;
                                    WriteTotalPrize(shown);
                                })
                     .SetEase(Ease::Linear)
                     .OnComplete([this, value] {
                         // Settles on the exact target, whatever the last step showed.
                         totalPrizeShown = value;
                         WriteTotalPrize(value);
                     });
}

void FreeGameView::WriteTotalPrize(double value) { totalPrizeValueText.SetText(FormatNumber(value, "0.00")); }

void FreeGameView::HideTotalPrize() {
    prizeCount.Kill();
    prizePop.Kill();
    totalPrizeShown = 0;
    // A pop killed halfway leaves the box partly scaled, so its size is restored here.
    totalPrizePanel->SetScale(1);
    totalPrizePanel->SetActive(false);
    totalPrizeValueText.SetText("");
}

} // namespace Kit
