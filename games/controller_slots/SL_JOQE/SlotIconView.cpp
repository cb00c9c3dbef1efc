/*
 * Builds a reel cell from a symbol picture with two hidden overlays, and plays win frames on one
 * of the three at a time. StartAnim keeps its target in `shown`, and StopAnim goes by that to put
 * the cell back, doing nothing while it is null.
 */
#include "SlotIconView.h"

namespace Platform::Games::SL_JOQE {

SlotIconView& SlotIconView::Build(Node& node) {
    Image& icon = Picture(node, "Icon", {.anchor = Anchor::Fill});
    SlotIconView& view = node.Add<SlotIconView>(icon);
    view.circleImage = Picture(node, "Circle", {.anchor = Anchor::Fill, .blend = Blend::Additive});
    view.borderImage = Picture(node, "Square", {.anchor = Anchor::Fill, .fit = Fit::Stretch});
    view.circleImage->GetNode().SetActive(false);
    view.borderImage->GetNode().SetActive(false);
    view.activeanimation = node.Add<ImageAnimation>();
    view.activeanimation->doLoopAnimation = true;
    return view;
}

void SlotIconView::StartAnim(const std::vector<Sprite>& frames, Image& target) {
    if (frames.empty()) {
        Log::Info("no anim sprite");
        return;
    }
    // Comes before the new frames are set, because StopAnim clears `textureArray`, and before the
    // rest picture is read, which would otherwise be a frame of the running animation.
    StopAnim();
    ImageAnimation& animation = *activeanimation;
    animation.textureArray = frames;
    // Each frame shows for 1/24 s.
    animation.AnimationSpeed = float(frames.size());
    animation.rendererDelegate = target;
    // The symbol comes back when it stops; the overlays have no picture of their own to come back to.
    animation.restPicture = &target == iconImage.Get() ? target.GetSprite() : Sprite{};
    shown = target;
    target.GetNode().SetActive(true);
    animation.StartAnimation();
}

void SlotIconView::StopAnim() {
    if (!shown) return;
    activeanimation->StopAnimation();
    activeanimation->textureArray.clear();
    // A negative id falls back to symbol 0.
    if (shown != iconImage) shown->GetNode().SetActive(false);
    else iconImage->SetSprite(fmt::format("symbol/{}", std::max(id, 0)));
    shown = nullptr;
}

} // namespace Platform::Games::SL_JOQE
