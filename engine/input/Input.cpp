/*
 * Turns what the host feeds into events for pointers, keys and the focused handler. The Feed
 * functions only queue closures; `Dispatch` runs them in order in the input phase, and they alter
 * the one shared `state`. What happened in the current frame sits in `state.frame`, which
 * `Dispatch` clears first, so the polling functions answer for the latest dispatch. Held keys and
 * pointer trackers last from frame to frame.
 */
#include "engine/input/Input.h"

#include "engine/base/Log.h"
#include "engine/input/PointerTracker.h"
#include "engine/render/Graphic.h"
#include "engine/render/Visibility.h"
#include "engine/scene/Application.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"

#include <map>
#include <set>

namespace Engine::Input {
namespace {

struct ThisFrame {
    std::set<Key> keys;
    bool pointerPressed = false;
    bool pointerReleased = false;
    bool used = false;
};

struct State {
    std::vector<std::function<void()>> queue;
    std::map<int, PointerTracker> pointers;
    Vec2 pointerPosition{0, 0};
    std::set<Key> heldKeys;
    ThisFrame frame;
    Ref<KeyHandler> focus;
    bool applicationHadFocus = true;
    Event<KeyEvent> onKeyDown;
    Event<PointerEvent> onPointerDown;
    std::string clipboard;
    std::function<std::string()> readClipboard;
    std::function<void(const std::string&)> writeClipboard;
} state;

// Makes a tracker the first time an id is seen and finds the same one afterwards; trackers are not
// erased, so a lifted finger's stays in the map. The move comes before whatever the caller does
// next, so a press or release acts at its own place.
PointerTracker& Moved(int pointerId, Vec2 world) {
    PointerTracker& pointer = state.pointers.try_emplace(pointerId, pointerId).first->second;
    state.pointerPosition = world;
    pointer.Move(world);
    return pointer;
}

// Casts across from the handler interface to the component that implements it; null when nothing
// has the focus.
Component* FocusedComponent() { return dynamic_cast<Component*>(state.focus.Get()); }

// A press that hits nothing also takes the focus away.
void DropFocusOutside(const Ref<Node>& hit) {
    const Component* focused = FocusedComponent();
    if (focused && !(hit && hit->IsInside(focused->GetNode()))) SetFocus(nullptr);
}

void DropDisabledFocus() {
    if (const Component* focused = FocusedComponent(); focused && !focused->IsActiveAndEnabled()) SetFocus(nullptr);
}

void CancelAll() {
    for (auto& [id, pointer] : state.pointers) {
        // Read before `Cancel`, so that only a pointer that was down counts as released.
        state.frame.pointerReleased |= pointer.IsDown();
        pointer.Cancel();
        pointer.Leave();
    }
    state.heldKeys.clear();
}

void Dispatch() {
    state.frame = {};
    DropDisabledFocus();
    // The queue is emptied before the first closure runs: an event fed by a handler waits for the
    // next frame and cannot disturb this loop.
    for (const auto& deliver : std::exchange(state.queue, {})) {
        state.frame.used = true;
        Guarded("input", deliver);
        // A handler may have disabled the focused component, and the next key in the queue must
        // not reach it.
        DropDisabledFocus();
    }
    // After the queue, so that a press which came in the same frame as the loss of focus is
    // cancelled too.
    if (std::exchange(state.applicationHadFocus, Application::HasFocus()) && !Application::HasFocus()) CancelAll();
    // Nodes can move or vanish under a pointer that rests, with no event to tell of it.
    for (auto& [id, pointer] : state.pointers) pointer.RefreshHover();
}

const FrameHook hook{Phase::Input, Dispatch};

} // namespace

bool WasKeyPressed(Key key) { return state.frame.keys.contains(key); }
bool IsKeyHeld(Key key) { return state.heldKeys.contains(key); }
bool WasBackPressed() { return WasKeyPressed(Key::Escape); }
Vec2 PointerPosition() { return state.pointerPosition; }
bool WasPointerPressed() { return state.frame.pointerPressed; }
bool WasPointerReleased() { return state.frame.pointerReleased; }
bool WasUsed() { return state.frame.used; }
Event<KeyEvent>& OnKeyDown() { return state.onKeyDown; }
Event<PointerEvent>& OnPointerDown() { return state.onPointerDown; }

bool IsPointerHeld() {
    return std::ranges::any_of(state.pointers, [](const auto& entry) { return entry.second.IsDown(); });
}

Node* NodeAt(Vec2 world) {
    Graphic* graphic = Visibility::HitTest(world);
    return graphic ? &graphic->GetNode() : nullptr;
}

Node* TapTargetAt(Vec2 world) {
    Node* hit = NodeAt(world);
    Node* target = PointerTracker::PressTarget(hit);
    return target ? target : hit;
}

void SetFocus(Ref<KeyHandler> handler) {
    if (handler == state.focus) return;
    // The new focus is in place before the old handler hears of its loss, so a call to `Focus`
    // from `OnFocusLost` gives the new one.
    const Ref<KeyHandler> before = std::exchange(state.focus, std::move(handler));
    if (before) Guarded("a key handler", [&] { before->OnFocusLost(); });
}

KeyHandler* Focus() { return state.focus.Get(); }

std::string Clipboard() { return state.readClipboard ? state.readClipboard() : state.clipboard; }

void SetClipboard(const std::string& text) {
    if (state.writeClipboard) state.writeClipboard(text);
    else state.clipboard = text;
}

void FeedPointerMove(int pointerId, Vec2 world) {
    state.queue.push_back([=] { Moved(pointerId, world); });
}

void FeedPointerDown(int pointerId, Vec2 world, Modifiers modifiers) {
    state.queue.push_back([=] {
        PointerTracker& pointer = Moved(pointerId, world);
        state.frame.pointerPressed = true;
        pointer.Press(modifiers);
        // The old focus goes before the press is delivered; done afterwards, this could take away
        // a focus that the pressed node had just claimed.
        DropFocusOutside(pointer.LastEvent().hit);
        state.onPointerDown.Raise(pointer.LastEvent());
        pointer.DeliverPress();
    });
}

void FeedPointerUp(int pointerId, Vec2 world) {
    state.queue.push_back([=] {
        PointerTracker& pointer = Moved(pointerId, world);
        // Must come before `Release`. An up that follows a cancel finds the pointer no longer down
        // and reports no release.
        state.frame.pointerReleased |= pointer.IsDown();
        pointer.Release();
        // A lifted finger is nowhere, while the mouse goes on hovering where its button came up.
        if (pointerId != mousePointer) pointer.Leave();
    });
}

void FeedPointerLeave() {
    state.queue.push_back([] {
        // Looked up rather than made: before its first event the mouse has no tracker, and there
        // is nothing to leave.
        const auto mouse = state.pointers.find(mousePointer);
        if (mouse != state.pointers.end()) mouse->second.Leave();
    });
}

void FeedWheel(Vec2 world, Vec2 notches) {
    state.queue.push_back([=] { Moved(mousePointer, world).Wheel(notches); });
}

void FeedKeyDown(Key key, Modifiers modifiers, bool repeat) {
    state.queue.push_back([event = KeyEvent{key, modifiers, repeat}] {
        // A key that the focus uses goes no further: it is neither held nor pressed for polling.
        // The focus also gets repeats, as a text field needs for a held arrow key, but past it a
        // repeat is dropped, so one long press counts once.
        if (state.focus && state.focus->OnKey(event)) return;
        if (event.repeat) return;
        state.heldKeys.insert(event.key);
        state.frame.keys.insert(event.key);
        state.onKeyDown.Raise(event);
    });
}

void FeedKeyUp(Key key) {
    // Erasing a key that is not held, such as one that the focus used, does nothing.
    state.queue.push_back([=] { state.heldKeys.erase(key); });
}

void FeedText(std::string text) {
    // The closure owns the text, since the host's event is gone by the time the queue runs.
    state.queue.push_back([text = std::move(text)] {
        if (state.focus) state.focus->OnText(text);
    });
}

void FeedComposition(std::string text, int cursor) {
    state.queue.push_back([text = std::move(text), cursor] {
        if (state.focus) state.focus->OnComposition(text, cursor);
    });
}

void FeedCancel() { state.queue.push_back(CancelAll); }

void SetClipboardHooks(std::function<std::string()> read, std::function<void(const std::string&)> write) {
    state.readClipboard = std::move(read);
    state.writeClipboard = std::move(write);
}

std::optional<Rect> TextEntryArea() {
    if (!state.focus || !state.focus->WantsTextEntry()) return std::nullopt;
    return state.focus->TextEntryArea();
}

Cursor WantedCursor() {
    const auto mouse = state.pointers.find(mousePointer);
    return mouse == state.pointers.end() ? Cursor::Arrow : mouse->second.WantedCursor();
}

} // namespace Engine::Input
