#pragma once

#include "engine/base/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// What the tags say about a stretch of text.
struct TextSpan {
    /// The first code point; the span reaches to the next one's.
    std::size_t start = 0;
    float sizeFactor = 1;
    float sizeOffset = 0;
    std::optional<Color> color;
    float alpha = 1;
    bool bold = false;
    bool italic = false;
    bool underlined = false;
    /// Inside `<noparse>`, and so taken to come from outside.
    bool escaped = false;
    /// An index into `StyledText::links`, or -1.
    int link = -1;
    /// Set for a span that is one inline picture. It may lie outside the sheet.
    std::optional<int> sprite;
    bool tintsSprite = false;

    float Size(float labelSize) const;
};

/// Text with its tags read and taken out. Reading into it again keeps its memory.
struct StyledText {
    static constexpr char32_t spriteCode = 0xfffc;

    void ReadLiteral(std::string_view text);
    /// `spriteNames` has one letter for each picture of the sheet, for `<sprite name="x">`.
    void ReadMarkup(std::string_view text, std::string_view spriteNames = {});

    std::u32string codes;
    /// Never empty once read, and only the last can be without code points.
    std::vector<TextSpan> spans;
    std::vector<std::string> links;
};

} // namespace Engine
