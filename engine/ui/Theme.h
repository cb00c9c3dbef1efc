#pragma once

#include "engine/render/Shape.h"
#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

namespace Engine {

struct ButtonStyle {
    Shape shape = {};
    /// Its colour is the icon's too.
    TextStyle text = {.font = Font::Bold};

    /// Glossy, with a light rim, in any colour.
    static ButtonStyle Solid(Color color);
    /// The one main button of a screen: glossy, in a gold ring, glowing.
    static ButtonStyle Main(Color color = Rgb(0x22b455));
    /// Dark glass with a thin rim, for everything of second rank.
    static ButtonStyle Glass();
    /// The text or icon alone.
    static ButtonStyle Plain();
};

/// What the builders use wherever their options are silent. To restyle a screen, before building it:
///
///     Theme theme(Rgb(0xf59e0b), Rgb(0x3a0d08));
///     theme.caption.color = Rgb(0xffe9a8);
///     SetTheme(canvas, theme);
struct Theme {
    /// Derives every style from a bright accent and a dark surface.
    explicit Theme(Color accentColor = Rgb(0xb24bf3), Color surface = Rgb(0x221046));

    /// Of whatever is on or filled: a switch, a slider, a progress bar.
    Gradient accent;
    Color backdrop;
    Shape panel;
    /// A dropdown's open list.
    Shape menu;
    /// The groove of a switch, slider or progress bar, and the knob in it.
    Shape track;
    Shape knob;

    TextStyle text;
    TextStyle title;
    /// A readout's small caption and large number.
    TextStyle caption;
    TextStyle value;

    ButtonStyle button;
    ButtonStyle roundButton;
    /// A text field, a dropdown, a checkbox's box.
    ButtonStyle field;
};

/// Holds for what is built under `node` from now on.
void SetTheme(Node& node, const Theme& theme);
/// The nearest theme at or above the node, else the default one.
const Theme& ThemeOf(const Node& node);

/// Mixed toward white, and toward black.
constexpr Color Lighter(Color color, float amount) { return Lerp(color, Color::White.WithAlpha(color.a), amount); }
constexpr Color Darker(Color color, float amount) { return Lerp(color, Color::Black.WithAlpha(color.a), amount); }

} // namespace Engine
