/*
 * Builds the two popups hidden among the client's celebrations and runs each as a routine. The
 * award is paced by one tween sequence, while the total counts up and then waits on
 * `isCollectPending`, which a collect press or `HideImmediate` clears. Both routines kill earlier
 * motion before they set their starting state, so that an old tween cannot write over it.
 */
#include "kit/free_games/FeaturePopupView.h"

#include "kit/popups/Plate.h"
#include "kit/widgets/WithinWindow.h"

namespace Kit {
namespace {

Node& BuildCard(Node& popup, Vec2 size) {
    Node& card = popup.AddChild("Card");
    CelebrationPlate(card, size);
    return card;
}

} // namespace

FeaturePopupView::FeaturePopupView(const Slot::Client& client, FeaturePopupOptions chosen)
    : options(std::move(chosen)), audio(client.audio) {
    const Color light = Assets::GetColor("accent");
    awardedPopup = Backdrop(*client.celebrations, "GamesAwarded");
    // The rays belong to the popup and not to the card, so they keep their size while the card
    // pops in and out.
    CelebrationRays(*awardedPopup, {.size = 1600, .color = light.WithAlpha(0.5f)});
    awardedCard = BuildCard(*awardedPopup, {900, 460});
    Title(*awardedCard, "Title",
          {.at = {0, 140}, .size = {780, 90}, .text = options.awardedTitle, .fontSize = 76, .color = Color::White});
    awardedCountText = SpriteDigits(Title(*awardedCard, "Count", {.at = {0, -10}, .size = {600, 200}, .fontSize = 190}),
                                    options.glyphSheet);
    awardedLabel = Title(*awardedCard, "Plural",
                         {.at = {0, -160}, .size = {700, 90}, .text = options.awardedLabelPlural, .fontSize = 80})
                       .GetNode();
    awardedPopup->SetActive(false);

    congratulationsPopup = Backdrop(*client.celebrations, "Congratulations");
    Node& card = BuildCard(*congratulationsPopup, {940, 520});
    Title(card, "Title", {.at = {0, 170}, .size = {840, 110}, .text = options.congratulationsTitle, .fontSize = 96});
    Title(card, "Subtitle",
          {.at = {0, 80},
           .size = {700, 70},
           .text = options.congratulationsSubtitle,
           .fontSize = 60,
           .color = Color::White});
    congratulationsAmountText =
        SpriteDigits(Title(card, "Amount", {.at = {0, -40}, .size = {820, 170}, .fontSize = 160}), options.glyphSheet);
    collectButton = TextButton(card, "Collect",
                               {.at = {0, -268},
                                .size = {400, 124},
                                .text = options.collect,
                                .style = ButtonStyle::Main(Assets::GetColor("button")),
                                .fontSize = 60});
    collectButton->onClick.Add(this, &FeaturePopupView::OnCollectPressed);
    congratulationsPopup->SetActive(false);
}

// Called before any scale or amount is reset, since a tween still running would overwrite the new
// value on its next step.
void FeaturePopupView::KillTweens() {
    awardedMotion.Kill();
    countUp.Kill();
    Tweens::Kill(*awardedCard);
}

// With the default options the motion takes 0.4 + 5 + 0.12 + 0.25 = 5.77 s. A negative count is
// shown as 0, and a negative hold counts as none.
Routine FeaturePopupView::ShowGamesAwarded(int games) {
    KillTweens();
    awardedCountText.SetText(std::to_string(std::max(games, 0)));
    awardedLabel->SetActive(true);
    // Shrunk before the popup is activated, so that the card is not seen at full size ahead of its
    // pop.
    awardedCard->SetScale(0);
    awardedPopup->SetActive(true);
    audio->Play("congratulations");
    awardedMotion =
        Tweens::Sequence(this)
            .Append(
                Tweens::Scale(*awardedCard, 1, options.popInDuration).SetEase(Ease::OutBack, options.popInOvershoot))
            .AppendInterval(std::max(options.awardedHold, 0.0f))
            .Append(
                Tweens::Scale(*awardedCard, options.popOutGrowScale, options.popOutGrowDuration).SetEase(Ease::OutQuad))
            .Append(Tweens::Scale(*awardedCard, 0, options.popOutShrinkDuration).SetEase(Ease::InBack));
    co_await awardedMotion;
    awardedPopup->SetActive(false);
    // The sequence leaves the card at scale 0; this restores its resting size.
    awardedCard->SetScale(1);
}

Routine FeaturePopupView::ShowCongratulations(double total) {
    KillTweens();
    isCollectPending = true;
    congratulationsPopup->SetActive(true);
    // Stays unusable through the count-up, so `IsCollectable` is false until the full total stands
    // on screen.
    collectButton->SetInteractable(false);
    congratulationsAmountText.SetText(FormatNumber(0, "0.00"));
    audio->Play("total-win");
    // A total of 0 or less, or a duration of 0, skips the count and goes straight to the final
    // amount.
    if (options.congratulationsCountUpDuration > 0 && total > 0) {
        countUp = Tweens::Number(this, 0, total, options.congratulationsCountUpDuration, [this](double shown) {
                      congratulationsAmountText.SetText(FormatNumber(shown, "0.00"));
                  }).SetEase(Ease::Linear);
        co_await countUp;
    }
    // Writes the exact total whether or not a count ran before it.
    congratulationsAmountText.SetText(FormatNumber(total, "0.00"));
    collectButton->SetInteractable(true);
    co_await WaitWhile([this] { return isCollectPending; });
}

void FeaturePopupView::OnCollectPressed() {
    // Only the first press of a showing counts; later ones neither play the sound again nor
    // release anything.
    if (!isCollectPending) return;
    collectButton->SetInteractable(false);
    audio->Play("spin-button");
    audio->Stop("total-win");
    // Releases the wait at the end of `ShowCongratulations`. The popup is left on screen for the
    // caller to hide.
    isCollectPending = false;
}

void FeaturePopupView::HideImmediate() {
    KillTweens();
    audio->Stop("total-win");
    // Also lets a routine that still waits for the collect button end.
    isCollectPending = false;
    awardedCard->SetScale(1);
    awardedPopup->SetActive(false);
    congratulationsPopup->SetActive(false);
}

} // namespace Kit
