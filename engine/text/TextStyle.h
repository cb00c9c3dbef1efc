#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <optional>

namespace Engine {

enum class Font { Body, Bold, Display };

/// `Justified` widens the spaces of wrapped lines to fill the box; `Flush` does so for every line.
enum class Align { Left, Center, Right, Justified, Flush };
/// `Middle` centres the capitals, so that a caption sits well in a button.
enum class VerticalAlign { Top, Middle, Bottom };

/// Tints each letter from corner to corner, between its baseline and the top of the capitals.
struct TextGradient {
    constexpr TextGradient(Color top, Color bottom) : TextGradient(top, top, bottom, bottom) {}
    constexpr TextGradient(Color topLeft, Color topRight, Color bottomLeft, Color bottomRight)
        : topLeft(topLeft), topRight(topRight), bottomLeft(bottomLeft), bottomRight(bottomRight) {}
    bool operator==(const TextGradient&) const = default;

    Color topLeft, topRight, bottomLeft, bottomRight;
};

inline constexpr TextGradient GoldGradient{Rgb(0xfff3b0), Rgb(0xf5a81c)};

struct TextOutline {
    /// In ems, outside the letter: 0.04 is fine, 0.1 is thick, and 0.2 the most.
    float width = 0;
    Color color = Color::Black;
    bool operator==(const TextOutline&) const = default;
};

/// With no offset and a bright colour, a glow.
struct TextShadow {
    Color color = Color::Clear;
    /// Both in ems.
    Vec2 offset{0, -0.06f};
    float softness = 0.06f;
    bool operator==(const TextShadow&) const = default;
};

/// How a label looks: `{.font = Font::Display, .size = 72, .gradient = GoldGradient, .outline = {0.1f}}`.
/// Lengths other than the sizes are in ems (fractions of the font size), so that they follow it.
struct TextStyle {
    Font font = Font::Body;
    float size = 32;
    /// Multiplies the gradient. Its alpha fades the outline and the shadow too.
    Color color = Color::White;
    std::optional<TextGradient> gradient = {};
    TextOutline outline = {};
    TextShadow shadow = {};
    float letterSpacing = 0;
    /// Added to the usual 1.2 from one baseline to the next.
    float lineSpacing = 0;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    /// Shrinks the text until it fits its box. A box with no width or no height sets no limit that way.
    bool autoSize = true;
    /// The least that `autoSize` goes down to; 0 is half of `size`, or four fifths with `ellipsis`.
    float minSize = 0;
    /// Cuts what still does not fit, and ends it with "…".
    bool ellipsis = false;
    /// Reads the tags of Markup.h. Pass text from outside through `EscapeMarkup`.
    bool markup = false;
    /// For chat and names: a character that no font has shows as a replacement without being logged as a fault.
    bool outsideText = false;
    /// Draws the letters of ASCII as capitals; the text stays as it was set.
    bool upperCase = false;

    bool operator==(const TextStyle&) const = default;
};

} // namespace Engine
