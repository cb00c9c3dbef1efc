#pragma once

#include "core/ui/theme/ThemeType.h"
#include "engine/Engine.h"

namespace Platform::Core {
using namespace Engine;

enum class Surface {
    /// A window of its own, with a lit rim.
    Panel,
    /// A group of things on a panel or a backdrop.
    Card,
    /// A line of a list, and a card or line that stands out: the player's own, the selected, the unread.
    Row,
    Highlight,
    /// Sunk in: behind a list or an input.
    Well,
    /// A square-cornered strip along a screen's edge.
    Bar,
    /// A dark capsule: a balance, a tab bar.
    Pill,
    /// A bright capsule for dark text: a tab's indicator.
    Accent,
    /// A glowing plate for what should draw the eye: a jackpot.
    Marquee,
};

enum class TextRole {
    /// Display type: a screen's name (72), and a section's (46).
    Title,
    Heading,
    /// Running text (34), the same in bold, and of second rank (30).
    Body,
    Strong,
    Muted,
    /// Small spaced capitals (26) over a large number (52).
    Caption,
    Value,
    /// Money in golden display type (64).
    Amount,
    Error,
};

enum class ButtonRole { Primary, Secondary, Danger, Icon };

/// The colours, shapes and type of one theme.
struct Look {
    static const Look& Of(ThemeType theme);
    static const Look& Current();

    Shape ShapeOf(Surface surface) const;
    TextStyle StyleOf(TextRole role) const;
    ButtonStyle StyleOf(ButtonRole role) const;
    /// For the engine's own builders.
    Theme EngineTheme() const;

    ThemeType type;
    /// The theme's light, and a second that goes with it.
    Color accent, accentAlt;
    Color text, muted;
    /// Hairlines, and the darkest tone.
    Color line, deep;
    /// Whatever is filled or switched on.
    Gradient accentFill;
    Shape panel, card, marquee;
    TextStyle title;
    ButtonStyle primary, secondary;
    /// The same in every theme.
    Color gold = Rgb(0xffd45e), good = Rgb(0x4ade80), bad = Rgb(0xff7b84);
};

/// Calls `restyle` now and whenever the theme has changed, for as long as the node lives. It is given the node so
/// that a clone restyles itself: `Themed(dot, [](Node& node, const Look& look) { ... });`.
void Themed(Node& node, std::function<void(Node&, const Look&)> restyle);
/// Keeps a graphic in a colour of the theme: `Tint(icon, &Look::accent)`.
void Tint(Graphic& graphic, Color Look::* color, float alpha = 1);

} // namespace Platform::Core
