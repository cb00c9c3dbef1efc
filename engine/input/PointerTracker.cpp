/*
 * Turns one pointer's raw positions, presses and wheel turns into handler calls, sharing a single
 * event record that each step updates before it is sent. A move refreshes the hovered chain first
 * and then the drag. A press is recorded by one call and delivered by the next, and it ends
 * through one common path whether released or cancelled. Targets are found by walking up from the
 * hit node, and the calls run over snapshots, because handlers may change the scene.
 */
#include "engine/input/PointerTracker.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

constexpr float dragThreshold = 10;
constexpr double doubleClickSeconds = 0.4;

// The handler is a separate base beside Component, so only a dynamic cast finds it. A disabled
// component counts as no handler at all.
PointerHandler* AsHandler(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<PointerHandler*>(&component) : nullptr;
}

template <class Test> Node* Bubble(Node* from, Test takes) {
    for (Node* node = from; node; node = node->Parent())
        for (const auto& component : node->ComponentsView())
            if (const PointerHandler* handler = AsHandler(*component); handler && takes(*handler)) return node;
    return nullptr;
}

/// Works from a snapshot, since any handler may destroy the others.
template <class Call> void ForHandlers(const Ref<Node>& node, Call call) {
    if (!node) return;
    std::vector<Ref<Component>> handlers;
    for (const auto& component : node->ComponentsView())
        if (AsHandler(*component)) handlers.emplace_back(component.get());
    // Each one is looked up again just before its call, as an earlier handler may have destroyed
    // or disabled it.
    for (const Ref<Component>& component : handlers)
        if (PointerHandler* handler = component ? AsHandler(*component) : nullptr)
            Guarded("a pointer handler", [&] { call(*handler); });
}

std::vector<Ref<Node>> ChainAbove(Node* hit) {
    std::vector<Ref<Node>> chain;
    for (Node* node = hit; node; node = node->Parent()) chain.emplace_back(node);
    return chain;
}

bool Has(const std::vector<Ref<Node>>& chain, const Ref<Node>& node) {
    return std::find(chain.begin(), chain.end(), node) != chain.end();
}

} // namespace

Node* PointerTracker::PressTarget(Node* hit) {
    return Bubble(hit, [](const PointerHandler& handler) { return handler.TakesPress(); });
}

Cursor PointerTracker::WantedCursor() const {
    Cursor cursor = Cursor::Arrow;
    // While a press is held its node decides the cursor, even with the pointer elsewhere. The walk
    // stops at the first handler that wants something other than the arrow.
    Bubble(pressed ? pressed.Get() : event.hit.Get(), [&](const PointerHandler& handler) {
        cursor = handler.GetCursor();
        return cursor != Cursor::Arrow;
    });
    return cursor;
}

void PointerTracker::Move(Vec2 world) {
    // The first move after entering has no earlier position to measure from, so its delta is zero.
    event.delta = inside ? world - event.position : Vec2(0);
    event.position = world;
    inside = true;
    RefreshHover();
    if (!down || event.delta == Vec2(0)) return;
    // The move that begins a drag also delivers it. After a press at x 0, a move to 6 does
    // nothing, and one to 12 calls OnBeginDrag and then OnDrag with a delta of 6.
    if (!dragged.IsBound()) BeginDragIfFarEnough();
    ForHandlers(dragged, [&](PointerHandler& handler) { handler.OnDrag(event); });
}

void PointerTracker::BeginDragIfFarEnough() {
    if (glm::distance(event.position, event.pressPosition) < dragThreshold) return;
    // Starts from the node that was hit, not the one that took the press, so a node between the
    // two can take the drag. If none does, the press can still become a click.
    dragged = Bubble(pressHit.Get(), [&](const PointerHandler& handler) { return handler.TakesDrag(event); });
    if (!dragged) return;
    clickable = false;
    // Clearing the pressed node before its early up keeps EndPress from sending a second one.
    if (pressed != dragged)
        ForHandlers(std::exchange(pressed, nullptr), [&](PointerHandler& handler) { handler.OnPointerUp(event); });
    ForHandlers(dragged, [&](PointerHandler& handler) { handler.OnBeginDrag(event); });
}

void PointerTracker::Press(Modifiers modifiers) {
    Cancel();
    pressHit = event.hit;
    pressed = PressTarget(pressHit.Get());
    // Must come before the lines below, which overwrite the previous press. Presses 0.3 seconds
    // and 5 units apart on one node count 2; a gap of 0.5 seconds starts again at 1.
    const bool again = pressed == lastPressed && Clock::RealTime() - lastPressTime < doubleClickSeconds &&
                       glm::distance(event.position, event.pressPosition) < dragThreshold;
    event.clickCount = again ? event.clickCount + 1 : 1;
    event.pressPosition = event.position;
    event.modifiers = modifiers;
    lastPressed = pressed;
    lastPressTime = Clock::RealTime();
    down = true;
    clickable = true;
}

void PointerTracker::DeliverPress() {
    // Every handler up the chain is told, even after one has ruled out the click, since &= still
    // evaluates its right side.
    for (const Ref<Node>& node : ChainAbove(pressHit.Get()))
        ForHandlers(node, [&](PointerHandler& handler) { clickable &= !handler.OnPressInside(event); });
    ForHandlers(pressed, [&](PointerHandler& handler) { handler.OnPointerDown(event); });
}

void PointerTracker::Release() { EndPress(clickable && pressed && IsOverPressed()); }

bool PointerTracker::IsOverPressed() const {
    if (PressTarget(event.hit.Get()) == pressed.Get()) return true;
    // A button that shrinks while it is held must not slip from under a pointer that pressed its rim.
    const Graphic* graphic = pressHit ? pressHit->Get<Graphic>() : nullptr;
    return graphic && glm::distance(event.position, event.pressPosition) < dragThreshold &&
           !graphic->Contains(pressHit->ToLocal(event.position));
}

void PointerTracker::Cancel() { EndPress(false); }

// The fields are cleared before any handler runs, so a handler that cancels the pointer again
// repeats nothing. The order is up, click, end of drag.
void PointerTracker::EndPress(bool mayClick) {
    down = false;
    const Ref<Node> released = std::exchange(pressed, nullptr);
    ForHandlers(released, [&](PointerHandler& handler) { handler.OnPointerUp(event); });
    if (mayClick) ForHandlers(released, [&](PointerHandler& handler) { handler.OnPointerClick(event); });
    ForHandlers(std::exchange(dragged, nullptr), [&](PointerHandler& handler) { handler.OnEndDrag(event); });
}

void PointerTracker::Leave() {
    inside = false;
    Hover(nullptr);
}

void PointerTracker::Wheel(Vec2 notches) {
    // Set before the search because TakesWheel may look at the notches, and cleared afterwards so
    // that later events carry none.
    event.wheel = notches;
    Node* target = Bubble(event.hit.Get(), [&](const PointerHandler& handler) { return handler.TakesWheel(event); });
    ForHandlers(target, [&](PointerHandler& handler) { handler.OnWheel(event); });
    event.wheel = {};
}

void PointerTracker::RefreshHover() {
    if (inside) Hover(Input::NodeAt(event.position));
}

void PointerTracker::Hover(Node* hit) {
    // Without a hit the chain decides, since the last hit may be gone while nodes above it still
    // await their exit.
    if (hit ? hit == event.hit.Get() : hovered.empty()) return;
    event.hit = hit;
    const std::vector<Ref<Node>> before = std::exchange(hovered, ChainAbove(hit));
    for (const Ref<Node>& node : before)
        if (!Has(hovered, node)) ForHandlers(node, [&](PointerHandler& handler) { handler.OnPointerExit(event); });
    for (const Ref<Node>& node : hovered)
        if (!Has(before, node)) ForHandlers(node, [&](PointerHandler& handler) { handler.OnPointerEnter(event); });
}

} // namespace Engine
