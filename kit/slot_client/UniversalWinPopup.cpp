/*
 * Builds one celebration card and plays it for each type of win, rearranging the same nodes every
 * time. `ShowUniversalWinPopup` drives a showing from start to end: it arranges the card, starts
 * the count, brings the card in with its stars, waits for the delay or a skip, and closes. Derived
 * classes change the entrance, exit, stars and delay through the virtual steps, while the order
 * stays fixed here.
 */
#include "kit/slot_client/UniversalWinPopup.h"

#include "kit/popups/Dialog.h"
#include "kit/popups/Plate.h"
#include "kit/widgets/SpriteNumberFormatter.h"
#include "kit/widgets/WithinWindow.h"

namespace Kit::Slot {

// Rounding first drops digits past `most`, so they cannot add decimals: 12.5 needs one.
int GetDecimalPlaces(double amount, int most) {
    return SpriteNumberFormatter::DecimalsUsed(RoundHalfEven(amount, most), most);
}

UniversalWinPopup& UniversalWinPopup::Build(Node& parent, GameAudio& audio, UniversalPopupOptions options) {
    return parent.Add<UniversalWinPopup>(Backdrop(parent, "UniversalWinPopup"), audio, std::move(options));
}

UniversalWinPopup::UniversalWinPopup(Node& popup, GameAudio& sounds, UniversalPopupOptions chosen)
    : WinPopup(popup), options(std::move(chosen)), audio(sounds) {
    popup.SetActive(false);
    const Color light = Assets::GetColor("accent");
    CelebrationRays(popup, {.size = 1700, .color = light.WithAlpha(0.55f)});
    starLayer = Group(popup, "Stars");
    // With `ownStars`, `starFountain` stays empty, which is why the default `PlayStars` and
    // `StopStars` test it.
    if (!options.ownStars) {
        starFountain = starLayer->Add<StarFountain>(StarOptions{.size = 150});
        starFountain->SetColor(light);
    }
    // Two nested nodes keep two scales apart: the outer one is animated, the inner one holds the
    // fit to the window, and neither overwrites the other.
    universalWinPopupRect = popup.AddChild("Card");
    // What the card shows, which stands smaller where a window is too narrow for it to grow past its rest whole.
    uwpArt = universalWinPopupRect->AddChild("Art");
    BuildCard(*uwpArt);
}

void UniversalWinPopup::BuildCard(Node& card) {
    CelebrationPlate(card, {940, 500});
    uwpCongratulationsTitle =
        Picture(card, "Congratulations", {.at = {0, 240}, .size = {1040, 190}, .sprite = "congratulations"}).GetNode();
    uwpBigWinTitle = Picture(card, "BigWin", {.at = {0, 250}, .size = {1000, 280}, .sprite = "big-win"}).GetNode();
    uwpYouWonSubtitle =
        Title(card, "Subtitle",
              {.at = {0, 90}, .size = {700, 90}, .text = options.subtitle, .fontSize = 72, .color = Color::White})
            .GetNode();
    uwpWinAmountText = Title(card, "Amount", {.size = {820, 210}, .fontSize = 180});
    uwpFreeSpinObject = Row(card, "FreeSpins", {.at = {0, -70}, .size = {840, 200}, .spacing = 20});
    // The count is as wide as its digits, so that a single digit sits by its caption as closely as two do.
    uwpFreeSpinCountText = Title(*uwpFreeSpinObject, "Count", {.size = {0, 200}, .fontSize = 180});
    Title(*uwpFreeSpinObject, "Caption", {.size = {500, 120}, .text = options.freeSpins, .fontSize = 88});

    uwpTakeButton = TextButton(card, "Take",
                               {.at = {0, -268},
                                .size = {380, 124},
                                .text = options.take,
                                .style = ButtonStyle::Main(Assets::GetColor("button")),
                                .fontSize = 60});
    // The press only ends the wait; the closing itself runs in `ShowUniversalWinPopup`.
    uwpTakeButton->onClick.Add(this, [this] {
        audio->Play("spin-button");
        Skip();
    });
}

// Sets every part on or off for each type, since the card still has the arrangement of its last
// showing.
void UniversalWinPopup::Arrange(WinPopupType type) {
    const bool isBigWin = type == WinPopupType::BigWin;
    const bool awardsSpins = type == WinPopupType::FreeSpinTrigger;
    uwpBigWinTitle->SetActive(isBigWin);
    uwpCongratulationsTitle->SetActive(!isBigWin);
    uwpYouWonSubtitle->SetActive(!isBigWin);
    uwpFreeSpinObject->SetActive(awardsSpins);
    uwpWinAmountText->GetNode().SetActive(!awardsSpins);
    // A big win has no subtitle or take button, so its amount stands in the middle; otherwise it
    // moves below the subtitle.
    uwpWinAmountText->GetNode().SetY(isBigWin ? 0 : -90);
    uwpTakeButton->GetNode().SetActive(!isBigWin);
    uwpTakeButton->SetInteractable(!isBigWin);
}

Routine UniversalWinPopup::ShowUniversalWinPopup(WinPopupType type, double winAmount, int freeSpinCount) {
    audio->Play("win-popup");
    Arrange(type);
    uwpFreeSpinCountText->SetText(std::to_string(freeSpinCount));
    CountUp(winAmount, type == WinPopupType::BigWin ? options.bigWinCountDuration : options.countDuration);

    popup->SetActive(true);
    // An animation left from an earlier showing would go on changing the scale that is reset here.
    Tweens::Kill(universalWinPopupRect);
    universalWinPopupRect->SetScale(0);
    uwpArt->SetScale(1);
    BringIn(type);
    PlayStars(type);

    // Cleared right before the wait, so that a skip from an earlier showing does not close this
    // one at once.
    skipped = false;
    co_await StandUntilSkipped(StaysFor(type));
    co_await CloseUniversalWinPopup(type);
}

void UniversalWinPopup::CountUp(double amount, float seconds) {
    // Comes before the early return, so that an old count cannot write over an amount of 0.
    count.Stop();
    const auto showWhole = [this, amount] { uwpWinAmountText->SetText(options.formatAmount(amount)); };
    if (amount <= 0) return showWhole();
    // The decimals come from the final amount and stay fixed: a count to 12.5 shows one decimal
    // all the way.
    const auto show = [this, decimals = GetDecimalPlaces(amount)](double value) {
        uwpWinAmountText->SetText(options.formatCount ? options.formatCount(value) : FormatFixed(value, decimals));
    };
    show(0);
    // The last text comes from `formatAmount`, whichever format the steps used.
    count.Start(this, amount, seconds, show).SetEase(options.countEase).OnComplete(showWhole);
}

Routine UniversalWinPopup::CloseUniversalWinPopup(WinPopupType type) {
    audio->Stop("win-popup");
    StopStars(type);
    // Blocks further presses, and their cue, while the card leaves; `Arrange` enables the button
    // again.
    uwpTakeButton->SetInteractable(false);
    // Ends an entrance still under way, which would otherwise compete with `TakeAway` for the
    // card's scale.
    Tweens::Kill(universalWinPopupRect);
    co_await TakeAway(type);
    popup->SetActive(false);
}

void UniversalWinPopup::PlayStars(WinPopupType) {
    if (starFountain) starFountain->PlayStarBurst();
}

void UniversalWinPopup::StopStars(WinPopupType) {
    if (starFountain) starFountain->StopStarBurst();
}

void UniversalWinPopup::BringIn(WinPopupType) {
    constexpr float peak = 1.2f;
    // It grows to 1.2 past its rest in every window; where that would carry its pictures past a narrow window's
    // edges, they stand smaller on the card.
    universalWinPopupRect->SetScale(1);
    // Measured at the card's full size, then set back to 0 for the entrance.
    const float fits = OvershootWithinWindow(*uwpArt, 1, peak);
    universalWinPopupRect->SetScale(0);
    // If 0.9 is all that fits, the art stands at 0.75, and the peak of 1.2 brings it to 0.9. If
    // 1.2 fits, it keeps its full size.
    uwpArt->SetScale(fits / peak);
    SettleIn(*universalWinPopupRect, 1, {.overshoot = peak, .growSeconds = 0.5f, .settleSeconds = 0.3f});
}

// The popup is hidden as soon as this routine ends, so an override has to await its own animation.
Routine UniversalWinPopup::TakeAway(WinPopupType) {
    StopCount();
    co_await PopOut(*universalWinPopupRect);
}

} // namespace Kit::Slot
