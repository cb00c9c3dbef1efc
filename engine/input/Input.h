#pragma once

#include "engine/base/Event.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"

#include <functional>
#include <optional>
#include <string>

/// Pointers, keys and the clipboard. The host feeds events; they are queued, and dispatched in `Phase::Input`.
namespace Engine::Input {

// Polling. "Was" means in this frame.

bool WasKeyPressed(Key key);
bool IsKeyHeld(Key key);
/// Escape is the back key.
bool WasBackPressed();
/// Of the pointer that was used last, in world units.
Vec2 PointerPosition();
bool IsPointerHeld();
bool WasPointerPressed();
bool WasPointerReleased();
/// Whether there was any pointer or key event.
bool WasUsed();

/// Every key that the focus did not use.
Event<KeyEvent>& OnKeyDown();
/// Every press, before the pressed node hears of it.
Event<PointerEvent>& OnPointerDown();

/// The topmost node that a pointer at this place hits, or null.
Node* NodeAt(Vec2 world);
/// The node whose handlers would take a press there; the hit itself when there is none.
Node* TapTargetAt(Vec2 world);

/// `handler` is a component, or null to take the focus away. The one that had it hears `OnFocusLost`.
void SetFocus(Ref<KeyHandler> handler);
KeyHandler* Focus();

std::string Clipboard();
void SetClipboard(const std::string& text);

// For the host.

void FeedPointerMove(int pointerId, Vec2 world);
void FeedPointerDown(int pointerId, Vec2 world, Modifiers modifiers = {});
void FeedPointerUp(int pointerId, Vec2 world);
/// The mouse left the window.
void FeedPointerLeave();
void FeedWheel(Vec2 world, Vec2 notches);
void FeedKeyDown(Key key, Modifiers modifiers = {}, bool repeat = false);
void FeedKeyUp(Key key);
void FeedText(std::string text);
void FeedComposition(std::string text, int cursor);
/// Releases every pointer, without a click, and every key. Losing the application's focus does so by itself.
void FeedCancel();

/// Without hooks the clipboard is kept in memory.
void SetClipboardHooks(std::function<std::string()> read, std::function<void(const std::string&)> write);
/// Where text is being typed, in world units; nothing when no text entry is wanted.
std::optional<Rect> TextEntryArea();
Cursor WantedCursor();

} // namespace Engine::Input
