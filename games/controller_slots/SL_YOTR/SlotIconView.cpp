/*
 * Builds one reel cell as a stack of pictures and plays the effects on it. The glow is added
 * beneath the icon, and the blood, wild, frame and burst above it; Build ends with Reset, so a new
 * cell shows none of these extras. Punch and Shake share one tween, so starting either ends the
 * other, and Reset ends both.
 */
#include "SlotIconView.h"

namespace Platform::Games::SL_YOTR {

constexpr Vec2 pictureSize{196, 196};

SlotIconView& SlotIconView::Build(Node& node) {
    Image& glow =
        Picture(node, "Glow", {.size = pictureSize + 40.0f, .sprite = "fx/glow", .color = Rgb(0xff2d55, 0.8f)});
    Image& icon = Picture(node, "Icon", {.size = pictureSize});
    SlotIconView& view = node.Add<SlotIconView>(icon);
    view.bgGlow = ImageAnimation::On(glow, Frames::Named("glow"));
    view.bloodSplatter = Picture(node, "Blood", {.size = pictureSize + 20.0f, .sprite = "blood"});
    view.wildObject = Picture(node, "Wild", {.size = pictureSize, .sprite = fmt::format("symbol/{}", WildId)});
    view.frontBorder = Picture(node, "Border", {.size = node.Size() + Vec2(6, 4), .sprite = "win-box"});
    view.blastAnim =
        Picture(node, "Blast",
                {.size = pictureSize + 60.0f, .sprite = "fx/spark", .color = Rgb(0xffb4a8), .blend = Blend::Additive});
    view.Reset();
    return view;
}

// Ids from VampireId upwards glow. SlotController reads that glow through Glows to list the cells
// it must reset later.
void SlotIconView::SetIcon(int symbolId) {
    SlotCell::SetIcon(symbolId);
    const bool glows = symbolId >= VampireId;
    bgGlow->GetNode().SetActive(glows);
    if (glows) bgGlow->StartAnimation();
    else bgGlow->StopAnimation();
}

void SlotIconView::Reset() {
    Drop();
    effect.Kill();
    GetNode().SetScale(1);
    for (const Ref<Image>& layer : {frontBorder, blastAnim, bloodSplatter, wildObject})
        layer->GetNode().SetActive(false);
    bgGlow->StopAnimation();
    bgGlow->GetNode().SetActive(false);
}

void SlotIconView::Blast() {
    Node& burst = blastAnim->GetNode();
    burst.SetActive(true);
    burst.SetScale(0.6f);
    // The frame waits for the burst to reach full size, 0.35 s after the start.
    Tweens::Scale(burst, 1.1f, 0.35f).SetEase(Ease::OutBack).OnComplete([this] {
        blastAnim->GetNode().SetActive(false);
        ShowFrame(true);
    });
}

void SlotIconView::EndBlast() {
    blastAnim->GetNode().SetActive(false);
    Drop();
}

void SlotIconView::Punch() {
    ShowFrame(true);
    effect.Kill();
    // A killed punch can leave the cell at an odd size, so the next one starts from 1.
    GetNode().SetScale(1);
    effect = Tweens::PunchScale(GetNode(), 0.2f, 0.3f, 0, 0.3f);
}

// The wild appears only once the blood has spread: 0.5 + 0.3 = 0.8 s in all, or 0.3 + 0.2 = 0.5 s
// in turbo. Both stay on until Reset.
Routine SlotIconView::BloodAndWild(bool turbo) {
    Node& blood = bloodSplatter->GetNode();
    blood.SetScale(0);
    blood.SetActive(true);
    co_await Tweens::Scale(blood, 1.0f, turbo ? 0.3f : 0.5f).SetEase(Ease::OutExpo);
    Node& wild = wildObject->GetNode();
    wild.SetScale(1);
    wild.SetActive(true);
    co_await Tweens::PunchScale(wild, 0.2f, turbo ? 0.2f : 0.3f, 0, 0.3f);
}

void SlotIconView::Shake() {
    effect.Kill();
    // Only the icon shakes; the frame and the other layers hold still.
    effect = Tweens::ShakePosition(iconImage->GetNode(), {25, 25}, 1.0f, {.vibrato = 20});
}

} // namespace Platform::Games::SL_YOTR
