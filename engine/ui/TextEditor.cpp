/*
 * Keeps a text with an anchor and a caret, which are equal when nothing is selected. Previous and
 * Next only work out a place, and MoveTo puts the caret there. Characters may span several code
 * points, so places are found by walking from the start of the text.
 */
#include "engine/ui/TextEditor.h"

#include "engine/text/Unicode.h"

namespace Engine {
namespace {

enum class Kind { Space, Word, Other };

Kind KindOf(char32_t code) {
    if (Unicode::IsSpace(code)) return Kind::Space;
    return Unicode::IsLetter(code) || (code >= '0' && code <= '9') || code == '_' ? Kind::Word : Kind::Other;
}

/// The end of the run of characters that are of one kind with the one at `start`.
std::size_t RunEnd(std::u32string_view text, std::size_t start) {
    std::size_t end = start;
    while (end < text.size() && KindOf(text[end]) == KindOf(text[start])) end = Unicode::CharacterEnd(text, end);
    return end;
}

} // namespace

void TextEditor::SetText(std::u32string newText) {
    text = std::move(newText);
    anchor = caret = text.size();
}

std::u32string_view TextEditor::Selected() const {
    return std::u32string_view(text).substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

void TextEditor::MoveTo(std::size_t place, bool extend) {
    // Counting and walking back rounds up to a whole character: if one fills places 0 and 1, place
    // 1 becomes 2. A place past the end becomes the end.
    caret = PlaceAfter(CharactersBefore(place));
    if (!extend) anchor = caret;
}

void TextEditor::SelectAll() {
    anchor = 0;
    caret = text.size();
}

void TextEditor::SelectWordAt(std::size_t place) {
    anchor = 0;
    // In "ab cd", place 3 passes the runs ending at 2 and 3 and selects 3 to 5. A place at the end
    // selects the last run.
    for (caret = RunEnd(text, 0); caret <= place && caret < text.size(); caret = RunEnd(text, caret)) anchor = caret;
}

std::size_t TextEditor::Previous(Step step) const {
    // At the start this asks for -1 characters, which PlaceAfter answers with 0.
    if (step == Step::Character) return PlaceAfter(CharactersBefore(caret) - 1);
    std::size_t wordStart = 0;
    for (std::size_t at = 0; at < caret; at = RunEnd(text, at))
        if (KindOf(text[at]) != Kind::Space) wordStart = at;
    return wordStart;
}

std::size_t TextEditor::Next(Step step) const {
    if (step == Step::Character) return Unicode::CharacterEnd(text, caret);
    const bool atSpace = caret < text.size() && KindOf(text[caret]) == Kind::Space;
    // From place 2 in "ab cd" this skips the space and stops at 5.
    return RunEnd(text, atSpace ? RunEnd(text, caret) : caret);
}

void TextEditor::Replace(std::u32string_view inserted) {
    const std::size_t start = SelectionStart();
    text.replace(start, SelectionEnd() - start, inserted);
    // Inserted code points may join a neighbour into one character, so MoveTo rounds the caret.
    MoveTo(start + inserted.size());
}

int TextEditor::CharactersBefore(std::size_t place) const {
    int count = 0;
    for (std::size_t at = 0; at < place && at < text.size(); at = Unicode::CharacterEnd(text, at)) ++count;
    return count;
}

std::size_t TextEditor::PlaceAfter(int characters) const {
    std::size_t place = 0;
    for (; characters > 0 && place < text.size(); --characters) place = Unicode::CharacterEnd(text, place);
    return place;
}

} // namespace Engine
