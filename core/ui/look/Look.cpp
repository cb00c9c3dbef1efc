/*
 * Builds the looks of three themes and keeps nodes painted in the one that is current. Look::Of
 * makes the looks on first use, and ShapeOf, both StyleOf and EngineTheme derive further styles
 * from a look's base colours and shapes. Themed runs a restyler once and stores it in the Skin of
 * its node, which runs it again when the theme changes. ThemeController holds the current theme,
 * and both Skin and Look::Current ask it. Styles are handed out by value, so a node painted
 * without Themed keeps its old colours.
 */
#include "core/ui/look/Look.h"

#include "core/ui/ThemeController.h"

namespace Platform::Core {
namespace {

constexpr Color White(float alpha) { return Color::White.WithAlpha(alpha); }
constexpr Color Black(float alpha) { return Color::Black.WithAlpha(alpha); }
constexpr Gradient Down(Color top, Color bottom) { return Gradient::Vertical(top, bottom); }

constexpr Gradient brass = Down(Rgb(0xffeaa6), Rgb(0xb9781a));

// Font and size are set here over whatever `text` carries, so callers pass only what differs, such
// as colour and shadow.
ButtonStyle Capsule(Gradient fill, float borderWidth, Gradient border, Shadow shadow, TextStyle text) {
    text.font = Font::Bold;
    text.size = 38;
    return {{.radius = Shape::round, .fill = fill, .borderWidth = borderWidth, .border = border, .shadow = shadow},
            text};
}

/// Night violet, lit by magenta tubes.
Look Neon() {
    // Designated initialisers must follow the order in which Look declares its fields. One that is
    // left out silently takes its default, which is how `gold`, `good` and `bad` stay the same in
    // every theme.
    return {.type = ThemeType::Neon,
            .accent = Rgb(0xe879f9),
            .accentAlt = Rgb(0x4fdcf5),
            .text = Rgb(0xf8f3ff),
            .muted = Rgb(0xbcabe0),
            .line = Rgb(0xb78cff, 0.36f),
            .deep = Rgb(0x08031a),
            .accentFill = Down(Rgb(0xf7a6ff), Rgb(0xbe55f2)),
            .panel = {.radius = 48,
                      .fill = Down(Rgb(0x2f1262), Rgb(0x130831)),
                      .borderWidth = 4,
                      .border = Down(Rgb(0xf9c4ff), Rgb(0x9b55f0)),
                      .shadow = {Rgb(0xc026d3, 0.6f), 56}},
            .card = {.radius = 30,
                     .fill = Down(Rgb(0x54279c, 0.42f), Rgb(0x30146a, 0.42f)),
                     .borderWidth = 2,
                     .border = Down(Rgb(0xc9a2ff, 0.45f), Rgb(0x8b5cf6, 0.22f))},
            .marquee = {.radius = 36,
                        .fill = Down(Rgb(0x440a70), Rgb(0x24054c)),
                        .borderWidth = 4,
                        .border = Rgb(0xf5b8ff),
                        .shadow = {Rgb(0xd61fe8, 0.75f), 32}},
            .title = {.font = Font::Display,
                      .gradient = TextGradient{Rgb(0xffffff), Rgb(0xf7b5ff)},
                      .outline = {0.07f, Rgb(0x2a0752)},
                      .shadow = {Rgb(0xe030f0, 0.65f), {0, 0}, 0.16f},
                      .letterSpacing = 0.02f,
                      .upperCase = true},
            .primary = Capsule(Down(Rgb(0xe570fa), Rgb(0x8422d6)), 3, Down(Rgb(0xfde0ff), Rgb(0xc273fa)),
                               {Rgb(0xd030f0, 0.5f), 26}, {.shadow = {Rgb(0x3b0764, 0.7f)}}),
            .secondary =
                Capsule(Down(Rgb(0x45386a, 0.85f), Rgb(0x1b1236, 0.85f)), 3, Down(White(0.5f), White(0.22f)), {}, {})};
}

/// Red velvet and polished brass.
Look Legacy() {
    Look look{.type = ThemeType::Legacy,
              .accent = Rgb(0xffcf5c),
              .accentAlt = Rgb(0xff9a62),
              .text = Rgb(0xfff5e2),
              .muted = Rgb(0xe2b9a0),
              .line = Rgb(0xf0bd5a, 0.42f),
              .deep = Rgb(0x170204),
              .accentFill = Down(Rgb(0xffeb9e), Rgb(0xe8a020)),
              .panel = {.radius = 28,
                        .fill = Down(Rgb(0x6d0e1a), Rgb(0x2c040a)),
                        .borderWidth = 9,
                        .border = brass,
                        .shadow = {Black(0.75f), 60, {0, -16}}},
              .card = {.radius = 18,
                       .fill = Down(Rgb(0x2b0308, 0.55f), Rgb(0x1d0205, 0.55f)),
                       .borderWidth = 2,
                       .border = Down(Rgb(0xf5cb70, 0.65f), Rgb(0xb9781a, 0.4f))},
              .marquee = {.radius = 24,
                          .fill = Down(Rgb(0x9c1424), Rgb(0x45050d)),
                          .borderWidth = 7,
                          .border = brass,
                          .shadow = {Rgb(0xffa928, 0.45f), 28}},
              .title = {.font = Font::Display,
                        .gradient = GoldGradient,
                        .outline = {0.08f, Rgb(0x330406)},
                        .shadow = {Black(0.6f)},
                        .letterSpacing = 0.02f},
              .primary = Capsule(Down(Rgb(0xffe68f), Rgb(0xdc8c12)), 4, Down(Rgb(0xfff9de), Rgb(0x9c5f0c)),
                                 {Black(0.55f), 16, {0, -6}}, {.color = Rgb(0x45130a)}),
              .secondary = Capsule(Down(Rgb(0x92162a), Rgb(0x470610)), 4, brass, {Black(0.45f), 12, {0, -5}},
                                   {.color = Rgb(0xffeab8)})};
    // Capsule has made both buttons round. Legacy's corners are squarer, and the Pill and Accent
    // surfaces take their radius from the primary button, so they change along with it.
    look.primary.shape.radius = 22;
    look.secondary.shape.radius = 22;
    return look;
}

/// Frosted panes with light on their edges.
Look Glassy() {
    const Gradient edge = Gradient::Linear(White(0.95f), Rgb(0xbfe6ff, 0.3f), -65);
    return {.type = ThemeType::Glassy,
            .accent = Rgb(0x9be7ff),
            .accentAlt = Rgb(0x9ff5d8),
            .text = Color::White,
            .muted = Rgb(0xc3dcf2),
            .line = White(0.34f),
            .deep = Rgb(0x07182e),
            .accentFill = Down(Rgb(0xeafaff), Rgb(0x74cdf7)),
            .panel = {.radius = 60,
                      .fill = Gradient::Linear(Rgb(0x4474a8, 0.985f), Rgb(0x1b3563, 0.985f), -65),
                      .borderWidth = 3,
                      .border = edge,
                      .shadow = {Rgb(0x8fd8ff, 0.3f), 64}},
            .card = {.radius = 36,
                     .fill = Gradient::Linear(White(0.17f), White(0.06f), -65),
                     .borderWidth = 2,
                     .border = Gradient::Linear(White(0.6f), White(0.14f), -65)},
            .marquee = {.radius = 44,
                        .fill = Down(Rgb(0x4f8cc4, 0.92f), Rgb(0x1c4478, 0.92f)),
                        .borderWidth = 3,
                        .border = edge,
                        .shadow = {Rgb(0xa5e4ff, 0.5f), 30}},
            .title = {.font = Font::Bold,
                      .gradient = TextGradient{Color::White, Rgb(0xcdefff)},
                      .shadow = {Rgb(0x082244, 0.5f), {0, -0.04f}, 0.1f}},
            .primary = Capsule(Down(Rgb(0xf2fcff), Rgb(0x7fd3f9)), 3, Color::White, {Rgb(0x9be7ff, 0.45f), 26},
                               {.color = Rgb(0x0b2d52)}),
            .secondary = Capsule(Down(White(0.26f), White(0.08f)), 2.5f, Down(White(0.85f), White(0.3f)), {}, {})};
}

/// Follows the theme only while its node is active, and catches up when it is shown again.
class Skin : public Component {
public:
    // A clone can share the restylers because each is handed the node to paint. One that captured
    // a node would go on painting the original.
    static constexpr bool copyable = true;

    // Run in order of registration, so the later of two that set the same property wins. A
    // restyler must not call Themed on its own node: that would grow this vector while Follow
    // loops over it.
    std::vector<std::function<void(Node&, const Look&)>> restylers;

    void Follow(ThemeType theme) {
        // Stores the new theme and compares the previous one in one step. An empty `applied`
        // equals no theme, so the first call goes on, while a repeated theme returns here without
        // repainting.
        if (std::exchange(applied, theme) == theme) return;
        for (const auto& restyle : restylers) restyle(GetNode(), Look::Of(theme));
    }

private:
    void OnEnable() override {
        // Changes made while the node was disabled were not heard, so the skin compares itself
        // with the current theme first. `applied` outlasts the disabling: if the theme went from
        // Neon to Legacy and back meanwhile, nothing is repainted.
        Follow(ThemeController::CurrentTheme());
        subscription = ThemeController::OnThemeChanged().Add(this, &Skin::Follow);
    }
    void OnDisable() override { ThemeController::OnThemeChanged().Remove(subscription); }

    // The theme that the restylers last ran for, empty until the first Follow.
    std::optional<ThemeType> applied;
    Subscription subscription = Subscription::None;
};

} // namespace

const Look& Look::Of(ThemeType theme) {
    // Built on the first call and kept to the end of the program, so the references handed out
    // stay valid. The enum's number is the index and is not checked: the order here must match
    // ThemeType, and a new theme needs an entry.
    static const std::array looks{Legacy(), Neon(), Glassy()};
    return looks[std::size_t(theme)];
}

// The reference stays with the theme it was fetched for, so fetch it again after a change instead
// of keeping it.
const Look& Look::Current() { return Of(ThemeController::CurrentTheme()); }

Shape Look::ShapeOf(Surface surface) const {
    const bool frosted = type == ThemeType::Glassy;
    // Shared by Row, Highlight and Well, so a row that is switched to Highlight keeps its corners:
    // 21 in Neon, 12.6 in Legacy and 25.2 in Glassy.
    const float radius = card.radius * 0.7f;
    switch (surface) {
    case Surface::Panel: return panel;
    case Surface::Card: return card;
    case Surface::Marquee: return marquee;
    case Surface::Row:
        // WithAlpha replaces the alpha instead of scaling it, so this border has 0.16 in each
        // theme, whereas Well takes `line` with the alpha of the theme.
        return {.radius = radius,
                .fill = Lighter(accent, 0.6f).WithAlpha(frosted ? 0.12f : 0.075f),
                .borderWidth = 1.5f,
                .border = line.WithAlpha(0.16f)};
    case Surface::Highlight:
        return {.radius = radius,
                .fill = Gradient::Horizontal(accent.WithAlpha(0.32f), accent.WithAlpha(0.12f)),
                .borderWidth = 3,
                .border = accent};
    case Surface::Well:
        return {.radius = radius, .fill = deep.WithAlpha(frosted ? 0.32f : 0.5f), .borderWidth = 2, .border = line};
    case Surface::Bar:
        return {.fill = frosted ? Down(Rgb(0xcfeaff, 0.22f), Rgb(0xcfeaff, 0.1f))
                                : Down(deep.WithAlpha(0.9f), deep.WithAlpha(0.65f))};
    case Surface::Pill:
        // Tabs sets an Accent inside a Pill. The 6 added here give the outer shape the wider
        // corner, as in Legacy with 28 around 22.
        return {.radius = primary.shape.radius + 6,
                .fill = deep.WithAlpha(frosted ? 0.5f : 0.75f),
                .borderWidth = 2.5f,
                .border = line.WithAlpha(0.55f)};
    case Surface::Accent:
        return {.radius = primary.shape.radius, .fill = accentFill, .shadow = {accent.WithAlpha(0.35f), 14}};
    }
    // Reached only by a value outside the enum, since each enumerator returns above. With no
    // default label, compilers can warn when a new one has no case.
    return card;
}

TextStyle Look::StyleOf(TextRole role) const {
    // Title and Heading are the theme's `title` with a size put in. The looks leave that size
    // unset, so ask for a role instead of using `title` directly. The other roles start from an
    // empty style and inherit none of its outline, shadow or capitals.
    TextStyle style = title;
    switch (role) {
    case TextRole::Title: style.size = type == ThemeType::Glassy ? 66 : 72; return style;
    case TextRole::Heading: style.size = type == ThemeType::Glassy ? 42 : 46; return style;
    case TextRole::Body: return {.size = 34, .color = text};
    case TextRole::Strong: return {.font = Font::Bold, .size = 34, .color = text};
    case TextRole::Muted: return {.size = 30, .color = muted};
    case TextRole::Caption:
        return {
            .font = Font::Bold, .size = 26, .color = Lighter(accent, 0.35f), .letterSpacing = 0.12f, .upperCase = true};
    case TextRole::Value: return {.font = Font::Bold, .size = 52, .color = text};
    case TextRole::Amount:
        return {.font = Font::Display,
                .size = 64,
                .gradient = GoldGradient,
                .outline = {0.07f, deep},
                .shadow = {Black(0.4f)}};
    case TextRole::Error: return {.font = Font::Bold, .size = 30, .color = bad};
    }
    return style;
}

ButtonStyle Look::StyleOf(ButtonRole role) const {
    if (role == ButtonRole::Primary) return primary;
    // Danger and Icon are variations of the secondary button and keep what is not replaced below.
    // Danger thus has the brass rim in Legacy and the white one in Glassy, and Icon needs its
    // radius set because Legacy's is 22.
    ButtonStyle style = secondary;
    if (role == ButtonRole::Icon) style.shape.radius = Shape::round;
    if (role == ButtonRole::Danger) {
        style.shape.fill = Down(Rgb(0xf8606c), Rgb(0xb3162f));
        if (type == ThemeType::Neon) style.shape.border = Down(Rgb(0xffd0d4), Rgb(0xf4586b));
        style.text.color = Color::White;
    }
    return style;
}

Theme Look::EngineTheme() const {
    Theme theme(accent, deep);
    // FollowAccent in the controls reads this same gradient, so a change here reaches switches,
    // sliders and progress bars too.
    theme.accent = type == ThemeType::Neon ? primary.shape.fill : Down(accentFill.to, Darker(accentFill.to, 0.25f));
    theme.backdrop = deep.WithAlpha(0.8f);
    // The names shift by one level: the engine's panel is our Card, and its menu is our Panel with
    // smaller corners and a thinner rim. In Legacy the menu goes from a radius of 28 and a border
    // of 9 to 12.6 and 3, so these two lines must come after the copy.
    theme.panel = card;
    theme.menu = panel;
    theme.menu.radius = card.radius * 0.7f;
    theme.menu.borderWidth = 3;
    theme.text = StyleOf(TextRole::Body);
    theme.title = StyleOf(TextRole::Title);
    theme.caption = StyleOf(TextRole::Caption);
    theme.value = StyleOf(TextRole::Value);
    theme.button = primary;
    theme.roundButton = StyleOf(ButtonRole::Icon);
    theme.field = {ShapeOf(Surface::Well), {.size = 34, .align = Align::Left}};
    return theme;
}

void Themed(Node& node, std::function<void(Node&, const Look&)> restyle) {
    const Look& look = Look::Current();
    Skin& skin = node.GetOrAdd<Skin>();
    // Brings restylers that are already on the node up to date and marks the theme as applied. The
    // new one is stored only after its own first run, so it runs once here and not again when the
    // node is next enabled under the same theme.
    skin.Follow(look.type);
    restyle(node, look);
    skin.restylers.push_back(std::move(restyle));
}

void Tint(Graphic& graphic, Color Look::* color, float alpha) {
    // The graphic is looked up on the node that is passed in, so a clone tints its own. `alpha`
    // scales the colour's own alpha: Neon's `line` at 0.36 with an `alpha` of 0.5 gives 0.18. A
    // colour set by hand is overwritten at the next change of theme.
    Themed(graphic.GetNode(), [color, alpha](Node& node, const Look& look) {
        node.Require<Graphic>().SetColor((look.*color).WithAlpha((look.*color).a * alpha));
    });
}

} // namespace Platform::Core
