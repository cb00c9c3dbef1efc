/*
 * Shows the free games from their prompt to their summary. Announce waits for the start press and
 * counts the total up, ShowCount and AnimateTotalTo keep the counter during the spins, and
 * Conclude plays the end and waits for the take press. The text block, the shade and the summary
 * are built once and reused, so alphas and tweens carry over from one run to the next unless they
 * are reset. ResetToDefault does most of that, at construction, before each prompt and after the
 * outro.
 */
#include "FreeGameView.h"

#include "FeatureMusic.h"
#include "kit/popups/Plate.h"

namespace Platform::Games::SL_MIXO {

FreeGameView::FreeGameView(const Slot::Client& client)
    : client(client), start(client, "FreeGamesStart", "START", "button"),
      take(client, "FreeGamesTake", "TAKE", "spin-button") {
    Node& place = PlateInLogoPlace(client, "FreeGamesTexts");
    panel = Panel(place, "FreeGamesPanel", FeaturePlateLook({820, 130}));
    prompt = Title(*panel, "PressStart", {.size = {740, 96}, .text = "PRESS START", .fontSize = 80}).GetNode();
    counter = Group(*panel, "Counter");
    games = BuildGameCount(
        *counter,
        {.caption = {.at = {-190, 0}, .size = {360, 70}, .text = "FREE GAMES", .fontSize = 56, .color = Color::White},
         .count = {.at = {90, 0}, .size = {150, 96}, .fontSize = 88},
         .between = {.at = {200, 0}, .size = {70, 70}, .text = "OF", .fontSize = 44, .color = Color::White},
         .total = {.at = {310, 0}, .size = {150, 96}, .fontSize = 88}});
    completed =
        Title(*panel, "FeatureCompleted", {.size = {760, 96}, .text = "FEATURE COMPLETED", .fontSize = 72}).GetNode();
    top = client.ui->hud.JackpotRows();

    overlay = Panel(*client.celebrations, "FreeGamesShade", {.anchor = Anchor::Fill, .fill = Color::Black});
    summary = Panel(*client.celebrations, "FreeGamesSummary", CelebrationPlateLook({900, 460}, 60));
    Title(*summary, "Title", {.at = {0, 140}, .size = {800, 110}, .text = "CONGRATULATIONS", .fontSize = 96});
    Title(*summary, "Subtitle",
          {.at = {0, 50}, .size = {700, 70}, .text = "FREE GAMES WIN", .fontSize = 60, .color = Color::White});
    winText = SpriteDigits(Title(*summary, "Amount", {.at = {0, -90}, .size = {800, 170}, .fontSize = 160}), "digits");

    ResetToDefault();
}

// Tweens are killed before the alphas are written, since a fade still running would write over
// them. The alphas of the shade and the summary are left as they are; Conclude sets both when it
// shows them.
void FreeGameView::ResetToDefault() {
    pulse.Kill();
    count.Kill();
    start.Reset();
    take.Reset();
    ShowPanelState(false, false, false);
    panel->SetActive(false);
    // A fade that the outro left behind is undone.
    for (const Ref<Node>& faded : top)
        if (auto* group = faded->Get<CanvasGroup>()) {
            Tweens::Kill(*faded);
            group->alpha = 1;
        }
    if (auto* group = panel->Get<CanvasGroup>()) {
        Tweens::Kill(*panel);
        group->alpha = 1;
    }
    overlay->SetActive(false);
    summary->SetActive(false);
    client.logo->SetActive(true);
}

Routine FreeGameView::Announce(int spins) {
    PlayFeatureMusic(*client.audio);
    // The reset also brings the logo back, so the logo can be hidden only after it.
    ResetToDefault();
    client.logo->SetActive(false);
    panel->SetActive(true);
    ShowPanelState(true, false, false);
    Label& text = prompt->Require<Label>();
    // An earlier pulse can have been killed at any alpha, so the new one starts from full.
    text.SetAlpha(1);
    pulse = Tweens::Fade(text, promptPulseAlpha, promptPulseDuration).SetEase(Ease::InOutSine).SetLoops(-1, Loop::Yoyo);
    co_await start.Await();
    pulse.Kill();
    prompt->SetActive(false);
    // An award of 10 shows 10 games left at once while the total counts from 0 to 10.
    co_await CountTotal(spins, 0, spins);
}

void FreeGameView::ShowPanelState(bool showsPrompt, bool showsCounter, bool showsCompleted) {
    prompt->SetActive(showsPrompt);
    counter->SetActive(showsCounter);
    completed->SetActive(showsCompleted);
}

void FreeGameView::UpdateCounter(int remaining, int total) {
    ShowPanelState(false, true, false);
    games.Write(remaining, total);
}

Routine FreeGameView::AnimateTotalTo(int remaining, int fromTotal, int newTotal) {
    // Cleared first, so that ShowCount writes the counter again from the next spin on.
    awaitsTotalCount = false;
    co_await CountTotal(remaining, fromTotal, newTotal);
}

Routine FreeGameView::CountTotal(int remaining, int fromTotal, int toTotal) {
    // The old total stands before the count begins: a retrigger from 10 to 15 games with 11 left
    // writes 11 and 10, then only the total climbs to 15.
    UpdateCounter(remaining, fromTotal);
    count.Kill();
    count = Tweens::Number(this, fromTotal, toTotal, counterCountUpDuration,
                           [this](double shown) { games.total.SetText(std::to_string(int(std::lround(shown)))); });
    co_await count;
    games.total.SetText(std::to_string(toTotal));
}

float FreeGameView::PlayFreeGamesComplete() {
    const AudioClip clip = Assets::FindClip(completeClip);
    if (!clip) return 0;
    // Silenced effects play nothing, yet the completed state stands for the clip's length all the same.
    if (client.audio->SfxEnabled()) client.audio->Play("free-games-complete");
    return clip.Length();
}

Routine FreeGameView::Conclude(double totalWin, int) {
    // The base game's music is back before the free games' end plays out.
    client.audio->Play("music");
    // Runs before the shade rises, so what the callback starts on the board is seen to begin.
    onEnding();
    // The shade comes up while the jackpots dim away; they come back under it before the completed state shows.
    overlay->SetActive(true);
    Tweens::Kill(*overlay);
    // A fade of no duration sets the alpha at once; the outro before left it at 0, and a first run
    // has it full.
    co_await Tweens::Fade(*overlay, 0, 0);
    Tween shade = Tweens::Fade(*overlay, darkOverlayAlpha, overlayFadeDuration);
    if (top.empty()) {
        co_await shade;
    } else {
        Tween fade;
        // Each pass keeps only the last row's tween. All rows fade for the same time, so its end
        // stands for theirs.
        for (const Ref<Node>& row : top) fade = Tweens::Fade(*row, 0, overlayFadeDuration);
        co_await fade;
        for (const Ref<Node>& row : top) fade = Tweens::Fade(*row, 1, overlayFadeDuration);
        co_await fade;
    }
    ShowPanelState(false, false, true);
    panel->SetActive(true);
    // The completed state stands for as long as its sound plays.
    if (const float length = PlayFreeGamesComplete(); length > 0) co_await Wait(length);
    // The summary opens on nothing won yet, never on the total of the free games before.
    client.audio->Play("congratulations");
    winText.SetText(MoneyText(0));
    summary->SetActive(true);
    // The outro before faded the summary to 0, so its full alpha is put back here.
    co_await Tweens::Fade(*summary, 1, 0);
    co_await Wait(summaryHoldBeforeCountUp);
    count = Tweens::Number(this, 0, totalWin, totalWinCountUpDuration,
                           [this](double shown) { winText.SetText(MoneyText(shown)); });
    co_await count;
    winText.SetText(MoneyText(totalWin));
    co_await take.Await();
    co_await FadeOutRoundElements();
}

Routine FreeGameView::FadeOutRoundElements() {
    Tweens::Fade(*panel, 0, overlayFadeDuration);
    Tweens::Fade(*overlay, 0, overlayFadeDuration);
    // The three fades last equally long, so waiting for this one is enough before the reset hides
    // everything and restores the text block's alpha.
    co_await Tweens::Fade(*summary, 0, overlayFadeDuration);
    ResetToDefault();
}

} // namespace Platform::Games::SL_MIXO
