/*
 * The field edits code points in `editor` and mirrors them as UTF-8 in `text`, which is what
 * events and callers get. What the player types or pastes passes through `rules` in `Insert` and
 * is published by `Commit`; text set by code skips the rules. `Refresh` then derives the shown
 * text and marks from the editor, the unfinished composition and the password flag, without
 * changing any of them. Focus is held by `Input`, and the field follows it through `Focus` and
 * `OnFocusLost`.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/render/Visibility.h"
#include "engine/scene/Node.h"
#include "engine/text/Unicode.h"
#include "engine/ui/InputView.h"

namespace Engine {
namespace {
constexpr float linesPerNotch = 2;
constexpr double dragScrollInterval = 0.05;
constexpr Color disabledTint = Rgb(0xffffff, 0.5f);
} // namespace

InputField::InputField(InputView& view, Label& placeholder, Image& frame, Color accent)
    : view(view), placeholder(placeholder), frame(frame), accent(accent) {}

void InputField::Restyle(const Shape& shape, Color newAccent) {
    accent = newAccent;
    view->SetAccent(accent);
    restingBorder = shape.border;
    frame->shape = shape;
    // A focused field keeps the accent on its frame; the new border waits in `restingBorder` until
    // the focus goes.
    if (focused) frame->shape->border = accent;
}

void InputField::SetText(std::string_view newText) {
    const std::string before = text;
    SetTextWithoutNotify(newText);
    if (text != before) onValueChanged.Raise(std::string(text));
}

void InputField::SetTextWithoutNotify(std::string_view newText) {
    if (text == newText) return;
    editor.SetText(Unicode::Decode(newText));
    // Read back from the editor, so that both hold the same text even if decoding altered
    // something.
    text = Unicode::Encode(editor.Text());
    composition.clear();
    Refresh();
}

void InputField::Insert(std::string_view added) {
    const std::u32string_view current = editor.Text();
    // The rules see the text without the selection, since that is about to be replaced: with "bc"
    // selected in "abcd" they get "a" and "d", and the limit counts two.
    const InputRules::Admitted admitted = rules.Admit(current.substr(0, editor.SelectionStart()),
                                                      Unicode::Decode(added), current.substr(editor.SelectionEnd()));
    // When nothing is admitted, the selection stays instead of being erased.
    if (!admitted.text.empty()) editor.Replace(admitted.text);
    Commit();
    if (admitted.hitLimit) onLimitReached.Raise();
}

void InputField::Commit() {
    const std::string edited = Unicode::Encode(editor.Text());
    // `text` and the view are up to date before handlers hear of the change.
    const bool changed = std::exchange(text, edited) != edited;
    Refresh();
    if (changed) onValueChanged.Raise(edited);
}

std::string InputField::SelectedText() const { return Unicode::Encode(editor.Selected()); }

void InputField::SelectAll() {
    editor.SelectAll();
    Refresh();
}

void InputField::MoveCaretToEnd() { MoveCaret(editor.Text().size(), false); }

void InputField::MoveCaret(std::size_t place, bool extend) {
    editor.MoveTo(place, extend);
    Refresh();
}

void InputField::SetPassword(bool masked) {
    password = masked;
    Refresh();
}

void InputField::SetInteractable(bool on) {
    interactable = on;
    frame->tint = placeholder->tint = TextLabel().tint = on ? Color::White : disabledTint;
    if (!on) Unfocus();
}

bool InputField::CanEdit() const {
    return interactable && IsActiveAndEnabled() && Visibility::IsInteractable(GetNode());
}

void InputField::Focus() {
    if (focused || !CanEdit()) return;
    // This can run the previous owner's `onEndEdit` handlers, which may focus something else or
    // even this field, so both are checked afterwards.
    Input::SetFocus(this);
    // Whoever lost the focus may have passed it on.
    if (Input::Focus() == this && !focused) SetFocused(true);
}

void InputField::Unfocus() {
    if (Input::Focus() == this) Input::SetFocus(nullptr);
}

void InputField::OnFocusLost() {
    if (!focused) return;
    // Unfinished composition is dropped, not committed. It goes before `SetFocused`, whose refresh
    // would still show it.
    composition.clear();
    selectingTo.reset();
    SetFocused(false);
    onEndEdit.Raise(std::string(text));
}

void InputField::SetFocused(bool on) {
    focused = on;
    if (frame && frame->shape) {
        // Saved on each gain, so a border set while unfocused comes back later. Passing true twice
        // would save the accent as the resting border; `Focus` prevents that by checking
        // `focused`.
        if (on) restingBorder = frame->shape->border;
        frame->shape->border = on ? Gradient(accent) : restingBorder;
    }
    Refresh();
    onFocusChanged.Raise(on);
}

Label& InputField::TextLabel() const { return view->Text(); }

void InputField::Refresh() {
    // Any refresh forgets the column, so `OnCaretKey` puts it back after its move.
    column.reset();
    // The focus is also lost while the field is being destroyed.
    if (!view || !placeholder) return;
    TextEditor shown = editor;
    // Marks count whole characters, not code points. With "a" in the editor and "bb" composing at
    // cursor 1, the shown text is "abb", with first 1, caret 2 and end 3.
    InputView::Marks marks{.caret = editor.CharactersBefore(editor.Caret()),
                           .first = editor.CharactersBefore(editor.SelectionStart()),
                           .end = editor.CharactersBefore(editor.SelectionEnd()),
                           .composing = !composition.empty()};
    if (marks.composing) {
        shown.Replace(composition);
        marks.end = shown.CharactersBefore(shown.Caret());
        // Keeps the caret within the composition: a negative cursor lands at its start, one too
        // large at its end.
        marks.caret = std::min(marks.first + std::max(compositionCursor, 0), marks.end);
    }
    // One dot for each character, not each code point, so the marks counted above still fit.
    if (password) shown.SetText(std::u32string(std::size_t(shown.CharactersBefore(shown.Text().size())), U'•'));
    view->Show(Unicode::Encode(shown.Text()), marks, focused);
    placeholder->GetNode().SetActive(shown.Text().empty());
}

void InputField::SetScrollbar(Scrollbar& bar) { view->scrollbar = bar; }

// A finger scrolls, here or in a list around the field; the mouse selects.
bool InputField::TakesDrag(const PointerEvent& event) const {
    return event.pointerId == mousePointer ? focused : view->ScrollRange().y > 0;
}

bool InputField::TakesWheel(const PointerEvent&) const { return view->ScrollRange().y > 0; }

void InputField::OnPointerDown(const PointerEvent& event) {
    if (!CanEdit() || !composition.empty()) return;
    const std::size_t place = editor.PlaceAfter(view->CaretAt(event.position));
    // Shift extends only in a field that already had the focus. A double click on a password falls
    // through to selecting everything.
    if (event.clickCount < 2) editor.MoveTo(place, focused && event.modifiers.shift);
    else if (event.clickCount == 2 && !password) editor.SelectWordAt(place);
    else editor.SelectAll();
    Refresh();
    Focus();
}

void InputField::OnDrag(const PointerEvent& event) {
    const Node& window = view->GetNode();
    if (event.pointerId != mousePointer) {
        // Both points are converted before subtracting, so the text follows the finger in a scaled
        // or rotated field too.
        const float moved = window.ToLocal(event.position).y - window.ToLocal(event.position - event.delta).y;
        view->SetScroll(view->Scroll() + Vec2(0, moved));
    } else if (focused && composition.empty()) {
        selectingTo = event.position;
        MoveCaret(editor.PlaceAfter(view->CaretAt(event.position)), true);
    }
}

void InputField::Update() {
    // A node around the field may bar input without any call here, so this is polled.
    if (focused && !CanEdit()) Unfocus();
    // A pointer that rests beyond the box goes on selecting.
    if (!selectingTo || Clock::RealTime() < nextDragScroll) return;
    nextDragScroll = Clock::RealTime() + dragScrollInterval;
    MoveCaret(editor.PlaceAfter(view->CaretAt(*selectingTo)), true);
}

void InputField::OnWheel(const PointerEvent& event) {
    // One notch at font size 30 scrolls 1 * 2 * 30 = 60 units.
    view->SetScroll(view->Scroll() - Vec2(0, event.wheel.y * linesPerNotch * TextLabel().FontSize()));
}

void InputField::OnText(std::string_view typed) {
    // The finished text replaces the composition, so that must be gone before `Insert` refreshes.
    composition.clear();
    Insert(typed);
}

void InputField::OnComposition(std::string_view unfinished, int cursor) {
    // The editor stays untouched, so neither the rules nor `onValueChanged` are involved until the
    // text is finished.
    composition = Unicode::Decode(unfinished);
    compositionCursor = cursor;
    Refresh();
}

Rect InputField::TextEntryArea() const { return view->CaretInWorld(); }

} // namespace Engine
