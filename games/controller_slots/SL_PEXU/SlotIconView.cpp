/*
 * Shows one symbol cell as a stack of layers: backgrounds under the picture, then gold, dimming,
 * win border, special frames and the amount. A spin's cycle starts with Reset, goes on with
 * SetIcon and perhaps SetGoldIcon, and each win then runs PlayWinIteration, which ResetLineAnim
 * ends by dimming the cell. The isGold flag decides which background a win shows, and it drops as
 * soon as Reset runs, while the gold itself stays visible a little longer. Wilds are a special
 * case, since their golden picture is drawn elsewhere.
 */
#include "SlotIconView.h"

#include "kit/slot_controller/Hud.h"
#include "kit/slot_controller/TextFormatter.h"

namespace Platform::Games::SL_PEXU {

constexpr Vec2 ladySize{225, 195};
constexpr Vec2 LadySpecialAnimSize{350.1554f, 285.9313f};
constexpr Vec2 LadySpecialAnimPos{0, 11.0395f};
constexpr Vec2 WildSpecialAnimSize{320, 320};
constexpr Vec2 WildBgSize{320, 328.472f};
constexpr Vec2 plainBgSize{240, 220};
constexpr float darkAlpha = 215.0f / 255;

// Later children draw over earlier ones, so the order of creation is the order of the layers.
// Reset comes last because it uses nearly all of the references set here.
SlotIconView& SlotIconView::Build(Node& node, Node& overlay) {
    Node& goldenBg = Panel(node, "GoldenBackground",
                           {.size = node.Size() - 6.0f,
                            .fill = Gradient::Radial(Rgb(0xfff3b0), Rgb(0xe09a12)),
                            .radius = 16,
                            .border = Rgb(0xfff8d6)});
    Image& background = Picture(node, "Glow", {.size = plainBgSize, .fit = Fit::Stretch});
    SlotIconView& view = node.Add<SlotIconView>(Picture(node, "Icon", {.size = cellSize}), overlay);
    view.goldenBgImage = goldenBg;
    view.bgImage = ImageAnimation::On(background, Frames::Named("cell-glow"), false);
    view.goldenIconImage = Picture(node, "Golden", {.size = cellSize});
    view.Dark = node.AddChild("Dark", {.size = node.Size()}).Add<Image>(Rgb(0x02100c, 0));
    view.borderAnimation = ImageAnimation::On(
        Picture(node, "Border", {.size = node.Size() + 24.0f, .sprite = "win-box"}), Frames::Named("border"), false);
    view.specialAnim = ImageAnimation::On(Picture(node, "Special", {.size = cellSize}));
    view.WinAmountBox = Panel(node, "AmountBox", {.at = {0, -50}, .size = {164, 56}, .style = PlateShape(28)});
    view.WinAmountText = SpriteText(*view.WinAmountBox, "Amount", {.size = {144, 52}, .fontSize = 42});
    view.Reset();
    return view;
}

void SlotIconView::SetIcon(int symbolId) {
    WinCell::SetIcon(symbolId);
    // The size must be set first: the dark layer copies it below, and SetGoldIcon copies it for
    // the golden picture.
    iconImage->GetNode().SetSize(id == ladyId ? ladySize : cellSize);
    // The dimming covers the picture alone: the lady's own outline, any other symbol's box.
    Dark->GetNode().SetSize(iconImage->GetNode().Size());
    Dark->SetSprite(id == ladyId ? iconImage->GetSprite() : Sprite{});
}

void SlotIconView::SetGoldIcon(const Sprite& sprite) {
    // A timer left by Reset would otherwise hide this new gold up to 0.7 seconds later.
    goldEnd.Cancel();
    isGold = true;
    goldenBgImage->SetActive(true);
    // A golden wild is drawn by the wild layer.
    if (id == wildId) return;
    // HideGoldIcon or Reset may still be fading this picture, and that tween would overwrite the
    // alpha set here.
    Tweens::Kill(goldenIconImage);
    goldenIconImage->SetAlpha(1);
    goldenIconImage->SetSprite(sprite);
    goldenIconImage->GetNode().SetSize(iconImage->GetNode().Size());
    ShowGold(true);
    AnimateDarkImage(false);
}

void SlotIconView::ShowGold(bool shown) {
    goldenBgImage->SetActive(shown);
    goldenIconImage->GetNode().SetActive(shown);
}

void SlotIconView::AnimateDarkImage(bool show) {
    Tweens::Kill(Dark);
    // The old fade is killed first so that two never pull at the same alpha. A cell that is
    // already clear needs no fade to 0.
    if (show || Dark->Alpha() > 0) Tweens::Fade(*Dark, show ? darkAlpha : 0, cellFadeSeconds);
}

// Leaves dimming and gold alone; Reset and ResetLineAnim each settle those in their own way.
void SlotIconView::StopAnim() {
    Drop();
    StopPulse();
    for (const auto& animation : {bgImage, borderAnimation, specialAnim}) animation->GetNode().SetActive(false);
    bgImage->ResetToFirstFrame();
    bgImage->GetNode().SetSize(plainBgSize);
    WinAmountBox->SetActive(false);
    iconImage->SetAlpha(1);
}

void SlotIconView::ResetLineAnim() {
    StopAnim();
    AnimateDarkImage(true);
}

void SlotIconView::Reset() {
    StopAnim();
    Tweens::Kill(Dark);
    Dark->SetAlpha(0);
    // A cell without gold is cleared at once. A golden one loses the flag now, but its picture
    // fades back in, in case HideGoldIcon had faded it, and goes only when the timer ends.
    if (!std::exchange(isGold, false)) return ShowGold(false);
    Tweens::Fade(*goldenIconImage, 1, cellFadeSeconds);
    goldEnd = After(this, goldLingerSeconds, [this] { ShowGold(false); }, TimeBase::Real);
}

Routine SlotIconView::PlayWinIteration(std::optional<double> winAmount, bool) {
    Lift(*overlay);
    AnimateDarkImage(false);
    if (winAmount) {
        WinAmountBox->SetActive(true);
        WinAmountText->SetText(TextFormatter::FormatSpriteAmount(*winAmount, 0));
    }
    borderAnimation->GetNode().SetActive(true);
    // The golden background takes the place of the glow, except on a wild, which plays its own
    // background frames even when golden.
    bgImage->GetNode().SetActive(!isGold || id == wildId);
    if (id == wildId) {
        bgImage->GetNode().SetSize(WildBgSize);
        bgImage->PlaySequence(Frames::Named("wild-background"), false);
    } else if (!isGold) {
        bgImage->PlayAgain();
    }
    if (id == ladyId || id == wildId) {
        borderAnimation->PlayAgain();
        // The special frames replace the still picture; StopAnim makes it visible again.
        iconImage->SetAlpha(0);
        specialAnim->GetNode().SetPlace(id == ladyId ? Place{.at = LadySpecialAnimPos, .size = LadySpecialAnimSize}
                                                     : Place{.size = WildSpecialAnimSize});
        specialAnim->GetNode().SetActive(true);
        specialAnim->PlaySequence(Frames::Named(id == ladyId ? "lady" : "wild"), false);
    }

    // The pulse and the frames run side by side, so these waits do not add up: the iteration lasts
    // about as long as its longest part.
    co_await PlayPulse();
    if (!isGold) co_await bgImage->UntilDone();
    co_await specialAnim->UntilDone();
    co_await borderAnimation->UntilDone();
}

} // namespace Platform::Games::SL_PEXU
