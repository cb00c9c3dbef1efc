#pragma once

#include "engine/base/Event.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A node's pointer events, without a subclass: `node.GetOrAdd<PointerEvents>().onDown.Add(this, ...)`. It takes
/// from the nodes above only what has a listener, and works beside a button or scroll view on the same node.
/// It makes its node's own graphic a raycast target.
class PointerEvents : public Component, public PointerHandler {
public:
    static constexpr bool copyable = true;

    Event<PointerEvent> onEnter, onExit;
    Event<PointerEvent> onDown, onUp, onClick;
    Event<PointerEvent> onBeginDrag, onDrag, onEndDrag;
    Event<PointerEvent> onWheel;

private:
    void Awake() override;

    bool TakesPress() const override;
    bool TakesDrag(const PointerEvent&) const override;
    bool TakesWheel(const PointerEvent&) const override { return onWheel.HasListeners(); }
    Cursor GetCursor() const override { return onClick.HasListeners() ? Cursor::Hand : Cursor::Arrow; }

    void OnPointerEnter(const PointerEvent& event) override { onEnter.Raise(event); }
    void OnPointerExit(const PointerEvent& event) override { onExit.Raise(event); }
    void OnPointerDown(const PointerEvent& event) override { onDown.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { onClick.Raise(event); }
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag.Raise(event); }
    void OnDrag(const PointerEvent& event) override { onDrag.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag.Raise(event); }
    void OnWheel(const PointerEvent& event) override { onWheel.Raise(event); }
};

/// Keeps presses on its node, and inside it, from reaching the nodes above: a popup's card on a backdrop that closes.
class PressBlocker : public Component, public PointerHandler {
public:
    static constexpr bool copyable = true;
};

} // namespace Engine
