/*
 * Shows wins in two ways: a short win line that replaces the rule text under the reels, and a
 * tiered popup that counts the amount up. ShowWinLine swaps the rule out and lets a timed routine
 * swap it back, while ShowBigWin runs the popup, drives the callbacks for the bottom bar and the
 * balance, and then ends through that same timed routine. Both write to one display, so each stops
 * the pending win line before it starts its own. OnSpinStarted puts the display back to rest
 * whatever was showing.
 */
#include "BigWinPopup.h"

namespace Platform::Games::SL_ROJA {
namespace {

constexpr float winDisplayDuration = 1;

} // namespace

std::string FormatMoney(double amount) { return FormatNumber(amount, "F2"); }

const std::vector<WinTier>& BigWinPopup::Tiers() {
    // The order from the highest ratio down matters, as ShowBigWin takes the first tier that the
    // ratio reaches: 30 fails 100 and 50 and stops at 25, "mega-win". The list is static, so a
    // reference to a tier stays valid across the waits of a routine.
    static const std::vector<WinTier> tiers = {
        {100, "ultimate-win", 15}, {50, "super-win", 12}, {25, "mega-win", 8}, {10, "big-win", 8}, {5, "nice-win", 6}};
    return tiers;
}

BigWinPopup::BigWinPopup(Node& layer, Node& panel, GameAudio& audio) : audio(audio) {
    Node& plate =
        Panel(panel, "DisplayPanel", {.size = {900, 64}, .fill = Color::Black.WithAlpha(0.55f), .radius = 32});
    gameRuleObject = Text(plate, "GameRule",
                          {.size = {860, 48},
                           .text = "3 SCATTERS ANYWHERE AWARD FREE SPINS WITH STICKY WILDS",
                           .fontSize = 28,
                           .font = Font::Bold,
                           .color = Color::White.WithAlpha(0.9f)})
                         .GetNode();
    winDisplayObject = plate.AddChild("WinDisplay");
    winDisplayText = Title(*winDisplayObject, "Text", {.size = {860, 60}, .fontSize = 48});
    winDisplayObject->SetActive(false);

    winRing = Picture(layer, "WinRing", {.size = {1320, 860}, .sprite = "win-ring", .fit = Fit::Stretch}).GetNode();
    // Endless and started once here; showing the ring later only switches its node on and off.
    Tweens::Fade(*winRing, 0.5f, 0.4f).SetLoops(Tween::endless, Loop::Yoyo).SetEase(Ease::InOutSine);
    winRing->SetActive(false);
    winPopupPanel = Group(layer, "WinPopup");
    Backdrop(*winPopupPanel, "Shade", {.color = Color::Black.WithAlpha(0.55f)});
    winPopupImageRect = winPopupPanel->AddChild("Picture", {.size = {1000, 620}});
    Image& burst = Picture(*winPopupImageRect, "Burst", {.size = {900, 900}, .sprite = "burst"});
    Tweens::RotateBy(burst.GetNode(), -360, 12).SetEase(Ease::Linear).SetLoops(Tween::endless);
    tierTitle = Picture(*winPopupImageRect, "Title", {.at = {0, 90}, .size = {960, 270}});
    winPopupText = Title(*winPopupImageRect, "Amount", {.at = {0, -150}, .size = {900, 170}, .fontSize = 150});
    winPopupPanel->SetActive(false);
}

// Leaves the rule hidden; bringing it back is up to ShowWinLineFor or OnSpinStarted.
void BigWinPopup::SetWinFace(double amount) {
    winDisplayText->SetText("WIN " + FormatMoney(amount));
    gameRuleObject->SetActive(false);
    winDisplayObject->SetActive(true);
}

void BigWinPopup::ShowWinLine(double amount) {
    SetWinFace(amount);
    audio->Play("win-normal");
    // Without this the timer of an earlier line would hide the new amount too soon: a second win
    // after 0.6 seconds would stand for only 0.4.
    winLine.Stop();
    winLine = StartRoutine(ShowWinLineFor(winDisplayDuration));
}

Routine BigWinPopup::ShowWinLineFor(float seconds) {
    co_await Wait(seconds);
    winDisplayObject->SetActive(false);
    gameRuleObject->SetActive(true);
}

void BigWinPopup::OnSpinStarted() {
    // The stopped routine no longer reaches its swap back to the rule, so that is done by hand
    // below.
    winLine.Stop();
    barTween.Kill();
    audio->Stop("win-popup-loop");
    winDisplayObject->SetActive(false);
    gameRuleObject->SetActive(true);
    winPopupPanel->SetActive(false);
    winRing->SetActive(false);
}

Routine BigWinPopup::ShowBigWin(double win, double ratio) {
    // Skipping screens, the win line that the landing showed is all there is of it.
    if (IsSkipMode()) co_return;
    const WinTier& tier = *std::ranges::find_if(Tiers(), [ratio](const WinTier& each) { return ratio >= each.ratio; });
    // The count ends a second before the popup goes, so the full amount can be read: an 8 second
    // tier counts for 7, of which the picture spends 0.5 popping in and 6.5 growing.
    const float animationTime = tier.seconds - 1;
    const auto [from, to] = barCount(win);
    // A win line still waiting from the landing would otherwise bring the rule back in the middle
    // of the count.
    winLine.Stop();
    SetWinFace(from);
    audio->Play("win-jingle");
    audio->Play("win-popup-loop");
    tierTitle->SetSprite(Assets::GetSprite(tier.title));
    winRing->SetActive(true);
    winPopupPanel->SetActive(true);
    // An earlier popup leaves the picture enlarged, up to 1.2.
    winPopupImageRect->SetScale(0);
    Tweens::Sequence(*winPopupImageRect)
        .Append(Tweens::Scale(*winPopupImageRect, 1, 0.5f).SetEase(Ease::OutBack))
        .Append(Tweens::Scale(*winPopupImageRect, 1.2f, animationTime - 0.5f).SetEase(Ease::Linear));
    winPopupText->SetText(FormatMoney(0));
    barTween = Tweens::Number(this, from, to, animationTime, [this, from, to, win](double value) {
                   // The tween runs over the bar's range, and its progress is applied to the win.
                   // With a bar from 20 to 70 and a win of 50, the value 45 is a share of 0.5 and
                   // the popup reads 25.00. An empty range gives the full win at once.
                   const double share = to > from ? std::clamp((value - from) / (to - from), 0.0, 1.0) : 1.0;
                   winPopupText->SetText(FormatMoney(win * share));
                   SetWinFace(value);
                   if (onCount) onCount(value);
               }).SetEase(Ease::OutQuad);
    if (onBalanceCount) onBalanceCount(animationTime);

    co_await Wait(tier.seconds);
    // Ended first, so that no later step of the count can overwrite the exact final amounts.
    barTween.Kill();
    winPopupText->SetText(FormatMoney(win));
    if (onCount) onCount(to);
    audio->Stop("win-popup-loop");
    winPopupPanel->SetActive(false);
    winRing->SetActive(false);
    // The win line stands a moment longer, and the big win ends with it.
    co_await ShowWinLineFor(winDisplayDuration);
}

} // namespace Platform::Games::SL_ROJA
