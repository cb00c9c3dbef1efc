#pragma once

#include "engine/base/Event.h"
#include "engine/input/Pointer.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/InputRules.h"
#include "engine/ui/TextEditor.h"

namespace Engine {

class InputView;
class Scrollbar;

/// A box to type in: one line, a password, or many lines. Make one with `TextInput`.
class InputField final : public Component, public PointerHandler, public KeyHandler {
public:
    static constexpr bool copyable = true;

    /// `frame` shows the focus with a border of `accent`.
    InputField(InputView& view, Label& placeholder, Image& frame, Color accent);

    const std::string& GetText() const { return text; }
    /// Texts set by code are taken as they are; `rules` bind only the player.
    void SetText(std::string_view newText);
    void SetTextWithoutNotify(std::string_view newText);
    /// As `rules.characterLimit` counts.
    int Length() const { return Utf16Length(editor.Text()); }
    /// As if it were pasted over the selection.
    void Insert(std::string_view added);
    std::string SelectedText() const;
    void SelectAll();
    void MoveCaretToEnd();

    bool IsPassword() const { return password; }
    void SetPassword(bool masked);
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool on);

    /// Another frame and accent, whether or not it has the focus.
    void Restyle(const Shape& shape, Color newAccent);

    bool IsFocused() const { return focused; }
    void Focus();
    void Unfocus();

    Label& TextLabel() const;
    Label& Placeholder() const { return *placeholder; }
    /// For many lines. The bar is shown only while there is something to scroll.
    void SetScrollbar(Scrollbar& bar);

    bool TakesDrag(const PointerEvent& event) const override;
    bool TakesWheel(const PointerEvent& event) const override;
    Cursor GetCursor() const override { return interactable ? Cursor::IBeam : Cursor::Arrow; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { selectingTo.reset(); }
    void OnWheel(const PointerEvent& event) override;
    bool OnKey(const KeyEvent& event) override;
    void OnText(std::string_view typed) override;
    void OnComposition(std::string_view unfinished, int cursor) override;
    void OnFocusLost() override;
    Rect TextEntryArea() const override;

    /// `lines` is settled when the field is made.
    InputRules rules;

    Event<std::string> onValueChanged;
    /// Enter. A one-line field then loses the focus.
    Event<std::string> onSubmit;
    /// The focus was lost, in whatever way.
    Event<std::string> onEndEdit;
    Event<bool> onFocusChanged;
    /// The character limit kept something out.
    Event<> onLimitReached;

private:
    void Update() override;
    bool CanEdit() const;
    bool OnShortcut(const KeyEvent& event);
    bool OnCaretKey(const KeyEvent& event);
    void OnEnter(const KeyEvent& event);
    std::size_t StepFromCaret(bool forward, bool byWord) const;
    void Erase(bool forward, bool byWord);
    bool Copy() const;
    void FocusNeighbour(bool forward);
    void MoveCaret(std::size_t place, bool extend);
    void SetFocused(bool on);
    void Commit();
    void Refresh();

    Ref<InputView> view;
    Ref<Label> placeholder;
    Ref<Image> frame;
    Color accent;
    Gradient restingBorder;

    TextEditor editor;
    std::string text;
    std::u32string composition;
    int compositionCursor = 0;
    /// Where the caret keeps to while it moves up and down.
    std::optional<float> column;
    /// The dragging pointer, in the world.
    std::optional<Vec2> selectingTo;
    double nextDragScroll = 0;
    bool password = false;
    bool interactable = true;
    bool focused = false;
};

} // namespace Engine
