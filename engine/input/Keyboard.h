#pragma once

#include "engine/base/Math.h"

#include <string_view>

namespace Engine {

/// A key that gives a character has that character's lower-case code: `Key{'v'}`.
enum class Key : int {
    None = 0,
    Backspace = '\b',
    Tab = '\t',
    Enter = '\r',
    Escape = 27,
    Space = ' ',
    Delete = 127,
    Left = 0x110000,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Insert,
    F11,
};

struct Modifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

struct KeyEvent {
    Key key = Key::None;
    Modifiers modifiers = {};
    bool repeat = false;
};

/// Implemented by a component that takes typing while it has the focus (`Input::SetFocus`). It loses the focus when a
/// pointer goes down outside its node, and when it is disabled.
class KeyHandler {
public:
    /// Returns whether the key is used up, which hides it from polling and from `Input::OnKeyDown`.
    virtual bool OnKey(const KeyEvent&) { return false; }
    /// Typed UTF-8 text.
    virtual void OnText(std::string_view) {}
    /// The input method's unfinished text, empty when it ends; `cursor` counts characters.
    virtual void OnComposition(std::string_view, int /*cursor*/) {}
    virtual void OnFocusLost() {}
    virtual bool WantsTextEntry() const { return true; }
    /// In world units: where the input method puts its candidates.
    virtual Rect TextEntryArea() const { return {}; }

protected:
    ~KeyHandler() = default;
};

} // namespace Engine
