/*
 * Puts the pages side by side in a horizontal scroll view and brings it to rest on one of them.
 * The end of a drag and a press on a dot both lead to SnapTo, which alone changes the current
 * page, starts the tween and moves the filled dot. The start of a drag kills that tween, so that
 * it does not pull against the pointer.
 */
#include "PaytableScroll.h"

namespace Platform::Games::SL_KANU {
namespace {

constexpr float snapSpeed = 0.35f;
/// A swipe is longer than this, in pixels, and quicker than that, in seconds.
constexpr float swipeThreshold = 80;
constexpr float speedThreshold = 0.25f;

} // namespace

PaytableScroll::PaytableScroll(Node& parent, int pageCount) : contentItemWidth(parent.Size().x) {
    // Only the height gives way to the dots; a page stays as wide as contentItemWidth, on which
    // the snapping relies.
    const Vec2 page = parent.Size() - Vec2(0, 70);
    scroll =
        ScrollList(parent, "Scroll",
                   {.anchor = Anchor::Top, .size = page, .direction = Horizontal, .layout = false, .scrollbar = false});
    scroll->inertia = false;
    scroll->wheelStep = 0;
    Node& content = scroll->Content();
    content.SetPlace({.anchor = Anchor::Left, .size = {page.x * float(pageCount), page.y}});

    Node& dots = Row(parent, "Dots", {.anchor = Anchor::Bottom, .spacing = 8});
    for (int index = 0; index < pageCount; ++index) {
        content.AddChild(fmt::format("Page{}", index), {Anchor::Left, {page.x * float(index), 0}, page});
        Button& dot = ButtonArea(dots, fmt::format("Dot{}", index), {.size = {56, 56}});
        dot.onClick.Add(this, [this, index] { SnapTo(index); });
        indicator.emplace_back(
            Icon(dot.GetNode(), "Mark", {.size = {32, 32}, .icon = "circle", .color = Rgb(0xffd27a)}));
    }
    // The first page shows at the start. pageCount must be at least 1, since front() needs a dot
    // to exist.
    indicator.front()->SetSprite("icon/circle-filled");
    Log::Info("Auto Detected Page Width: {}", contentItemWidth);

    scroll->onBeginDrag.Add(this, [this] {
        snap.Kill();
        dragStart = Clock::Time();
    });
    scroll->onEndDrag.Add(this, &PaytableScroll::OnEndDrag);
}

void PaytableScroll::OnEndDrag(const PointerEvent& event) {
    // Both limits must hold: 100 pixels in 0.2 seconds is a swipe, the same way in 0.3 seconds is
    // a drag.
    const bool isSwipe = glm::distance(event.position, event.pressPosition) > swipeThreshold &&
                         Clock::Time() - dragStart < speedThreshold;
    // In the pages' own units, since the stage may be turned.
    const Node& viewport = scroll->Viewport();
    const bool wentLeft = viewport.ToLocal(event.position).x < viewport.ToLocal(event.pressPosition).x;
    // A swipe past either end gives -1 or the page count, which SnapTo clamps, so the view slides
    // back to the same page.
    if (isSwipe) SnapTo(closestItemIndex + (wentLeft ? 1 : -1));
    else SnapTo(int(std::ceil(-scroll->Content().Position().x / contentItemWidth - 0.5f)));
}

void PaytableScroll::SnapTo(int index) {
    closestItemIndex = std::clamp(index, 0, int(indicator.size()) - 1);
    // Whatever still moves the content is stopped first, so that the new tween is the only one to
    // set its position.
    scroll->StopMovement();
    snap.Kill();
    snap = Tweens::MoveX(scroll->Content(), -contentItemWidth * float(closestItemIndex), snapSpeed)
               .SetEase(Ease::OutCubic);
    for (const Ref<Image>& dot : indicator) dot->SetSprite("icon/circle");
    indicator[closestItemIndex]->SetSprite("icon/circle-filled");
}

} // namespace Platform::Games::SL_KANU
