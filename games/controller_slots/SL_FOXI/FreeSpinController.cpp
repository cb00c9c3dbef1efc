/*
 * Keeps the tally of a free-spin session and stages its visuals: an opening panel, a side counter
 * with its own background, and a closing panel. The session begins with BeginSession, which zeroes
 * the tally, followed by RegisterAward; then each spin goes through BeforeSpin and AccumulateWin,
 * and ShowEndPanel closes it. Every change to the tally refreshes the counter at once. Both panels
 * share the Present routine, and both directions of the background change share FadeFreeSpinUi.
 */
#include "FreeSpinController.h"

#include "kit/slot_controller/TextFormatter.h"

namespace Platform::Games::SL_FOXI {

constexpr float fadeDuration = 0.4f;
constexpr float pulseHigh = 1.05f;
constexpr float pulseDuration = 0.6f;
constexpr float interSpinDelay = 1;
constexpr float endPanelDelay = 1;

FreeSpinController::FreeSpinController(const Cabinet& cabinet, Node& mascot)
    : state(cabinet.state), startPanel(PrizePanel::Build(*cabinet.panels, "StartPanel", "free-spins", "OK")),
      endPanel(PrizePanel::Build(*cabinet.panels, "EndPanel", "total-win", "OK")), mascot(mascot) {
    normalBgDotsField = Group(*cabinet.scenery, "Dots").Add<BackgroundDotsField>();
    freeSpinsBg = Scenery(*cabinet.scenery, "FreeSpinsBackground", "backdrop-free").GetNode();
    awardedCountText = Title(*startPanel.prize, "Award", {.size = {940, 110}, .fontSize = 72});
    endTotalWinValueText = SpriteText(*endPanel.prize, "Total", {.size = {900, 190}, .fontSize = 150});
    // The button's handler is empty because Present itself waits for the press through
    // UntilPressed.
    for (const PrizePanel& panel : {startPanel, endPanel}) cabinet.ui->SetButton(*panel.button, panel.node, [] {});

    uiPanel = Panel(*cabinet.board, "FreeSpinPanel", {.at = {740, 40}, .size = {360, 480}, .style = PlateShape()});
    Title(*uiPanel, "CountCaption", {.at = {0, 170}, .size = {320, 60}, .text = "FREE SPINS", .fontSize = 48});
    countText = SpriteText(*uiPanel, "Count", {.at = {0, 76}, .size = {310, 120}, .fontSize = 96}, "counter");
    Title(*uiPanel, "TotalCaption", {.at = {0, -56}, .size = {320, 60}, .text = "TOTAL WIN", .fontSize = 48});
    totalWinText = SpriteText(*uiPanel, "Total", {.at = {0, -148}, .size = {310, 110}, .fontSize = 84}, "counter");
    // Both start transparent and inactive, so FadeInFreeSpinUi can switch them on without a flash
    // and then fade them up.
    for (const Ref<Node>& node : {uiPanel, freeSpinsBg}) {
        node->Add<CanvasGroup>(0.0f);
        node->SetActive(false);
    }
}

void FreeSpinController::BeginSession() {
    spinsTotal = 0;
    spinsCompleted = 0;
    totalWin = 0;
    RefreshTexts();
}

void FreeSpinController::RegisterAward(int awarded) {
    // Adds to the total instead of replacing it, so an award during a session extends it: 10 spins
    // with 3 done and 5 more awarded leave 15 - 3 = 12.
    spinsTotal = SpinCount(spinsTotal + awarded);
    RefreshTexts();
}

void FreeSpinController::BeforeSpin() {
    ++spinsCompleted;
    RefreshTexts();
}

// Must follow a BeforeSpin for the same spin; called alone it would push the completed count below
// what was played and lengthen the session.
void FreeSpinController::TakeBackSpin() {
    --spinsCompleted;
    RefreshTexts();
}

void FreeSpinController::AccumulateWin(double winThisSpin) {
    totalWin += winThisSpin;
    RefreshTexts();
}

void FreeSpinController::RefreshTexts() {
    countText->SetText(TextFormatter::FormatSpriteFraction(spinsCompleted, spinsTotal));
    totalWinText->SetText(TextFormatter::FormatSpriteAmount(totalWin, 2, TextFormatter::Point::At11));
}

Routine FreeSpinController::PlayStartPanel(int awarded) {
    awardedCountText->SetText(fmt::format("You have won {} Free Spins!", awarded));
    return Present(startPanel);
}

// Takes the panel by value, so the coroutine has its own copy across its waits.
Routine FreeSpinController::Present(PrizePanel panel) {
    const std::array parts{panel.card, panel.title, panel.prize};
    panel.Activate();
    for (const Ref<Node>& part : parts) PopIn(*part, 1, fadeDuration);
    co_await panel.FadeIn(fadeDuration);
    // The card is left out: only the title and the prize pulse, going up to 1.05 in 0.3 s and back
    // in another 0.3 s until the press.
    for (const Ref<Node>& part : {panel.title, panel.prize})
        Tweens::Scale(*part, pulseHigh, pulseDuration / 2)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::endless, Loop::Yoyo);

    co_await panel.UntilPressed();
    for (const Ref<Node>& part : parts) {
        // The pulse loops endlessly, so it has to be killed before the shrink, or both tweens
        // would write the same scale.
        Tweens::Kill(part);
        Tweens::Scale(*part, 0.0f, fadeDuration).SetEase(Ease::InBack);
    }
    co_await panel.FadeOut(fadeDuration);
}

// Cross-fades the normal scene against the free-spin one: alpha 1 shows the counter and its
// background and hides the dots and mascot. All four tweens last equally long, so waiting for the
// returned one covers the rest.
Tween FreeSpinController::FadeFreeSpinUi(float alpha) {
    Tweens::Fade(normalBgDotsField->GetNode(), 1 - alpha, fadeDuration);
    Tweens::Fade(*mascot, 1 - alpha, fadeDuration);
    Tweens::Fade(*freeSpinsBg, alpha, fadeDuration);
    return Tweens::Fade(*uiPanel, alpha, fadeDuration);
}

Routine FreeSpinController::FadeInFreeSpinUi() {
    freeSpinsBg->SetActive(true);
    uiPanel->SetActive(true);
    co_await FadeFreeSpinUi(1);
    // Comes after the fade, so the dots keep twinkling while they are still visible.
    normalBgDotsField->SetEnabled(false);
}

Routine FreeSpinController::InterSpinDelay() {
    // Waits up to one second of real time, and ends sooner if an immediate stop is requested.
    co_await WaitUntil([this] { return state->immediateStop; }, interSpinDelay, TimeBase::Real);
}

Routine FreeSpinController::ShowEndPanel(std::function<void(double)> applyTotalToHud) {
    co_await WaitRealtime(endPanelDelay);
    endTotalWinValueText->SetText(TextFormatter::FormatSpriteAmount(totalWin, 2));
    co_await Present(endPanel);
    // Runs after the panel has been confirmed and has faded out. The total is still intact here,
    // as it is cleared only by the next BeginSession.
    applyTotalToHud(totalWin);
    // Dots resume before they fade back in, the reverse of FadeInFreeSpinUi; the free-spin nodes
    // are switched off only once they are transparent.
    normalBgDotsField->SetEnabled(true);
    co_await FadeFreeSpinUi(0);
    uiPanel->SetActive(false);
    freeSpinsBg->SetActive(false);
}

} // namespace Platform::Games::SL_FOXI
