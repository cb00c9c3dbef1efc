#pragma once

// Amounts in the pictures of the bundle's glyph sheet "digits": 0 to 9, then the point, the comma and the plus sign.

#include "kit/Kit.h"

namespace Kit::Managed {

/// Every character without a glyph is dropped. A sheet that has no plus sign names another glyph for it.
std::string ToSpriteString(std::string_view text, int plusGlyph = 12);
std::string ToSpriteString(double amount, std::string_view format = "F2");
std::string ToSpriteString(int count);
/// 0 for what does not read as a number.
double FromSpriteString(std::string_view text);

/// A label for such texts, with digits as high as its box allows.
Label& AmountLabel(Node& parent, std::string name, Vec2 at, Vec2 size);

} // namespace Kit::Managed
