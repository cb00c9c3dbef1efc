#pragma once

#include "engine/input/Pointer.h"

#include <vector>

namespace Engine {

class Component;

/// One mouse or finger: turns its moves, downs and ups into calls of the handlers under it.
class PointerTracker {
public:
    explicit PointerTracker(int pointerId) { event.pointerId = pointerId; }

    int Id() const { return event.pointerId; }
    bool IsDown() const { return down; }
    const PointerEvent& LastEvent() const { return event; }
    Cursor WantedCursor() const;

    void Move(Vec2 world);
    /// Begins a press, which `DeliverPress` then hands to its node.
    void Press(Modifiers modifiers);
    void DeliverPress();
    void Release();
    /// Ends a press without a click.
    void Cancel();
    void Leave();
    void Wheel(Vec2 notches);
    /// Follows what moves under a pointer at rest.
    void RefreshHover();

    static Node* PressTarget(Node* hit);

private:
    void Hover(Node* hit);
    void BeginDragIfFarEnough();
    bool IsOverPressed() const;
    void EndPress(bool mayClick);

    PointerEvent event;
    std::vector<Ref<Node>> hovered;
    Ref<Node> pressHit;
    Ref<Node> pressed;
    Ref<Node> dragged;
    Ref<Node> lastPressed;
    double lastPressTime = 0;
    bool inside = false;
    bool down = false;
    bool clickable = false;
};

} // namespace Engine
