/*
 * Key presses are offered to the shortcuts, then to the caret keys, then to a switch of editing
 * keys, and the first taker ends the search. Edits end in `Insert` or `Erase`, so they are
 * committed and announced just like typed text. Caret moves convert between the character counts
 * of the view and the code point places of the editor. Tab hands the focus to another field of the
 * scene.
 */
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InputView.h"

namespace Engine {

// Shortcuts must come first: Shift+Delete cuts, but as a plain Delete it would erase without
// copying.
bool InputField::OnKey(const KeyEvent& event) {
    // While it composes, the keys are the input method's.
    if (!composition.empty() || OnShortcut(event) || OnCaretKey(event)) return true;
    switch (event.key) {
    case Key::Backspace: Erase(false, event.modifiers.control); return true;
    case Key::Delete: Erase(true, event.modifiers.control); return true;
    case Key::Enter: OnEnter(event); return true;
    case Key::Tab: FocusNeighbour(!event.modifiers.shift); return true;
    case Key::Escape: Unfocus(); return true;
    // A letter arrives as text, and must not work as a hot key too.
    default: return event.key < Key::Left;
    }
}

bool InputField::OnShortcut(const KeyEvent& event) {
    // Control with alt is how some keyboards type further characters.
    const auto control = [&](Key key) { return event.key == key && event.modifiers.control && !event.modifiers.alt; };
    const auto shift = [&](Key key) { return event.key == key && event.modifiers.shift; };
    if (control(Key{'a'})) {
        SelectAll();
    } else if (control(Key{'c'}) || control(Key::Insert)) {
        Copy();
    } else if (control(Key{'x'}) || shift(Key::Delete)) {
        // Erases only what was really copied, so a password or an empty selection loses nothing.
        // The shortcut still counts as handled.
        if (Copy()) Erase(true, false);
    } else if (control(Key{'v'}) || shift(Key::Insert)) {
        Insert(Input::Clipboard());
    } else {
        return false;
    }
    return true;
}

bool InputField::Copy() const {
    if (password || !editor.HasSelection()) return false;
    Input::SetClipboard(SelectedText());
    return true;
}

bool InputField::OnCaretKey(const KeyEvent& event) {
    const bool extend = event.modifiers.shift;
    const bool far = event.modifiers.control;
    // A plain arrow leaves a selection at its edge instead of stepping: with "bc" selected in
    // "abcd", Left goes to 1 and Right to 3.
    const bool collapse = editor.HasSelection() && !extend && !far;
    const int caret = editor.CharactersBefore(editor.Caret());
    std::optional<float> keptColumn;
    const auto above = [&](int lines) {
        // Only vertical moves take up the remembered column; after the others `keptColumn` is
        // empty, and the next vertical move starts afresh.
        keptColumn = column;
        return editor.PlaceAfter(view->CaretAbove(caret, lines, keptColumn));
    };

    std::size_t place = 0;
    switch (event.key) {
    case Key::Left: place = collapse ? editor.SelectionStart() : StepFromCaret(false, far); break;
    case Key::Right: place = collapse ? editor.SelectionEnd() : StepFromCaret(true, far); break;
    case Key::Home: place = far ? 0 : editor.PlaceAfter(view->LineStart(caret)); break;
    case Key::End: place = far ? editor.Text().size() : editor.PlaceAfter(view->LineEnd(caret)); break;
    case Key::Up: place = above(1); break;
    case Key::Down: place = above(-1); break;
    case Key::PageUp: place = above(view->LinesInView()); break;
    case Key::PageDown: place = above(-view->LinesInView()); break;
    default: return false;
    }
    MoveCaret(place, extend);
    // Must follow `MoveCaret`, whose refresh clears `column`.
    column = keptColumn;
    return true;
}

std::size_t InputField::StepFromCaret(bool forward, bool byWord) const {
    // Stopping at a password's words would give them away.
    if (byWord && password) return forward ? editor.Text().size() : 0;
    const TextEditor::Step step = byWord ? TextEditor::Step::Word : TextEditor::Step::Character;
    return forward ? editor.Next(step) : editor.Previous(step);
}

void InputField::Erase(bool forward, bool byWord) {
    // With a selection, direction and step do not matter; without one, the step is selected first
    // and then replaced with nothing.
    if (!editor.HasSelection()) editor.MoveTo(StepFromCaret(forward, byWord), true);
    editor.Replace({});
    Commit();
}

void InputField::OnEnter(const KeyEvent& event) {
    const bool shiftBreaks = rules.lines == InputLines::MultiEnterSubmits && event.modifiers.shift;
    if (rules.lines == InputLines::Multi || shiftBreaks) return Insert("\n");
    // A key held down submits once, though it goes on adding line breaks above.
    if (event.repeat) return;
    // Raised before the focus goes, so `onSubmit` is heard before `onEndEdit`.
    onSubmit.Raise(std::string(text));
    if (rules.lines == InputLines::Single) Unfocus();
}

void InputField::FocusNeighbour(bool forward) {
    std::vector<Ref<InputField>> fields = GetNode().GetScene().Root().GetAllInChildren<InputField>();
    if (!forward) std::ranges::reverse(fields);
    // Puts this field first, so the walk starts at its neighbour and wraps around. From B among A,
    // B, C the order is B, C, A forward and B, A, C backward.
    std::ranges::rotate(fields, std::ranges::find(fields, Ref(this)));
    for (const Ref<InputField>& field : fields) {
        if (field.Get() == this || !field->CanEdit()) continue;
        // A field behind a popup is out of reach for the keyboard too.
        const Node& node = field->GetNode();
        // Only the centre is tested: the topmost node there must be the field's own or one inside
        // it.
        const Node* hit = Input::NodeAt(node.WorldBounds().Center());
        if (!hit || !hit->IsInside(node)) continue;
        // Selected before it gets the focus, so typing replaces the old content. If no field
        // qualifies, the focus stays where it is.
        field->SelectAll();
        field->Focus();
        return;
    }
}

} // namespace Engine
