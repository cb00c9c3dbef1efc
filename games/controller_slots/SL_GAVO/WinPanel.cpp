/*
 * Celebrates a win on one of two levels. PlayWinCelebration gives a smaller win the red light and
 * a count in the digit slots, while a big one runs BigWinSequence, with the yellow light, the full
 * panel and the coins, and ends in GracefulFadeOut. Both levels count through one tween that feeds
 * both sets of digits. ResetWinForNewSpin clears the lights and the count, and fades the panel out
 * early when a big win is cut short.
 */
#include "WinPanel.h"

#include "SlotController.h"
#include "engine/base/Multiples.h"
#include "kit/slot_controller/PrizePanel.h"
#include "kit/widgets/GroupAlpha.h"

namespace Platform::Games::SL_GAVO {

constexpr double winThreshold = 7;
constexpr float valueLerpDuration = 1.5f;
constexpr float bigWinValueLerpDuration = 3;
constexpr float lightFadeInDuration = 0.4f;
constexpr float postLerpHold = 2;
constexpr float coinFadeOutDuration = 0.4f;
constexpr float panelFadeOutDuration = 0.5f;
constexpr float panelInDuration = 0.4f;
constexpr float bgHiddenY = -380;
constexpr float bgShowingY = 40;

static void SnapHide(Node& node) {
    // A fade still running would go on changing the alpha after the node is hidden.
    Tweens::Kill(node);
    SetGroupAlpha(node, 0);
    node.SetActive(false);
}

static void FadeIn(Node& node, float seconds) {
    node.SetActive(true);
    Tweens::Fade(node, 1, seconds);
}

/// A glowing rim around the pay line.
static Node& BuildLight(Node& board, std::string name, Color color) {
    Node& light = board.AddChild(std::move(name));
    const Shape rim{
        .radius = 26, .fill = color.WithAlpha(0.12f), .borderWidth = 8, .border = color, .shadow = {color, 40}};
    Panel(light, "Reels", {.at = reelsAt, .size = {reelsFrameSize.x - 50, 276}, .style = rim});
    Panel(light, "Multiplier", {.at = multiplierAt, .size = {multiplierFrameSize.x - 50, 210}, .style = rim});
    SnapHide(light);
    return light;
}

WinPanel::WinPanel(const Cabinet& cabinet)
    : audio(cabinet.audio), winDigits(*cabinet.hud.playerCurrentWinning->GetNode().Parent(), {0, -16}, 8, {38, 66}),
      redLight(BuildLight(*cabinet.board, "RedLight", Rgb(0xff2d3d))),
      yellowLight(BuildLight(*cabinet.board, "YellowLight", Rgb(0xffd21f))) {
    // The win digits hang from the label's parent, so they stay in view without the label.
    cabinet.hud.playerCurrentWinning->GetNode().SetActive(false);
    for (const float x : {-292.0f, 0.0f, 292.0f}) {
        Image& column =
            Picture(*yellowLight, "Column", {.at = reelsAt + Vec2(x, 0), .size = {280, 660}, .fit = Fit::Stretch});
        ImageAnimation::On(column, Frames::Named("column"), true, true);
    }

    panel = Panel(*cabinet.celebrations, "WinPanel", {.anchor = Anchor::Fill, .fill = Rgb(0x020a14, 0.72f)});
    TurningRays(*panel, 1500, Rgb(0xffe27a, 0.5f));
    coinPool = Managed::CoinFountainPool::Build(
        *panel, "Coins",
        {.spawnOrigin = {0, 120}, .aim = Managed::ThrowByRanges({200, 420}, {200, 900}), .coinSize = 104});
    winPanelBG = panel->AddChild("Body");
    Panel(*winPanelBG, "Plate", {.at = {0, -110}, .size = {1000, 300}, .style = PlateShape(44)});
    Picture(*winPanelBG, "Title", {.at = {0, 180}, .size = {800, 400}, .sprite = "big-win"});
    winValueTexts = DigitSlots(*winPanelBG, {0, -130}, 8, {108, 180});
    SnapHide(*panel);
}

void WinPanel::PlayWinCelebration(double winValue, double totalBet) {
    if (winValue <= 0) return;
    // The mark is seven times the total bet: 14 for a bet of 2.
    const bool isBig = ReachesMultiple(winValue, winThreshold, totalBet);
    if (!isBig) audio->Play("redwin");
    audio->Play("yellowwin");
    if (isBig) return RestartRoutine(bigWinRoutine, BigWinSequence(winValue));
    StartValueLerp(winValue, valueLerpDuration);
    FadeIn(*redLight, lightFadeInDuration);
}

Tween WinPanel::StartValueLerp(double target, float seconds) {
    // Kept so that ResetWinForNewSpin can show the full amount when the count is cut off.
    targetWin = target;
    // Two counts at once would both write to the same digits.
    valueTween.Kill();
    return valueTween = Tweens::Number(this, 0, target, seconds, [this](double value) {
                            winDigits.Show(value);
                            winValueTexts.Show(value);
                        }).SetEase(Ease::Linear);
}

Routine WinPanel::BigWinSequence(double winValue) {
    FadeIn(*yellowLight, lightFadeInDuration);
    FadeIn(*panel, panelInDuration);
    StartValueLerp(winValue, bigWinValueLerpDuration);
    PopIn(*winPanelBG, 1, panelInDuration);
    // Puts the body at its starting height before the move, so it slides from -380 up to 40.
    winPanelBG->SetY(bgHiddenY);
    co_await Tweens::MoveY(*winPanelBG, bgShowingY, panelInDuration).SetEase(Ease::OutCubic);
    coinPool->StartFountain();
    // The count has been running since before the slide, so only the rest of its 3 seconds is
    // waited for. With the hold of 2, the fade begins about 5 seconds after the count does.
    co_await valueTween;
    co_await Wait(postLerpHold);
    // Started as a routine of its own and not awaited, so the sequence ends as the fade begins.
    fadeRoutine = StartRoutine(GracefulFadeOut());
}

Routine WinPanel::GracefulFadeOut() {
    // The entrance may still be running when a new spin cuts in, and it would work against the
    // fade.
    Tweens::Kill(panel);
    Tweens::Kill(winPanelBG);
    coinPool->FadeOutAllActive(coinFadeOutDuration);
    co_await Tweens::Fade(*panel, 0, panelFadeOutDuration);
    coinPool->ClearAll();
    SnapHide(*panel);
    // Leaves the body small and low, ready for the next entrance.
    winPanelBG->SetScale(0);
    winPanelBG->SetY(bgHiddenY);
}

void WinPanel::ResetWinForNewSpin() {
    // Stopped before the digits are cleared, or its next step would write over the zero.
    valueTween.Kill();
    winDigits.Show(0);
    SnapHide(*redLight);
    SnapHide(*yellowLight);
    audio->Stop("yellowwin");
    if (!bigWinRoutine) return;
    bigWinRoutine.Stop();
    // The panel shows the final amount while it fades, though the win digits already read zero.
    winValueTexts.Show(targetWin);
    fadeRoutine = StartRoutine(GracefulFadeOut());
}

} // namespace Platform::Games::SL_GAVO
