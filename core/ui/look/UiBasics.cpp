// Surfaces, texts and states.

#include "core/ui/look/Ui.h"
#include "core/ui/theme/ThemeAmbientFx.h"
#include "core/ui/widgets/LoadingSpinner.h"

namespace Platform::Core::Ui {
namespace {

// Remembers the surface on the node itself, so the restyler needs no capture and SetSurface can
// change what later themes will paint.
struct BoxSurface : Component {
    static constexpr bool copyable = true;
    Surface surface = Surface::Card;
};

/// Takes over what differs between two styles, but leaves whatever the caller has changed since the first.
void Repaint(Label& label, const TextStyle& before, const TextStyle& after) {
    TextStyle style = label.GetStyle();
    // A field follows the theme only while it still equals the old style. Muted text is 30, so a
    // label set to 36 stays at 36. A caller's value that happens to equal the old one counts as
    // unchanged and follows.
    const auto follow = [&](auto TextStyle::* field) {
        if (style.*field == before.*field) style.*field = after.*field;
    };
    // Compared without the label's alpha, so a label faded to 0.5 still takes the new colour and
    // stays at 0.5. This needs the role's own colour to be opaque, or it would never match.
    if (style.color.WithAlpha(1) == before.color) style.color = after.color.WithAlpha(style.color.a);
    follow(&TextStyle::font);
    follow(&TextStyle::size);
    follow(&TextStyle::gradient);
    follow(&TextStyle::outline);
    follow(&TextStyle::shadow);
    follow(&TextStyle::letterSpacing);
    follow(&TextStyle::upperCase);
    label.SetStyle(style);
}

} // namespace

Node& Box(Node& parent, std::string name, Surface surface, const Place& place) {
    Node& node = Group(parent, std::move(name), place);
    node.Add<Image>();
    // The image and the surface must be in place before Themed, which runs the restyler at once
    // and requires both.
    node.Add<BoxSurface>().surface = surface;
    Themed(node, [](Node& box, const Look& look) {
        box.Require<Image>().shape = look.ShapeOf(box.Require<BoxSurface>().surface);
    });
    return node;
}

void SetSurface(Node& box, Surface surface) {
    // For nodes made by Box. It stores the surface for later themes and paints it now, without
    // adding another restyler.
    box.Require<BoxSurface>().surface = surface;
    box.Require<Image>().shape = Look::Current().ShapeOf(surface);
}

Node& Card(Node& parent, std::string name, const Place& place) {
    return Box(parent, std::move(name), Surface::Card, place);
}

Node& ListRow(Node& parent, std::string name, float height, Surface surface) {
    return Box(parent, std::move(name), surface, {.anchor = Anchor::Across, .size = {0, height}});
}

Node& Divider(Node& parent, const Place& place) {
    Node& node = Group(parent, "Divider", place);
    Tint(node.Add<Image>(), &Look::line);
    return node;
}

Image& ScreenBackdrop(Node& parent, std::string name) {
    Node& node = Group(parent, std::move(name));
    Image& image = node.Add<Image>(Sprite(), Fit::Cover);
    image.raycastTarget = true;
    // The image is created with an empty sprite and gets its picture from the first run of this
    // restyler. Each theme needs a picture under the name that ThemeName gives it.
    Themed(node, [](Node& backdrop, const Look& look) {
        backdrop.Require<Image>().SetSprite(fmt::format("look/backdrop/{}", ThemeName(look.type)));
    });
    node.Add<ThemeAmbientFx>();
    return image;
}

Label& Write(Node& parent, std::string name, TextRole role, const TextOptions& options) {
    TextOptions styled = options;
    // The role's style replaces any style in the options. Single values that the caller wants
    // different must come by the other options or be set on the label later.
    styled.style = Look::Current().StyleOf(role);
    Label& label = Text(parent, std::move(name), styled);
    // `shown` is the role's style as last applied, not the label's actual one, so Repaint can tell
    // the caller's changes apart. It moves on with each run, hence `mutable`. On the first run
    // both styles are equal and nothing changes.
    Themed(label.GetNode(), [role, shown = *styled.style](Node& node, const Look& look) mutable {
        const TextStyle next = look.StyleOf(role);
        Repaint(node.Require<Label>(), std::exchange(shown, next), next);
    });
    return label;
}

Label& Heading(Node& parent, std::string name, const TextOptions& options) {
    return Write(parent, std::move(name), TextRole::Heading, options);
}

Label& Body(Node& parent, std::string name, const TextOptions& options) {
    return Write(parent, std::move(name), TextRole::Body, options);
}

Label& Strong(Node& parent, std::string name, const TextOptions& options) {
    return Write(parent, std::move(name), TextRole::Strong, options);
}

Label& Muted(Node& parent, std::string name, const TextOptions& options) {
    return Write(parent, std::move(name), TextRole::Muted, options);
}

Label& Caption(Node& parent, std::string name, const TextOptions& options) {
    return Write(parent, std::move(name), TextRole::Caption, options);
}

Label& Value(Node& parent, std::string name, const TextOptions& options) {
    return Write(parent, std::move(name), TextRole::Value, options);
}

Label& Amount(Node& parent, std::string name, const TextOptions& options) {
    return Write(parent, std::move(name), TextRole::Amount, options);
}

Label& Stat(Node& parent, std::string name, std::string caption, const Place& place, TextRole role) {
    Node& card = Card(parent, std::move(name), PlaceOr(place, {400, 160}));
    // The offsets 38 and -20 are 58 apart, while half of 36 and half of 78 make 57, so the two
    // lines just clear each other.
    Caption(card, "Caption", {.anchor = Anchor::Across, .at = {0, 38}, .size = {-40, 36}, .text = std::move(caption)});
    return Write(card, "Value", role, {.anchor = Anchor::Across, .at = {0, -20}, .size = {-40, 78}});
}

Node& EmptyState(Node& parent, std::string name, std::string message, std::string icon) {
    // Captures by reference, so it is good only while Build below is running. The restylers that
    // it registers outlive it and hold their own copies.
    const auto build = [&](Node& node) {
        node.SetPlace({.anchor = Anchor::Across, .size = {-80, 300}});
        Node& disc =
            Panel(node, "Disc", {.at = {0, 60}, .size = {160, 160}, .fill = Color::White, .radius = Shape::round});
        Tint(disc.Require<Image>(), &Look::accent, 0.14f);
        Tint(Icon(disc, "Icon", {.size = {84, 84}, .icon = icon}), &Look::accent);
        // The size of 36 differs from the 30 of the Muted role, so Repaint leaves it alone when
        // the theme changes.
        Muted(node, "Message",
              {.anchor = Anchor::BottomEdge,
               .size = {0, 100},
               .text = message,
               .fontSize = 36,
               .verticalAlign = VerticalAlign::Top,
               .wrap = true});
    };
    return parent.Build(std::move(name), build, false);
}

Node& Spinner(Node& parent, std::string name, const Place& place) {
    const auto build = [&](Node& node) {
        node.SetPlace(place);
        // One picture serves all themes, as only its tint changes. A spinner that is switched off
        // during a change catches up when it is enabled.
        Tint(node.Add<Image>("look/spinner", Fit::Contain), &Look::accent);
        node.Add<LoadingSpinner>();
    };
    return parent.Build(std::move(name), build, false);
}

} // namespace Platform::Core::Ui
