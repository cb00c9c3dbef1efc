/*
 * Shows and clears the slot's win pictures through routines and tweens that act on the same few
 * images. A big win runs in two routines: the opening burst, which starts the colour cycle near
 * its end, and the title, which calls the common teardown after 4 s. A tap on the clear picture
 * over the layer and the focus watch lead to that teardown too, so it has to cope with either
 * routine at any stage. Combo pictures have a routine and a reset of their own. `Build` comes
 * first, since it fills the refs that the other methods dereference.
 */
#include "WinShow.h"

#include "kit/popups/Dialog.h"
#include "kit/widgets/FrameWait.h"

namespace Platform::Games::SL_QULA {
namespace {

constexpr float frameWaitLimit = 3;
constexpr float winImageSeconds = 4;
constexpr float cycleSeconds = 5;
constexpr float overlayAlpha = 0.4f;
/// The watch after focus returns: its first look, and its second.
constexpr float recoveryGrace = 2.5f;
constexpr float recoveryPoll = 1;
constexpr float shown = 0.01f;

} // namespace

WinShow& WinShow::Build(Node& awards, Node& game) {
    Node& layer = Group(awards, "BigWin");
    WinShow& show = layer.Add<WinShow>();
    show.targetImage = Picture(layer, "ColorCycle", {.anchor = Anchor::Fill});
    show.targetImage->SetAlpha(0);
    show.bigWinStart =
        Picture(layer, "BigWinStart", {.size = {1100, 1100}, .sprite = "nova", .blend = Blend::Additive});
    show.bigWinStart->SetAlpha(0);
    show.opening = ImageAnimation::On(*show.bigWinStart, Frames::Named("opening"), false);
    show.Win_Image = Picture(layer, "WinImage", {.size = {900, 420}});
    show.Win_Image->GetNode().SetScale(0);
    // The amount on a plate under the tier's title, growing with it.
    Node& plate = Panel(show.Win_Image->GetNode(), "Plate",
                        {.at = {0, -258},
                         .size = {620, 130},
                         .fill = Rgb(0, 0.85f),
                         .radius = Shape::round,
                         .border = Assets::GetColor("accent"),
                         .borderWidth = 5});
    show.WinAmount_Text = Title(plate, "Amount", {.size = {560, 110}, .fontSize = 92});
    // Over the rest, while a big win shows: a tap ends it.
    Image& skip = Picture(layer, "SkipWin", {.anchor = Anchor::Fill, .color = Color::Clear});
    skip.raycastTarget = true;
    skip.GetNode().Add<PointerEvents>().onClick.Add(&show, &WinShow::ForceResetWinVisuals);
    show.SkipWinAnimation = skip.GetNode();
    show.comboAnimationImage = Picture(game, "Combo", {.at = {0, 40}, .size = {620, 250}});
    show.comboAnimationImage->GetNode().SetScale(0);
    show.comboAnimationImage->SetAlpha(0);
    show.BlockTouches(false);
    return show;
}

void WinShow::BlockTouches(bool on) { SkipWinAnimation->SetActive(on); }

void WinShow::PlayBigWinStart() {
    BlockTouches(true);
    RestartRoutine(BigWinStartRoutine, BigWinStartAnim());
}

Routine WinShow::BigWinStartAnim() {
    const int frames = int(opening->textureArray.size());
    // The cues below count back from the last frame, so ten frames are the least: `last` is then 9
    // and the first cue is frame 0. With fewer it would be negative.
    if (frames < 10) co_return;
    const int last = frames - 1;
    opening->StopAnimation();
    Tweens::Kill(bigWinStart);
    Tweens::Fade(*bigWinStart, 1, 0.2f);
    opening->StartAnimation();
    // With 30 frames, `last` is 29: the colours start at frame 20, the burst fades from 25 and the
    // animation stops at 29.
    co_await WaitForFrame(*opening, last - 9, frameWaitLimit, TimeBase::Real);
    CycleColors();
    co_await WaitForFrame(*opening, last - 4, frameWaitLimit, TimeBase::Real);
    Tweens::Fade(*bigWinStart, 0, 0.2f);
    co_await WaitForFrame(*opening, last, frameWaitLimit, TimeBase::Real);
    opening->StopAnimation();
}

void WinShow::CycleColors() {
    Tweens::Kill(targetImage);
    Tweens::Fade(*targetImage, overlayAlpha, 0.5f);
    ColorCycleTween.Kill();
    // Hue 0 and hue 1 are the same red, so the endless restart shows no jump; halfway, at 2.5 s,
    // the overlay is cyan.
    ColorCycleTween = Tweens::Number(this, 0, 1, cycleSeconds,
                                     [this](double hue) {
                                         Color color = Color::FromHsv(float(hue), 1, 1);
                                         // The new hue replaces the whole colour, so the alpha is
                                         // read back from the picture; otherwise each step would
                                         // undo the fade that runs beside it.
                                         color.a = targetImage->GetColor().a;
                                         targetImage->SetColor(color);
                                     })
                          .SetEase(Ease::Linear)
                          .SetLoops(Tween::endless, Loop::Restart);
}

void WinShow::PlayWinAnimation(const Sprite& title, const std::string& amount) {
    BlockTouches(true);
    RestartRoutine(WinAnimationRoutine, StartWinAnimation(title, amount));
}

// Both arguments are taken by value because the routine can outlive what the caller's references
// point to.
Routine WinShow::StartWinAnimation(Sprite title, std::string amount) {
    Win_Image->SetSprite(title);
    WinAmount_Text->SetText(amount);
    Tweens::Kill(Win_Image->GetNode());
    // It grows to its full size and stands there until it goes.
    Tweens::Scale(Win_Image->GetNode(), 1, 0.2f);
    co_await Wait(winImageSeconds);
    // This comes last because it stops this very routine as well.
    StopWinAnimation();
}

void WinShow::StopWinAnimation() {
    // Both routines stop before the fades: an opening still waiting for its frame could otherwise
    // start the colour cycle again on an overlay that is going out.
    BigWinStartRoutine.Stop();
    WinAnimationRoutine.Stop();
    ColorCycleTween.Kill();
    BlockTouches(false);
    Tweens::Kill(targetImage);
    Tweens::Fade(*targetImage, 0, 0.5f);
    Tweens::Kill(bigWinStart);
    Tweens::Fade(*bigWinStart, 0, 0.5f).OnComplete([this] { opening->StopAnimation(); });
    Tweens::Kill(Win_Image->GetNode());
    Tweens::Scale(Win_Image->GetNode(), 0, 0.5f);
    BigWinAnimating = false;
}

void WinShow::PlayComboSprite(int index) { RestartRoutine(ComboRoutine, AnimateSprite(index)); }

Routine WinShow::AnimateSprite(int index) {
    isComboSpritesAnimating = true;
    Node& node = comboAnimationImage->GetNode();
    comboAnimationImage->SetSprite(fmt::format("combo/{}", index));
    Tweens::Kill(node);
    Tweens::Kill(comboAnimationImage);
    node.SetRotation(Random::Range(-15.f, 15.f));
    // White brings the alpha back to 1 after the fade of the combo before.
    comboAnimationImage->SetColor(Color::White);
    co_await PopIn(node, 1, 0.2f);
    co_await Wait(0.5f);
    // Not awaited, so that it runs beside the growth of the same length.
    Tweens::Fade(*comboAnimationImage, 0, 0.3f);
    co_await Tweens::Scale(node, 1.5f, 0.3f);
    ResetComboVisual();
}

void WinShow::ResetComboVisual() {
    ComboRoutine.Stop();
    Node& node = comboAnimationImage->GetNode();
    Tweens::Kill(node);
    Tweens::Kill(comboAnimationImage);
    // A combo cut short is still visible and fades out growing; one that ran to its end has alpha
    // 0 and is only scaled to 0, ready for the next pop.
    if (comboAnimationImage->GetColor().a > 0.01f) {
        Tweens::Fade(*comboAnimationImage, 0, 0.3f);
        Tweens::Scale(node, 1.5f, 0.3f);
    } else {
        node.SetScale(0);
    }
    isComboSpritesAnimating = false;
}

void WinShow::ForceResetWinVisuals() {
    StopWinAnimation();
    ResetComboVisual();
}

void WinShow::WatchForStuckVisuals() { RestartRoutine(WinVisualWatchdog, RecoverStuckWinVisuals()); }

Routine WinShow::RecoverStuckWinVisuals() {
    co_await WaitRealtime(recoveryGrace);
    if (!IsWinVisualStuck()) co_return;
    // `BigWinAnimating` is already false during the 0.5 s fade-out, so the first look can catch a
    // normal ending; a second later that fade is over.
    co_await WaitRealtime(recoveryPoll);
    if (!IsWinVisualStuck()) co_return;
    Log::Warning("[UI] Stuck win visual detected on focus regain - force resetting.");
    StopWinAnimation();
    ResetComboVisual();
    onStuckReset.Raise();
}

bool WinShow::IsWinVisualStuck() const {
    if (BigWinAnimating) return false;
    // A running colour cycle counts by itself, even while the overlay is fully transparent.
    return ColorCycleTween.IsActive() || targetImage->GetColor().a > shown || bigWinStart->GetColor().a > shown ||
           Win_Image->GetNode().Scale().x > shown || comboAnimationImage->GetColor().a > shown;
}

} // namespace Platform::Games::SL_QULA
