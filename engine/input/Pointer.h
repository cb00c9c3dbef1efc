#pragma once

#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/input/Keyboard.h"

namespace Engine {

class Node;

/// The mouse's pointer id. Touches count from 0.
inline constexpr int mousePointer = -1;

enum class Cursor { Arrow, Hand, IBeam };

/// Positions are in world units; `Node::ToLocal` undoes any turn or scale above a node.
struct PointerEvent {
    int pointerId = mousePointer;
    Vec2 position = {};
    /// Since the pointer's last event.
    Vec2 delta = {};
    Vec2 pressPosition = {};
    /// In notches; y is positive away from the player, x to the right.
    Vec2 wheel = {};
    /// 2 for the second press of a double click, and so on.
    int clickCount = 0;
    Modifiers modifiers = {};
    /// The topmost node under the pointer.
    Ref<Node> hit = {};
};

/// Implemented by a component that answers to pointers. Only a `Graphic` that is a `raycastTarget` is hit. From there
/// a press, a drag and a turn of the wheel each bubble to the nearest node with an enabled handler that takes it, and
/// reach every such handler of that node. Enter and exit reach every handler above the hit.
class PointerHandler {
public:
    virtual bool TakesPress() const { return true; }
    /// Asked once a pressed pointer has moved far enough, so that the direction is known.
    virtual bool TakesDrag(const PointerEvent&) const { return false; }
    virtual bool TakesWheel(const PointerEvent&) const { return false; }
    virtual Cursor GetCursor() const { return Cursor::Arrow; }

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Reaches the pressed node wherever the pointer is, and early when another node takes the drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Follows an up over the pressed node, unless the pointer was dragging something.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// A pointer went down on this node or inside it, whoever takes the press. Returning true keeps the press from
    /// becoming a click, as when it catches a list in flight.
    virtual bool OnPressInside(const PointerEvent&) { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

} // namespace Engine
