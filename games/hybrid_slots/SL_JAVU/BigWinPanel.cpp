/*
 * Presents a large base-game win on a card over a backdrop, with the title, sound and coin shower
 * run by one routine. The constructor builds everything hidden; ShowBigWin picks the tier, counts
 * the amount up and hides the backdrop again, so the same nodes serve each win. The number of
 * decimal places has to be set before the call.
 */
#include "BigWinPanel.h"

#include "kit/popups/Dialog.h"

namespace Platform::Games::SL_JAVU {
namespace {

constexpr float growSeconds = 0.3f, settleSeconds = 0.15f, countSeconds = 4, holdSeconds = 0.5f, shrinkSeconds = 0.2f;
constexpr float grownScale = 1.12f;

} // namespace

BigWinPanel& BigWinPanel::Build(Node& parent, GameAudio& audio) {
    // The component sits on the parent, not on the backdrop, so hiding the backdrop leaves the
    // node that runs the routine active.
    return parent.Add<BigWinPanel>(Backdrop(parent, "BigWinPanel"), audio);
}

BigWinPanel::BigWinPanel(Node& backdrop, GameAudio& sounds) : panel(backdrop), audio(sounds) {
    backdrop.SetActive(false);
    Node& shower = backdrop.AddChild("CoinShower", {.anchor = Anchor::Fill});
    coins = shower.Add<StarFountain>(StarFountain::Options{});
    shower.SetActive(false);
    const Color light = Assets::GetColor("accent");
    Node& body = backdrop.AddChild("Card", {.size = {1100, 760}});
    card = body;
    Picture(body, "Glow",
            {.size = {1500, 1100}, .sprite = "fx/glow", .color = light.WithAlpha(0.5f), .fit = Fit::Stretch});
    bigTitle = Picture(body, "BigWin", {.at = {0, 150}, .size = {940, 400}, .sprite = "big-win"}).GetNode();
    superTitle =
        Picture(body, "SuperBigWin", {.at = {0, 150}, .size = {940, 400}, .sprite = "super-big-win"}).GetNode();
    Node& plate = Panel(body, "Plate",
                        {.at = {0, -200},
                         .size = {760, 180},
                         .radius = Shape::round,
                         .border = light,
                         .borderWidth = 7,
                         .glow = light.WithAlpha(0.6f)});
    amount = Title(plate, "Amount", {.size = {680, 150}, .fontSize = 128});
}

Routine BigWinPanel::ShowBigWin(double win, double ratio) {
    // Below 5 nothing opens and the caller goes straight on. A ratio of 7 shows the big title,
    // exactly 10 the super one.
    if (ratio < bigWinRatio) co_return;
    const bool isSuper = ratio >= superBigWinRatio;
    bigTitle->SetActive(!isSuper);
    superTitle->SetActive(isSuper);
    Node& body = *card;
    panel->SetActive(true);
    // Copied, so that a SetDecimalPlaces during the count cannot change the format midway.
    const int places = decimalPlaces;
    amount->SetText(FormatGrouped(0, places));
    // Each tier has its own sound, over the loop of the count.
    audio->Play(isSuper ? "super-big-win" : "big-win");
    audio->Play("win-popup");
    co_await SettleIn(body, 1, {.overshoot = grownScale, .growSeconds = growSeconds, .settleSeconds = settleSeconds});

    // The coins fall while the amount counts and holds.
    coins->PlayCenterCoinShower(countSeconds + holdSeconds);
    const double start = Clock::Time();
    // Timed by the clock, not by frames, so a slow frame does not lengthen the count. The easing
    // is fast at first: halfway, at 2 seconds, a win of 100 reads 87.5.
    for (double progress = 0; progress < 1; progress = (Clock::Time() - start) / countSeconds + 1e-6) {
        amount->SetText(FormatGrouped(win * Eased(Ease::OutCubic, float(progress)), places));
        co_await NextFrame();
    }
    // The loop ends without drawing its last step, so the exact amount is written here; a negative
    // win shows as zero.
    amount->SetText(FormatGrouped(std::max(0.0, win), places));
    co_await Wait(holdSeconds);
    audio->Stop("win-popup");
    co_await Tweens::Scale(body, 0, shrinkSeconds).SetEase(Ease::InBack);
    coins->StopStarBurst();
    panel->SetActive(false);
}

} // namespace Platform::Games::SL_JAVU
