#pragma once

#include "kit/Kit.h"

namespace Kit {

/// Writes a number for a label that has a glyph sheet: each of `characters` becomes the `<sprite=N>` of its place
/// there, and anything else stays text. "1.5" gives "<sprite=1><sprite=10><sprite=5>".
std::string ToSpriteText(std::string_view text, std::string_view characters = "0123456789.,+");

/// A label that shows numbers in the pictures of one of the bundle's glyph sheets.
class SpriteDigits {
public:
    SpriteDigits() = default;
    SpriteDigits(Label& label, std::string_view sheetName);

    void SetText(std::string_view text) const { label->SetText(ToSpriteText(text, characters)); }
    Label& GetLabel() const { return *label; }

private:
    Ref<Label> label;
    std::string characters;
};

} // namespace Kit
