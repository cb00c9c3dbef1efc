/*
 * Scrolls a label inside a smaller window and draws the marks of the text being edited. Show only
 * stores the new state and marks the view unsettled. Settle then sizes the label, works out how
 * far it can scroll and brings the caret into view, either from LateUpdate or sooner, when a caret
 * or line is asked for. Draw and CaretInWorld settle nothing, so they go by the scroll that the
 * last Settle left.
 */
#include "engine/ui/InputView.h"

#include "engine/render/MeshBuilder.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace Engine {
namespace {
constexpr float blinkPeriod = 1.06f;
constexpr float strokeWidth = 2.5f;
constexpr float smallestHandle = 0.2f;
constexpr float selectionAlpha = 0.35f;
/// How wide a selected line break shows, in line heights.
constexpr float breakWidth = 0.25f;
} // namespace

void InputView::Show(std::string_view shown, const Marks& newMarks, bool isEditing) {
    label->SetText(shown);
    marks = newMarks;
    editing = isEditing;
    settled = false;
    blinkStart = Clock::RealTime();
}

void InputView::LateUpdate() {
    Settle();
    if (scrollbar) SyncScrollbar();
}

void InputView::SyncScrollbar() {
    // A value other than the one last stored here means the bar was dragged, so the text follows
    // it. The bar reads 1 at the top: with a range of 300, a value of 0.75 scrolls 75 down.
    if (barValue && *barValue != scrollbar->Value()) SetScroll({0, scrollRange.y * (1 - scrollbar->Value())});
    const bool scrolls = scrollRange.y > 0;
    if (scrolls) scrollbar->SetHandleSize(std::max(settledSize.y / (settledSize.y + scrollRange.y), smallestHandle));
    scrollbar->SetValueWithoutNotify(1 - InverseLerp(0, scrollRange.y, scroll.y));
    scrollbar->GetNode().SetActive(scrolls);
    // Read back from the bar, so that the next comparison is with what the bar really holds.
    barValue = scrollbar->Value();
}

const TextLayout& InputView::Settle() {
    const Vec2 view = GetNode().Size();
    if (settled && view == settledSize) return label->Layout();
    settled = true;
    // Must be set before CaretBox is called below, which clamps to this width.
    settledSize = view;

    const bool wraps = label->GetStyle().wrap;
    // An unwrapped text 350 wide in a view of 200 by 40 gives a content of 350 by 40, and so a
    // range of 150 sideways and none down.
    const Vec2 content =
        glm::max(view, wraps ? Vec2(0, label->PreferredSize(view.x).y) : Vec2(label->PreferredSize().x, 0));
    label->GetNode().SetSize(content);
    const TextLayout& layout = label->Layout();
    // Spaces at the end take no room in the layout, but the caret goes past them.
    scrollRange = glm::max(content, Vec2(CaretBox(layout.text.Count()).max.x, 0)) - view;

    if (editing) {
        const Rect caret = CaretBox(marks.caret);
        const Vec2 nearCorner{caret.min.x, -caret.max.y};
        const Vec2 farCorner{caret.max.x, -caret.min.y};
        // Moves no further than the caret needs. In a view 200 wide, a caret at 260 brings the
        // scroll from 0 to 60, and one at 30 then brings it back to 30. Should the caret be larger
        // than the view, its near corner wins.
        SetScroll(glm::min(glm::max(scroll, farCorner - view), nearCorner));
    } else {
        SetScroll({0, scroll.y});
    }
    return layout;
}

void InputView::SetScroll(Vec2 offset) {
    // The lower bound is applied last, so the offset cannot end up negative.
    scroll = glm::max(glm::min(offset, scrollRange), 0.0f);
    label->GetNode().SetPosition({-scroll.x, scroll.y});
}

Rect InputView::CaretBox(int caret) const {
    Rect box = label->Layout().CaretBox(caret);
    // Spaces that run past the wrapping width would carry the caret out of the view, so it stops
    // at the right edge.
    if (label->GetStyle().wrap) box.min.x = box.max.x = std::min(box.min.x, settledSize.x);
    return box;
}

Rect InputView::FromLabel(const Rect& box) const {
    const Vec2 origin = label->GetNode().LocalPosition();
    return {box.min + origin, box.max + origin};
}

int InputView::CaretAt(Vec2 world) {
    const TextLayout& layout = Settle();
    return layout.NearestCaret(label->GetNode().ToLocal(world));
}

int InputView::CaretAbove(int caret, int lines, std::optional<float>& column) {
    const TextLayout& layout = Settle();
    if (!column) column = CaretBox(caret).min.x;
    // The index comes from pointer arithmetic, which holds because LineOfCaret refers into
    // Lines(). A negative `lines` goes down: from row 3, -1 leads to row 4.
    const auto row = &layout.LineOfCaret(caret) - layout.Lines().data() - lines;
    if (row < 0) return 0;
    if (row >= std::ssize(layout.Lines())) return layout.text.Count();
    return layout.NearestCaret({*column, layout.Lines()[std::size_t(row)].box.Center().y});
}

int InputView::LineStart(int caret) { return Settle().LineOfCaret(caret).first; }

int InputView::LineEnd(int caret) {
    const TextLayout& layout = Settle();
    return layout.LastCaret(layout.LineOfCaret(caret));
}

int InputView::LinesInView() const {
    // A line that shows in part is not counted, and the result is at least 1 even for a tiny view
    // or a font size of 0.
    return std::max(int(GetNode().Size().y / std::max(label->FontSize() * ShapedText::lineHeight, 1.0f)), 1);
}

Rect InputView::CaretInWorld() const {
    const Rect box = CaretBox(marks.caret);
    const Vec2 a = label->GetNode().ToWorld(box.min);
    const Vec2 b = label->GetNode().ToWorld(box.max + Vec2(strokeWidth, 0));
    return {glm::min(a, b), glm::max(a, b)};
}

void InputView::Draw(MeshBuilder& mesh) {
    if (!editing || !label) return;
    const TextLayout& layout = label->Layout();
    const float stroke = std::max(strokeWidth, mesh.PixelSize());
    for (const TextLayout::Line& line : layout.Lines()) {
        const int first = std::max(marks.first, line.first);
        const int end = std::min(marks.end, line.end);
        if (first >= end) continue;
        const float left = layout.CellOf(first).left;
        // A selected line break may have no width of its own, so the box gets a least width.
        const float right = std::max(layout.CellOf(end - 1).right, left + breakWidth * line.box.Height());
        // Unfinished text gets a strip along the bottom of the line in place of a full box.
        const float top = marks.composing ? line.box.min.y + stroke : line.box.max.y;
        mesh.AddRect(FromLabel({{left, line.box.min.y}, {right, top}}),
                     marks.composing ? accent : accent.WithAlpha(selectionAlpha));
    }

    // Counted from the last Show, so the caret is lit for the first 0.53 seconds after a change.
    const bool lit = Wrap(float(Clock::RealTime() - blinkStart), blinkPeriod) < blinkPeriod / 2;
    if (!lit || (marks.first != marks.end && !marks.composing)) return;
    const Rect caret = FromLabel(CaretBox(marks.caret));
    mesh.AddRect({caret.min - Vec2(stroke / 2, 0), caret.max + Vec2(stroke / 2, 0)}, accent);
}

} // namespace Engine
