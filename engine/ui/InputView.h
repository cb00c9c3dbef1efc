#pragma once

#include "engine/render/Graphic.h"
#include "engine/text/Label.h"
#include "engine/ui/Slider.h"

namespace Engine {

/// The window of an `InputField` onto its text: it scrolls the label, and draws the selection and the caret behind it.
/// Places are the carets of `TextLayout`.
class InputView final : public Graphic {
public:
    static constexpr bool copyable = true;

    struct Marks {
        int caret = 0;
        /// The selection, or the input method's unfinished text.
        int first = 0;
        int end = 0;
        bool composing = false;
    };

    /// `text` is on a child node that hangs from the top left corner.
    InputView(Label& text, Color accent) : label(text), accent(accent) {}

    void SetAccent(Color color) { accent = color; }

    Label& Text() const { return *label; }
    /// Also scrolls to the caret, and restarts its blinking.
    void Show(std::string_view shown, const Marks& newMarks, bool isEditing);

    int CaretAt(Vec2 world);
    /// The caret `lines` above this one, as near as can be to `column`, which is set when it is empty.
    int CaretAbove(int caret, int lines, std::optional<float>& column);
    int LineStart(int caret);
    int LineEnd(int caret);
    int LinesInView() const;
    Rect CaretInWorld() const;

    /// Right and down from the start of the text.
    Vec2 Scroll() const { return scroll; }
    Vec2 ScrollRange() const { return scrollRange; }
    void SetScroll(Vec2 offset);

    void Draw(MeshBuilder& mesh) override;

    Ref<Scrollbar> scrollbar;

private:
    void LateUpdate() override;
    void SyncScrollbar();
    const TextLayout& Settle();
    Rect CaretBox(int caret) const;
    Rect FromLabel(const Rect& box) const;

    Ref<Label> label;
    Color accent;
    Marks marks;
    bool editing = false;
    bool settled = false;
    Vec2 settledSize{0, 0};
    Vec2 scroll{0, 0};
    Vec2 scrollRange{0, 0};
    /// What the bar was last told; any other value is the player's doing.
    std::optional<float> barValue;
    double blinkStart = 0;
};

} // namespace Engine
