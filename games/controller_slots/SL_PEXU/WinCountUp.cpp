/*
 * Counts a win up on screen and adds banners on the way when it is large against the bet.
 * TriggerWinAnimation picks a stage and starts the counting routine, which launches the banners as
 * separate routines so that the count never waits for them. It ends in Close by itself, or early
 * through ResetWinAnimation. SnapResetWinAnimation clears everything without a transition, and
 * runs before each new count because Close leaves the amount where the big banner had moved it.
 */
#include "WinCountUp.h"

#include "FrameFades.h"

#include "engine/base/Multiples.h"
#include "kit/popups/Dialog.h"
#include "kit/slot_controller/Hud.h"
#include "kit/slot_controller/PrizePanel.h"
#include "kit/slot_controller/TextFormatter.h"

namespace Platform::Games::SL_PEXU {

constexpr float scaleUpDuration = 0.8f;
constexpr float scaleOutDuration = 0.4f;
constexpr float textMoveDuration = 0.4f;
constexpr float postLerpHoldDuration = 2;
constexpr float winTextOriginalY = 14;
constexpr float bigWinTextTargetY = -131;
constexpr float superWinFadeOut = 0.35f;
constexpr float superWinBgProgressForCoin = 0.7f;

static void ScaleInObject(Node& node) {
    node.SetActive(true);
    PopIn(node, 1, scaleUpDuration);
}

static void ScaleOutObject(Node& node) {
    // Banners that this win never reached are inactive and need no exit.
    if (!node.IsActiveSelf()) return;
    Tweens::Kill(node);
    Tweens::Scale(node, 0.0f, scaleOutDuration).SetEase(Ease::InBack).OnComplete([node = Ref(node)] {
        node->SetActive(false);
    });
}

/// From its first frame. `fade` is the one that the animation's image had, which it replaces.
static void FadeIn(ImageAnimation& animation, Tween& fade, float seconds) {
    animation.GetNode().SetActive(true);
    animation.ResetToFirstFrame();
    animation.StartAnimation();
    FadeFramesIn(animation, fade, seconds);
}

static void FadeOut(ImageAnimation& animation, Tween& fade) { FadeFramesOut(animation, fade, superWinFadeOut); }

WinCountUp& WinCountUp::Build(Node& parent, AudioController& audio) {
    Node& node = Group(parent, "WinCountUp");
    WinCountUp& win = node.Add<WinCountUp>();
    win.audio = audio;
    win.superWinBgAnim =
        ImageAnimation::On(Picture(node, "SuperBackground", {.anchor = Anchor::Fill, .fit = Fit::Cover}),
                           Frames::Named("super-background"));
    win.superWinCoinAnim = ImageAnimation::On(Picture(node, "Coins", {.size = {2000, 2000}}), Frames::Named("coins"));
    win.superWinCoinAnim->endTextureArray = Assets::GetSequence("coins-end");

    win.bigWinBgRect = node.AddChild("BigBackground");
    TurningRays(*win.bigWinBgRect, 1400, Rgb(0xffd76a, 0.6f));
    Panel(*win.bigWinBgRect, "Plate", {.at = {0, -20}, .size = {1040, 500}, .style = PlateShape(60)});
    const auto title = [&](std::string name, float y) -> Node& {
        Image& image = Picture(node, name, {.at = {0, y}, .size = {1040, 192}, .sprite = name});
        ImageAnimation::On(image, Frames::Named(name), true, true);
        return image.GetNode();
    };
    win.bigWinAnimRect = title("big-win", 92);
    win.superWinAnimRect = title("super-win", 280);
    const Shape shade{.radius = Shape::round, .fill = Rgb(0x02100c, 0.88f), .softness = 36};
    win.amount = Panel(node, "Amount", {.size = {860, 200}, .style = shade});
    win.Win_Text = SpriteText(*win.amount, "WinText", {.size = {940, 210}, .fontSize = 170});
    win.SnapResetWinAnimation();
    return win;
}

void WinCountUp::TriggerWinAnimation(double winAmount, double betAmount) {
    // Sorted from the highest multiple down, because the first match is taken. Progress ends at 1,
    // so a threshold of 2 is never reached: the 10 stage shows the big banner at 0.6 of 3.5
    // seconds, or 2.1 seconds in, and no super one; the 5 stage only counts.
    static constexpr std::array<Stage, 3> stages{{{15, 4, 0.4f, 0.65f}, {10, 3.5f, 0.6f, 2}, {5, 3, 2, 2}}};
    const auto stage = std::ranges::find_if(
        stages, [&](const Stage& any) { return ReachesMultiple(winAmount, any.multiplier, betAmount); });
    // Returns before the reset, so a win too small to show leaves a running animation alone.
    if (winAmount <= 0 || stage == stages.end()) return;
    SnapResetWinAnimation();
    currentWinAmount = winAmount;
    winCoroutine = StartRoutine(WinAnimationCoroutine(*stage));
}

Routine WinCountUp::WinAnimationCoroutine(Stage stage) {
    ScaleInObject(*amount);
    for (float t = 0; t < 1;) {
        // Clamping makes the last step exactly 1, so the count ends on the full amount. Keeping
        // the progress before the step lets each threshold fire once, even when a long frame jumps
        // far past it.
        const float before = std::exchange(t, Clamp01(t + Clock::DeltaTime() / stage.lerpDuration));
        ShowAmount(currentWinAmount * t);
        if (before < stage.bigAt && t >= stage.bigAt) StartRoutine(ShowBigWin());
        if (before < stage.superAt && t >= stage.superAt) StartRoutine(ShowSuperWin());
        co_await NextFrame();
    }
    co_await Wait(postLerpHoldDuration);
    Close();
}

Routine WinCountUp::ShowBigWin() {
    audio->Play("bigwin");
    // The amount moves down first, to make room for the plate and the title that pop in after it.
    co_await Tweens::MoveY(*amount, bigWinTextTargetY, textMoveDuration).SetEase(Ease::Linear);
    ScaleInObject(*bigWinBgRect);
    ScaleInObject(*bigWinAnimRect);
}

Routine WinCountUp::ShowSuperWin() {
    ScaleInObject(*superWinAnimRect);
    FadeIn(*superWinBgAnim, superWinBgFade, 0.25f);
    // The coins wait until the background has played 70 percent of its frames.
    co_await WaitUntil([this] { return superWinBgAnim->Progress() >= superWinBgProgressForCoin; });
    FadeIn(*superWinCoinAnim, superWinCoinFade, 0.4f);
}

void WinCountUp::Close() {
    for (const Ref<Node>& node : {amount, bigWinBgRect, bigWinAnimRect, superWinAnimRect}) ScaleOutObject(*node);
    FadeOut(*superWinBgAnim, superWinBgFade);
    // Coins that have started get their closing frames before they fade; otherwise there is
    // nothing to end.
    if (superWinCoinAnim->GetNode().IsActiveSelf()) StartRoutine(EndCoins());
}

Routine WinCountUp::EndCoins() {
    superWinCoinAnim->PlayEndSequence();
    co_await WaitRealtime(superWinCoinAnim->GetEndSequenceDuration());
    FadeOut(*superWinCoinAnim, superWinCoinFade);
}

void WinCountUp::ResetWinAnimation() {
    if (!IsWinAnimating()) return;
    // Stops the count and any banner still waiting to appear. It must come before Close, which may
    // start the routine that ends the coins.
    StopAllRoutines();
    ShowAmount(currentWinAmount);
    amount->SetScale(1);
    Close();
    // Has to follow Close, which kills the tweens on the amount before it starts the exit.
    Tweens::MoveY(*amount, winTextOriginalY, scaleOutDuration).SetEase(Ease::InBack);
}

void WinCountUp::SnapResetWinAnimation() {
    // Routines stop first, so that none can start a new tween after the running ones are killed.
    StopAllRoutines();
    Tweens::KillInside(GetNode());
    for (const Ref<Node>& child : GetNode().Children()) child->SetActive(false);
    amount->SetY(winTextOriginalY);
}

void WinCountUp::ShowAmount(double shown) {
    // The decimals come from the final amount, not the one shown, so their number stays the same
    // throughout the count. The caller must therefore have set currentWinAmount.
    Win_Text->SetText(TextFormatter::FormatSprite(shown, TextFormatter::GetSignificantDecimals(currentWinAmount, 2)));
}

} // namespace Platform::Games::SL_PEXU
