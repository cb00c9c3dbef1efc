#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The text and selection of an input field. Places count code points, and always lie between whole characters.
class TextEditor {
public:
    enum class Step { Character, Word };

    const std::u32string& Text() const { return text; }
    /// Leaves the caret at the end.
    void SetText(std::u32string newText);

    std::size_t Caret() const { return caret; }
    std::size_t SelectionStart() const { return anchor < caret ? anchor : caret; }
    std::size_t SelectionEnd() const { return anchor < caret ? caret : anchor; }
    bool HasSelection() const { return anchor != caret; }
    std::u32string_view Selected() const;

    /// With `extend`, the other end of the selection stays.
    void MoveTo(std::size_t place, bool extend = false);
    void SelectAll();
    void SelectWordAt(std::size_t place);
    /// The place one step back from the caret, or one on.
    std::size_t Previous(Step step) const;
    std::size_t Next(Step step) const;

    /// Replaces the selection, and leaves the caret after the new text.
    void Replace(std::u32string_view inserted);

    /// Between places and the number of characters before them.
    int CharactersBefore(std::size_t place) const;
    std::size_t PlaceAfter(int characters) const;

private:
    std::u32string text;
    std::size_t anchor = 0;
    std::size_t caret = 0;
};

} // namespace Engine
