/*
 * Draws a wild on a layer of its own, in one of two modes that share a single image. A golden wild
 * copies its target cell's position each frame, while the wild feature plays larger and stays at
 * the home position. Both modes start through Show, and ResetWildFeatureAnimation ends both.
 */
#include "WildIconView.h"

namespace Platform::Games::SL_PEXU {

constexpr Place wildFeaturePlace{.at = {4.77f, 2.35f}, .size = {345.3f, 363.7f}};

WildIconView& WildIconView::Build(Node& layer, std::string name, Vec2 at, SlotIconView& target) {
    Node& node = layer.AddChild(std::move(name), {.at = at, .size = cellSize});
    node.SetActive(false);
    WildIconView& view = node.Add<WildIconView>();
    view.image = Picture(node, "Image", {.size = cellSize});
    view.wildAnimation = ImageAnimation::On(*view.image, Frames::Named("wild-feature"), false);
    view.target = target;
    view.home = at;
    return view;
}

void WildIconView::LateUpdate() {
    if (isTracking) GetNode().SetWorldPosition(target->GetNode().WorldPosition());
}

void WildIconView::Show(const Place& place) {
    // A pending timer from Reset would otherwise hide what is being shown now.
    goldEnd.Cancel();
    Tweens::Kill(image);
    image->SetAlpha(1);
    image->GetNode().SetPlace(place);
    GetNode().SetActive(true);
}

void WildIconView::SetGoldIcon() {
    isGold = true;
    isTracking = true;
    image->SetSprite(fmt::format("gold/{}", wildId));
    Show({.size = cellSize});
}

void WildIconView::Reset() {
    // Tracking stays on while the gold lingers, so the picture keeps following its cell until the
    // timer ends. Without gold the view is hidden at once.
    if (!std::exchange(isGold, false)) return ResetWildFeatureAnimation();
    Tweens::Fade(*image, 1, cellFadeSeconds);
    goldEnd = After(this, goldLingerSeconds, [this] { ResetWildFeatureAnimation(); }, TimeBase::Real);
}

void WildIconView::ResetWildFeatureAnimation() {
    isTracking = false;
    GetNode().SetPosition(home);
    GetNode().SetActive(false);
}

Routine WildIconView::PlayWildFeatureAnimation() {
    // Ends tracking and returns the node home first, as an earlier golden wild may have carried it
    // elsewhere.
    ResetWildFeatureAnimation();
    Show(wildFeaturePlace);
    wildAnimation->StartAnimation();
    co_await wildAnimation->UntilDone();
}

} // namespace Platform::Games::SL_PEXU
