/*
 * Shows free games in two ways: a counter that takes the logo's place, and a congratulations card
 * with the number awarded. ShowCongratulations runs the card from start to end: the panel grows
 * with its clip, the titles pop in and pulse, then the card shrinks and hides. The tweens of the
 * titles and the number are gathered in titleTweens, so that StopCongratulationsAnimations can
 * kill them and put scales and positions back to rest.
 */
#include "FreeGameView.h"

#include "kit/popups/Dialog.h"
#include "kit/popups/Plate.h"
#include "kit/widgets/WithinWindow.h"

namespace Platform::Games::SL_ZEKU {
namespace {

constexpr float TitleCueTimeoutMargin = 1;

} // namespace

FreeGameView::FreeGameView(const Slot::Client& client, FreeGameViewOptions chosen)
    : options(std::move(chosen)), client(client) {
    const Color light = Assets::GetColor("accent");
    Node& place = PlateInLogoPlace(client, "FreeGamesCounter");
    counterPanel = Panel(place, "Counter", FeaturePlateLook({720, 130}));
    games = BuildGameCount(
        *counterPanel,
        {.caption = {.at = {-150, 0}, .size = {360, 70}, .text = "FREE GAMES", .fontSize = 54, .color = Color::White},
         .count = {.at = {95, 0}, .size = {120, 96}, .fontSize = 84},
         .between = {.at = {190, -4}, .size = {70, 60}, .text = "OF", .fontSize = 40, .color = Color::White},
         .total = {.at = {285, 0}, .size = {120, 96}, .fontSize = 84}});
    counterPanel->SetActive(false);

    congratulationsPanel = Panel(*client.celebrations, "Congratulations",
                                 {.anchor = Anchor::Fill, .fill = Color::Black.WithAlpha(0.55f), .blocksInput = true});
    card = congratulationsPanel->AddChild("Card", {.size = {980, 640}});
    congratulationsClip = PanelClipPlayback(card.Get(), &PanelClip(*card));
    CelebrationRays(*card, {.size = 1200, .color = light.WithAlpha(0.5f), .degreesPerSecond = 16});
    Panel(*card, "Plate", FeaturePlateLook({900, 560}, {.radius = 48, .width = 6}));
    congratulationsTitle =
        Picture(*card, "CongratulationsTitle", {.at = {0, 170}, .size = {760, 160}, .sprite = "congratulations"})
            .GetNode();
    awardedSpinsText =
        SpriteDigits(Title(*card, "Awarded", {.at = {0, -10}, .size = {400, 180}, .fontSize = 170}), "digits");
    freeGamesAwardedTitle =
        Title(*card, "FreeGamesTitle", {.at = {0, -170}, .size = {700, 90}, .text = "FREE GAMES", .fontSize = 80})
            .GetNode();
    // Read while the titles stand where the layout put them, at heights 170 and -170. Closing the
    // card moves both to 0, and the next showing needs these places again.
    congratulationsTitleHome = congratulationsTitle->Position();
    freeGamesAwardedTitleHome = freeGamesAwardedTitle->Position();
    congratulationsPanel->SetActive(false);
}

// Changes the numbers alone, so it can run while the counter is hidden.
void FreeGameView::WriteCounter(int remaining, int total) { games.Write(remaining, total); }

// Counter and logo share one place, so showing one hides the other; the logo stays away until
// HideCounter is called.
void FreeGameView::ShowCounter(int remaining, int total) {
    counterPanel->SetActive(true);
    client.logo->SetActive(false);
    WriteCounter(remaining, total);
}

void FreeGameView::HideCounter() {
    counterPanel->SetActive(false);
    client.logo->SetActive(true);
}

void FreeGameView::StopCongratulationsAnimations() {
    congratulationsClip.Reset();
    // The kills come before the resets, since a tween still running would write over the values
    // set below.
    for (Tween& tween : titleTweens) tween.Kill();
    titleTweens.clear();
    congratulationsTitle->SetScale(1);
    freeGamesAwardedTitle->SetScale(1);
    awardedSpinsText.GetLabel().GetNode().SetScale(1);
    congratulationsTitle->SetPosition(congratulationsTitleHome);
    freeGamesAwardedTitle->SetPosition(freeGamesAwardedTitleHome);
}

void FreeGameView::PopAndPulse(Node& title, float delay) {
    title.SetScale(0);
    // The floor of 0.01 keeps a duration of zero or less from reaching the tween.
    Tween pop =
        Tweens::Scale(title, 1, std::max(options.titlePopDuration, 0.01f)).SetEase(Ease::OutBack).SetDelay(delay);
    // Pop and pulse both drive the scale, so the pulse starts only once the pop is done. The title
    // is held by reference and has to outlive the tween.
    pop.OnComplete([this, &title] {
        titleTweens.push_back(Tweens::Scale(title, options.titlePulseScale, std::max(options.titlePulseDuration, 0.01f))
                                  .SetEase(Ease::InOutSine)
                                  .SetLoops(-1, Loop::Yoyo));
    });
    titleTweens.push_back(pop);
}

Routine FreeGameView::ShowCongratulations(int awarded) {
    StopCongratulationsAnimations();
    client.audio->Play("congratulations");
    awardedSpinsText.SetText(std::to_string(awarded));
    // Both titles shrink to nothing before the panel shows, or they would stand at full size while
    // it grows and then vanish for their pop.
    congratulationsTitle->SetScale(0);
    freeGamesAwardedTitle->SetScale(0);
    congratulationsPanel->SetActive(true);
    co_await congratulationsClip.ScaleUpAndPlay(options.panelScaleUpDuration, options.clipEarlyStartFrames);
    co_await congratulationsClip.WaitForOpeningCue(options.titleLeadFrames, TitleCueTimeoutMargin, "FreeGameView");
    PopAndPulse(*congratulationsTitle, 0);
    PopAndPulse(*freeGamesAwardedTitle, std::max(options.titleStagger, 0.0f));
    // Counts from the first pop to the end of the hold. With a stagger of 0.2, a pop of 0.4 and a
    // hold of 1, the second title is full at 0.6 and the wait ends at 1.6.
    co_await Wait(std::max(options.titleStagger, 0.0f) + std::max(options.titlePopDuration, 0.01f) +
                  std::max(options.titlesPulseHold, 0.0f));
    client.audio->Play("congrats-close");
    // The endless pulses have to go before the closing tweens take over the same scales.
    for (Tween& tween : titleTweens) tween.Kill();
    titleTweens.clear();
    const float closing = options.panelScaleDownDuration;
    // When no shrinking tween comes back, the closing moves and their wait are skipped and the
    // card hides at once.
    if (const Tween shrinking = congratulationsClip.ReverseAndScaleDown(closing)) {
        for (Node* title : {congratulationsTitle.Get(), freeGamesAwardedTitle.Get()}) {
            titleTweens.push_back(Tweens::MoveY(*title, 0, closing).SetEase(Ease::InOutSine));
            titleTweens.push_back(Tweens::Scale(*title, 0, closing).SetEase(Ease::Linear));
        }
        titleTweens.push_back(Tweens::Scale(awardedSpinsText.GetLabel().GetNode(), 0, closing).SetEase(Ease::Linear));
        co_await shrinking;
    }
    congratulationsClip.StopClip();
    // Puts the titles back to full size and hides the panel with no wait between, so they do not
    // show again at rest.
    StopCongratulationsAnimations();
    congratulationsPanel->SetActive(false);
}

} // namespace Platform::Games::SL_ZEKU
