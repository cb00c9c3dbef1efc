/*
 * Answers what shows or can be touched in two ways. The hit test reads the current draw order,
 * whose items link to their innermost group, clip and mask, each link leading outwards until
 * `none`. The other queries start at any node and climb the scene tree themselves. Both ways rely
 * on Projection to pass between a node's own space and the world, and both stop looking at outer
 * groups once one ignores its parents.
 */
#include "engine/render/Visibility.h"

#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/render/Mask.h"
#include "engine/render/batch/DrawOrder.h"
#include "engine/render/batch/Projection.h"
#include "engine/scene/Application.h"
#include "engine/scene/Node.h"

namespace Engine::Visibility {
namespace {

using Render::DrawOrder;
using Render::Projection;

// A negative signed area means that the graphic shows its back. A point that the projection cannot
// take back into local space counts as a miss.
bool IsOn(const Graphic& graphic, Vec2 world) {
    const Projection projection = Projection::Of(graphic.GetNode());
    if (graphic.hideBackFace && projection.SignedArea() < 0) return false;
    const auto local = projection.ToLocal(world);
    return local && graphic.Contains(*local);
}

// A group's own flag is read before `ignoreParentGroups`, so a group that shuts out its parents
// still has its say. Without groups the answer is true.
bool GroupsBlockRaycasts(const DrawOrder& order, int innermost) {
    for (int link = innermost; link != DrawOrder::none; link = order.groups[link].parent) {
        const CanvasGroup& group = *order.groups[link].component;
        if (!group.blocksRaycasts) return false;
        if (group.ignoreParentGroups) break;
    }
    return true;
}

// Clips are tested by their rectangle, masks by the shape of their graphic. The two chains are
// separate, and a single miss in either decides.
bool IsInsideLimits(const DrawOrder& order, const DrawOrder::Surroundings& in, Vec2 world) {
    for (int link = in.clip; link != DrawOrder::none; link = order.clips[link].in.clip) {
        const RectMask& clip = *order.clips[link].component;
        const auto local = Projection::Of(clip.GetNode()).ToLocal(world);
        if (!local || !clip.Area().Contains(*local)) return false;
    }
    for (int link = in.mask; link != DrawOrder::none; link = order.masks[link].in.mask)
        if (!IsOn(*order.masks[link].component, world)) return false;
    return true;
}

template <class T> const T* Enabled(const Node& node) {
    const T* component = node.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

/// Calls `visit` with each group that applies to the node, from the inside out.
template <class Visit> void ForEachGroup(const Node& node, Visit visit) {
    for (const Node* above = &node; above; above = above->Parent()) {
        const auto* group = Enabled<CanvasGroup>(*above);
        if (!group) continue;
        visit(*group);
        if (group->ignoreParentGroups) return;
    }
}

/// The part of `opening` that the clips and masks above the node leave to it.
Rect Opening(const Node& node, Rect opening = {{0, 0}, Screen::Size()}) {
    if (const auto* graphic = node.Get<Graphic>(); graphic && !graphic->maskable) return opening;
    for (const Node* inner = &node; inner->Parent(); inner = inner->Parent()) {
        // Looked for on the inner node before its parent is cut with: a canvas that overrides
        // sorting lets its own node out of the clips above it, while a clip on the canvas's own
        // node still holds for the children.
        if (const auto* canvas = Enabled<Canvas>(*inner); canvas && canvas->OverridesSorting()) break;
        const Node& above = *inner->Parent();
        if (const auto* clip = Enabled<RectMask>(above))
            opening = opening.Intersection(Projection::Of(above).Bounds(clip->Area()));
        if (Enabled<Mask>(above) && Enabled<Graphic>(above))
            opening = opening.Intersection(Projection::Of(above).Bounds(above.LocalRect()));
    }
    return opening;
}

} // namespace

Graphic* HitTest(Vec2 world) {
    const DrawOrder& order = DrawOrder::Current();
    // Backwards, since what is drawn last lies on top. The walk ends at the first item that has a
    // target instead of passing over it, so nothing before that item is reached.
    for (auto item = order.items.rbegin(); item != order.items.rend() && item->in.target == DrawOrder::none; ++item) {
        Graphic& graphic = *item->graphic;
        if (graphic.raycastTarget && GroupsBlockRaycasts(order, item->in.group) && IsOn(graphic, world) &&
            (!graphic.maskable || IsInsideLimits(order, item->in, world)))
            return &graphic;
    }
    return nullptr;
}

float EffectiveAlpha(const Node& node) {
    if (!node.IsActive()) return 0;
    // Asks for the bare component, because `Enabled` would hide the very canvases that matter
    // here. A group that ignores its parents does not end this climb.
    for (const Node* above = &node; above; above = above->Parent())
        if (const auto* canvas = above->Get<Canvas>(); canvas && !canvas->IsEnabled()) return 0;
    float alpha = 1;
    // Clamped one by one, so that an outer alpha of 2 cannot make up for an inner 0.5: the product
    // stays 0.5.
    ForEachGroup(node, [&](const CanvasGroup& group) { alpha *= Clamp01(group.alpha); });
    return alpha;
}

bool IsInteractable(const Node& node) {
    bool interactable = true;
    ForEachGroup(node, [&](const CanvasGroup& group) { interactable &= group.interactable; });
    return interactable;
}

Rect VisibleBounds(const Node& node) {
    const Rect visible = Projection::Of(node).Bounds(node.LocalRect()).Intersection(Opening(node));
    return visible.IsEmpty() ? Rect{} : visible;
}

bool ReachesPastWindow(const Node& node) {
    constexpr float slack = 2;
    constexpr float far = 1e9f;
    const Rect box = Projection::Of(node).Bounds(node.LocalRect());
    // An opening without practical bounds keeps the screen out of this cut, so only clips and
    // masks shorten the box before it is compared with the window.
    const Rect shown = box.Intersection(Opening(node, {{-far, -far}, {far, far}}));
    if (shown.IsEmpty()) return false;
    // A catcher for taps beside a panel may well be larger than the window, the more so while it swells under the
    // pointer: one that spans the window from edge to edge is in reach all along.
    const Vec2 size = Screen::Size();
    const bool spans = (shown.min.x <= 0 && shown.max.x >= size.x) || (shown.min.y <= 0 && shown.max.y >= size.y);
    if (spans) return false;
    // With the slack, a box that ends at 1281 in a window of 1280 still counts as inside, one that
    // ends at 1283 does not.
    const Rect window{{-slack, -slack}, Screen::Size() + Vec2(slack)};
    return shown.Intersection(window) != shown;
}

bool IsVisible(const Node& node) {
    if (EffectiveAlpha(node) <= 0) return false;
    if (!node.LocalRect().IsEmpty()) return !VisibleBounds(node).IsEmpty();
    // A node without a size has no box to cut, so its position is tested instead. Zero area, as
    // under a scale of zero, hides it.
    return Projection::Of(node).SignedArea() != 0 && Opening(node).Contains(node.WorldPosition());
}

} // namespace Engine::Visibility
