/*
 * Derives a full set of styles from two colours and finds the theme that applies to a node. The
 * Theme constructor mixes accent and surface through Lighter and Darker and takes its buttons from
 * the ButtonStyle functions. SetTheme stores a copy on a node, and ThemeOf searches upward for the
 * nearest one, so a theme covers a whole branch until a deeper node sets its own.
 */
#include "engine/ui/Theme.h"

namespace Engine {
namespace {

struct ThemeHolder : Component {
    static constexpr bool copyable = true;
    Theme theme;
};

constexpr Color White(float alpha) { return Color::White.WithAlpha(alpha); }
constexpr Color Black(float alpha) { return Color::Black.WithAlpha(alpha); }

/// The same hue, nearly as bright as it gets.
Color Brightest(Color color) {
    // Scales the largest channel to 0.92, so (0.2, 0.46, 0.1) becomes (0.4, 0.92, 0.2). The floor
    // of 0.01 avoids a division by zero, and black stays black.
    return (color * (0.92f / std::max({color.r, color.g, color.b, 0.01f}))).WithAlpha(color.a);
}

} // namespace

ButtonStyle ButtonStyle::Solid(Color color) {
    return {.shape = {.radius = Shape::round,
                      .fill = Gradient::Vertical(Lighter(color, 0.22f), Darker(color, 0.3f)),
                      .borderWidth = 2.5f,
                      .border = Gradient::Vertical(Lighter(color, 0.7f), Lighter(color, 0.05f)),
                      .shadow = {Black(0.45f), 14, {0, -5}}},
            .text = {.font = Font::Bold, .size = 32, .shadow = {Darker(color, 0.7f).WithAlpha(0.6f)}}};
}

ButtonStyle ButtonStyle::Main(Color color) {
    // Brightest comes before Lighter, so even a dark colour gets a vivid start to its gradient.
    // The ring keeps its gold whatever the colour, while the shadow takes the colour itself.
    return {.shape = {.radius = Shape::round,
                      .fill = Gradient::Vertical(Lighter(Brightest(color), 0.2f), Darker(color, 0.4f)),
                      .borderWidth = 8,
                      .border = Gradient::Vertical(Rgb(0xfff3b0), Rgb(0xe08a12)),
                      .shadow = {color.WithAlpha(0.6f), 28}},
            .text = {.font = Font::Display, .size = 46, .outline = {0.07f, Darker(color, 0.7f)}}};
}

ButtonStyle ButtonStyle::Glass() {
    return {.shape = {.radius = Shape::round,
                      .fill = Gradient::Vertical(Rgb(0x4a4654, 0.8f), Rgb(0x16131d, 0.8f)),
                      .borderWidth = 2,
                      .border = Gradient::Vertical(White(0.45f), White(0.22f))},
            .text = {.font = Font::Bold, .size = 32}};
}

ButtonStyle ButtonStyle::Plain() { return {.shape = {.fill = Color::Clear}, .text = {.font = Font::Bold, .size = 32}}; }

Theme::Theme(Color accentColor, Color surface)
    : accent(Gradient::Vertical(Lighter(accentColor, 0.25f), Darker(accentColor, 0.15f))),
      backdrop(Darker(surface, 0.85f).WithAlpha(0.75f)), button(ButtonStyle::Solid(accentColor)),
      roundButton(ButtonStyle::Glass()) {
    const Color rim = Lighter(accentColor, 0.45f);
    panel = {.radius = 32,
             .fill = Gradient::Vertical(Lerp(surface, accentColor, 0.12f), Darker(surface, 0.4f)),
             .borderWidth = 2.5f,
             .border = Gradient::Vertical(rim.WithAlpha(0.75f), rim.WithAlpha(0.3f)),
             .shadow = {Black(0.5f), 36, {0, -10}}};
    // A copy made once: changing the panel of a finished theme leaves its menu as it was.
    menu = panel;
    menu.radius = 20;
    track = {.radius = Shape::round, .fill = White(0.16f)};
    knob = {.radius = Shape::round,
            .fill = Gradient::Vertical(Color::White, Lighter(surface, 0.8f)),
            .shadow = {Black(0.5f), 8, {0, -2}}};

    title = {.font = Font::Display,
             .size = 64,
             .gradient = GoldGradient,
             .outline = {0.09f, Darker(surface, 0.6f)},
             .shadow = {Black(0.5f)}};
    caption = {.font = Font::Bold, .size = 20, .color = Rgb(0xfcd27a), .letterSpacing = 0.16f};
    value = {.font = Font::Bold, .size = 44};

    // Giving text its own initializer replaces the bold default of ButtonStyle, so a field uses
    // the font that TextStyle starts with.
    field = {.shape = {.radius = 16, .fill = Black(0.38f), .borderWidth = 2, .border = rim.WithAlpha(0.45f)},
             .text = {.size = 30, .align = Align::Left}};
}

// A second call on the same node replaces its theme. Later changes to the caller's object have no
// effect.
void SetTheme(Node& node, const Theme& theme) { node.GetOrAdd<ThemeHolder>().theme = theme; }

const Theme& ThemeOf(const Node& node) {
    // Built on first use and shared by all nodes without a theme above them.
    static const Theme standard;
    const ThemeHolder* holder = node.GetInParent<ThemeHolder>();
    return holder ? holder->theme : standard;
}

} // namespace Engine
