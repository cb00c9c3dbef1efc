/*
 * Builds a win popup once, hidden, and replays it for each big win. `ShowBigWin` runs a whole
 * showing as one coroutine: it picks the tier, opens, counts, waits, fades out and leaves the node
 * inactive again. Taps reach it through the `skipped` flag, and the places where that flag is
 * cleared decide how much one tap ends. `CancelImmediate` takes a showing down from outside.
 */
#include "kit/slot_client/TieredWinPopup.h"

#include "kit/popups/Dialog.h"
#include "kit/widgets/WithinWindow.h"

namespace Kit::Slot {

TieredWinPopup& TieredWinPopup::Build(Node& parent, GameAudio& audio, TieredPopupOptions options) {
    return parent.Add<TieredWinPopup>(Backdrop(parent, "WinTypePopup"), audio, std::move(options));
}

TieredWinPopup::TieredWinPopup(Node& popup, GameAudio& sounds, TieredPopupOptions chosen)
    : WinPopup(popup), options(std::move(chosen)), audio(sounds) {
    popup.SetActive(false);
    popup.Add<CanvasGroup>();
    // With a skip button the popup itself listens for no taps, so an early one during the fade-in
    // does nothing.
    if (!options.skipButton) popup.Add<PointerEvents>().onClick.Add(this, [this] { skipped = true; });

    const Color light = Assets::GetColor("accent");
    // Soft to its rim, which still ends short of the window's edges.
    const Vec2 glow = {1500, 1100};
    Picture(popup, "Glow",
            {.size = glow,
             .sprite = "fx/glow",
             .color = Assets::GetColor("secondary").WithAlpha(0.7f),
             .fit = Fit::Stretch})
        .GetNode()
        .Add<WithinWindow>(glow);
    CelebrationRays(popup, {.at = {0, 60}, .size = 1400, .color = light.WithAlpha(0.6f), .degreesPerSecond = 24});
    // All titles lie at the same place, and `Open` leaves active those named like the tier, so
    // each tier needs a title of its own.
    for (const WinTier& tier : options.tiers)
        titles.emplace_back(
            Picture(popup, tier.title, {.at = {0, 170}, .size = {940, 470}, .sprite = tier.title}).GetNode());
    winTypeWinTextContainer = Panel(popup, "Plate",
                                    {.at = {0, -200},
                                     .size = {760, 190},
                                     .radius = Shape::round,
                                     .border = light,
                                     .borderWidth = 7,
                                     .glow = light.WithAlpha(0.6f)});
    winTypeWinText = Title(*winTypeWinTextContainer, "Amount", {.size = {660, 160}, .fontSize = 136});
    if (!options.digitSheet.empty()) digits = SpriteDigits(*winTypeWinText, options.digitSheet);
    if (options.rainsStars) rain = popup.AddChild("StarRain", {.anchor = Anchor::Fill}).Add<StarRain>();
    if (options.skipButton) {
        Node& button = Panel(popup, "Skip", {.anchor = Anchor::Fill, .fill = Color::Clear});
        skip = button.Add<Button>();
        skip->feedback = Feedback::None();
        skip->onClick.Add(this, [this] { Skip(); });
        button.SetActive(false);
    }
}

Routine TieredWinPopup::ShowBigWin(double win, double ratio) {
    // With the default tiers a ratio of 12 reaches 5 and 10 but not 20, and opens "mega-win".
    // Below 5 it returns before any event is raised.
    const auto tier = HighestTier(options.tiers, [&](const WinTier& each) { return ratio >= each.threshold; });
    if (!tier) co_return;
    Open(options.tiers[*tier]);
    // `Count` returns at once in this case and would leave the amount unset.
    if (!options.countsUp) ShowAmount(win);
    if (rain) rain->PlayStarRain();
    onOpening.Raise();
    if (skip) {
        co_await Wait(options.fadeInDuration);
        // Clears what an earlier showing left set; `Count` does so too, but not when `countsUp` is
        // off.
        skipped = false;
        skip->GetNode().SetActive(true);
    }
    co_await Count(win);
    // Uses up the tap that ended the count. With a skip button the flag stays set, so the same tap
    // ends the wait.
    if (!skip) skipped = false;
    co_await StandUntilSkipped(options.autoCloseDelay);
    if (skip) skip->GetNode().SetActive(false);
    StopSound();
    if (rain) rain->StopStarRain();
    onClosing.Raise();
    // Asked after `onClosing`, so it can take in what the listeners have just started. An answer
    // of 1.2 stretches a fade of 0.25 to 1.2 seconds; 0.1 leaves it at 0.25.
    const float closing = options.closingFor ? options.closingFor() : 0;
    // A quick tap can bring the closing before the fade-in is over, and both would drive the same
    // alpha.
    Tweens::Kill(popup);
    co_await Tweens::Fade(*popup, 0, std::max(options.fadeOutDuration, closing)).SetEase(Ease::InQuad);
    popup->SetActive(false);
}

// Drops the showing without a fade and without raising `onClosing`.
void TieredWinPopup::CancelImmediate() {
    if (!IsShowing()) return;
    StopSound();
    if (rain) rain->StopStarRain();
    if (skip) skip->GetNode().SetActive(false);
    Tweens::KillInside(*popup);
    popup->SetActive(false);
}

void TieredWinPopup::StopSound() {
    if (options.soundFadeOut > 0) audio->FadeOut("win-popup", options.soundFadeOut);
    else audio->Stop("win-popup");
}

void TieredWinPopup::Open(const WinTier& tier) {
    for (const Ref<Node>& title : titles) title->SetActive(title->Name() == tier.title);
    Node& shown = *popup;
    Node& plate = *winTypeWinTextContainer;
    // Comes before the start values are set, which tweens left from an earlier showing would
    // overwrite.
    Tweens::KillInside(shown);
    shown.SetActive(true);
    shown.Require<CanvasGroup>().alpha = 0;
    plate.SetScale({1, 0});
    Tween fade = Tweens::Fade(shown, 1, options.fadeInDuration);
    if (skip) fade.SetEase(Ease::OutQuad);
    Tweens::Sequence(plate)
        .Append(Tweens::ScaleY(plate, 1.2f, 0.45f).SetEase(Ease::OutCubic))
        .Append(Tweens::ScaleY(plate, 1, 0.25f).SetEase(Ease::InOutSine));
    audio->Play("win-popup");
}

Routine TieredWinPopup::Count(double win) {
    if (!options.countsUp) co_return;
    const float asked = options.maxCountDuration;
    // Values above 0 and up to 0.5 are taken as they are; others, such as 0 or 2, give 0.4
    // seconds.
    const double duration = asked > 0 && asked <= 0.5f ? asked : 0.4;
    const double start = Clock::Time();
    skipped = false;
    // Follows the clock, not the frames: 0.2 seconds into 0.4, a win of 50 shows about 25.
    for (double progress = 0; progress < 1 && !skipped; progress = (Clock::Time() - start) / duration + 1e-6) {
        ShowAmount(win * progress);
        co_await NextFrame();
    }
    // The loop ends short of the full amount, by time or by a tap, so the exact win is set here.
    ShowAmount(win);
}

void TieredWinPopup::ShowAmount(double amount) {
    const std::string text = FormatNumber(amount, options.pattern);
    // `digits` is set up only when there is a digit sheet, so this test must match the
    // constructor's.
    if (!options.digitSheet.empty()) digits.SetText(text);
    else winTypeWinText->SetText(text);
}

} // namespace Kit::Slot
