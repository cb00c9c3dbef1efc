/*
 * Builds ready-made widgets out of nodes: a builder adds a node under the parent, gives it an
 * image that pointers can hit, adds the control and hands it references to the parts it drives.
 * Looks come from the parent's theme unless the options replace them. Knobs, icons and margins are
 * measured once from the node's size while building, so a later resize moves the stretched parts
 * but leaves those as they were.
 */
#include "engine/ui/BuildControls.h"

#include "engine/ui/BuildLayouts.h"

namespace Engine {
namespace {

constexpr float fieldMargin = 22;

// A style in the options wins over their colour, and the colour over the theme. Font size and
// radius then override whichever was chosen.
ButtonStyle StyleOf(const ButtonOptions& options, const ButtonStyle& themed) {
    ButtonStyle style = options.style.value_or(options.color ? ButtonStyle::Solid(*options.color) : themed);
    style.text.size = options.fontSize.value_or(style.text.size);
    style.shape.radius = options.radius.value_or(style.shape.radius);
    return style;
}

// A sprite replaces the shape altogether: one without a border keeps its aspect, a nine-slice
// stretches over the node. The natural size counts only for sides that the options leave open.
Button& AddButton(Node& parent, std::string name, const ButtonOptions& options, const Shape& shape, Vec2 natural) {
    Node& node = parent.AddChild(std::move(name), PlaceOf(options, natural));
    const Sprite& sprite = options.sprite;
    Image& face = sprite ? node.Add<Image>(sprite, sprite.Border() == SpriteBorder{} ? Fit::Contain : Fit::Stretch)
                         : node.Add<Image>(shape);
    Button& button = node.Add<Button>();
    button.image = face;
    return button;
}

/// A height to scale a widget's parts by, also while a layout has yet to stretch it.
float HeightOr(const Node& node, float usual) {
    return IsStretched(node.GetAnchor(), Vertical) ? usual : node.Size().y;
}

// The clear image spans the whole node, so a press on the text works the toggle too. With a text
// nothing swells, since that would scale the entire row.
Toggle& AddToggle(Node& parent, std::string name, const ToggleOptions& options, Vec2 natural) {
    Node& node = parent.AddChild(std::move(name), PlaceOf(options, natural));
    node.Add<Image>(Color::Clear);
    Toggle& toggle = node.Add<Toggle>(options.on);
    if (!options.text.empty()) toggle.feedback.swell = 0;
    return toggle;
}

void AddToggleText(Node& node, const std::string& text, float left, float right) {
    if (text.empty()) return;
    Text(node, "Label", {.anchor = Anchor::Fill, .text = text, .align = Align::Left})
        .GetNode()
        .Stretch(left, 0, right, 0);
}

} // namespace

Button& TextButton(Node& parent, std::string name, const ButtonOptions& options) {
    const ButtonStyle style = StyleOf(options, ThemeOf(parent).button);
    Button& button = AddButton(parent, std::move(name), options, style.shape,
                               options.sprite ? options.sprite.Size() : Vec2(300, 84));
    Node& node = button.GetNode();
    // A fifth of the height, up to the cap that is reached at 110. At 84 and without a border it
    // is 16.8, so the label is 33.6 narrower than the button.
    const float margin = std::min(HeightOr(node, 84) * 0.2f, fieldMargin) + style.shape.borderWidth;
    if (options.icon.empty()) {
        button.label =
            Text(node, "Label",
                 {.anchor = Anchor::Fill, .size = {-2 * margin, 0}, .text = options.text, .style = style.text});
        return button;
    }
    Node& row =
        Row(node, "Content", {.anchor = Anchor::Fill, .spacing = style.text.size * 0.35f, .padding = {margin, 0}});
    button.icon =
        Icon(row, "Icon", {.size = Vec2(style.text.size * 1.15f), .icon = options.icon, .color = style.text.color});
    if (options.text.empty()) return button;
    button.label = Text(row, "Label", {.anchor = Anchor::Fill, .text = options.text, .style = style.text});
    // A minimum of 0 lets the row narrow the label when icon and text don't fit side by side.
    button.label->GetNode().Add<LayoutElement>(LayoutSize{.min = 0});
    return button;
}

Button& RoundButton(Node& parent, std::string name, const ButtonOptions& options) {
    ButtonStyle style = StyleOf(options, ThemeOf(parent).roundButton);
    // One given side sets both: a size of {100, 0} makes a disc of 100 by 100, and no size one of
    // 76.
    const float asked = std::max(options.size.x, options.size.y);
    Button& button = AddButton(parent, std::move(name), options, style.shape, Vec2(asked > 0 ? asked : 76));
    Node& node = button.GetNode();
    const float side = HeightOr(node, 76);
    const bool both = !options.icon.empty() && !options.text.empty();
    // At a side of 76 an icon alone measures 39.52; above a text it shrinks to 30.4 and moves up
    // by 8.36.
    if (!options.icon.empty())
        button.icon = Icon(node, "Icon",
                           {.at = {0, both ? side * 0.11f : 0},
                            .size = Vec2(side * (both ? 0.4f : 0.52f)),
                            .icon = options.icon,
                            .color = style.text.color});
    if (!options.text.empty()) {
        // Without a `fontSize` the disc sets the size, not the style: at a side of 76 it is 24.32
        // alone and 12.16 under an icon.
        style.text.size = options.fontSize.value_or(side * (both ? 0.16f : 0.32f));
        button.label = Text(node, "Label",
                            {.at = {0, both ? side * -0.22f : 0},
                             .size = {side * (both ? 0.62f : 0.76f), style.text.size * 1.4f},
                             .text = options.text,
                             .style = style.text});
    }
    return button;
}

Button& ButtonArea(Node& parent, std::string name, const Place& place) {
    Node& node = parent.AddChild(std::move(name), place);
    // Draws nothing, but gives pointers something to hit.
    Image& area = node.Add<Image>(Color::Clear);
    Button& button = node.Add<Button>();
    button.image = area;
    return button;
}

void Restyle(Button& button, const ButtonStyle& style) {
    if (button.image) button.image->shape = style.shape;
    if (button.icon) button.icon->SetColor(style.text.color);
    if (!button.label) return;
    TextStyle text = style.text;
    // Keeps the label's own size, since `RoundButton` derives it from the disc and the new style
    // doesn't know it.
    text.size = button.label->FontSize();
    button.label->SetStyle(text);
}

Toggle& Switch(Node& parent, std::string name, const ToggleOptions& options) {
    const Theme& theme = ThemeOf(parent);
    Toggle& toggle = AddToggle(parent, std::move(name), options, {options.text.empty() ? 100 : 420, 54});
    Node& node = toggle.GetNode();
    // Beside a text the switch is at most 54 high, however tall the row; alone it follows its
    // node. At 54 the track is 99.9 wide, which fits the natural 100.
    const float height = options.text.empty() ? HeightOr(node, 54) : std::min(HeightOr(node, 54), 54.0f);
    const float width = height * 1.85f;
    AddToggleText(node, options.text, 0, width + 16);
    Node& track = Panel(node, "Track", {.anchor = Anchor::Right, .size = {width, height}, .style = theme.track});
    toggle.onLook = Panel(track, "On", {.anchor = Anchor::Fill, .fill = theme.accent, .radius = theme.track.radius});
    // The travel is 10 shorter than the track, and the knob 10 smaller than its height, which
    // leaves a gap of 5 around the knob at either end.
    Node& travel = Group(track, "Travel", {.anchor = Anchor::Fill, .size = {-10, 0}});
    toggle.knob = Panel(travel, "Knob", {.size = Vec2(height - 10), .style = theme.knob});
    return toggle;
}

Toggle& Checkbox(Node& parent, std::string name, const ToggleOptions& options) {
    const Theme& theme = ThemeOf(parent);
    Toggle& toggle = AddToggle(parent, std::move(name), options, {options.text.empty() ? 46 : 360, 46});
    Node& node = toggle.GetNode();
    const float side = std::min(HeightOr(node, 46), 46.0f);
    // Read once while building, so a `ToggleGroup` that is added above later doesn't make the box
    // round.
    const bool radio = node.GetInParent<ToggleGroup>();
    const float radius = radio ? Shape::round : side * 0.26f;
    Node& box =
        Panel(node, "Box", {.anchor = Anchor::Left, .size = Vec2(side), .radius = radius, .style = theme.field.shape});
    // The dot or check is built inside this panel, so the toggle has a single node for its on
    // look.
    Node& on = Panel(box, "On", {.anchor = Anchor::Fill, .fill = theme.accent, .radius = radius});
    if (radio) Panel(on, "Dot", {.size = Vec2(side * 0.44f), .style = theme.knob});
    else Icon(on, "Check", {.size = Vec2(side * 0.76f), .icon = "check"});
    toggle.onLook = on;
    AddToggleText(node, options.text, side + 16, 0);
    return toggle;
}

Slider& SliderBar(Node& parent, std::string name, const SliderOptions& options) {
    constexpr float knob = 44;
    constexpr float groove = 14;
    const Theme& theme = ThemeOf(parent);
    const bool sideways = options.direction == Horizontal;
    const auto oriented = [&](float along, float across) {
        return sideways ? Vec2(along, across) : Vec2(across, along);
    };
    Node& node = parent.AddChild(std::move(name), PlaceOf(options, oriented(420, 56)));
    node.Add<Image>(Color::Clear);
    const Anchor along = sideways ? Anchor::Across : Anchor::Upright;
    // In a node 420 long the travel is 376, which keeps the handle of 44 inside at both ends. The
    // track is 390, and the fill, 14 longer than the travel, matches it when full.
    Panel(node, "Track", {.anchor = along, .size = oriented(groove - knob, groove), .style = theme.track});
    Node& travel = Group(node, "Travel", {.anchor = along, .size = oriented(-knob, groove)});
    Node& fill = Panel(
        travel, "Fill",
        {.anchor = Anchor::Fill, .size = oriented(groove, 0), .fill = theme.accent, .radius = theme.track.radius});
    Node& handle = Panel(travel, "Handle", {.size = Vec2(knob), .style = theme.knob});
    Slider& slider = node.Add<Slider>(options.direction);
    slider.SetParts(fill, handle);
    // The range comes before the value, so that the value is set within the range that the options
    // ask for.
    slider.SetRange(options.min, options.max, options.wholeNumbers);
    slider.SetValue(options.value);
    return slider;
}

Dropdown& DropdownBox(Node& parent, std::string name, const DropdownOptions& options) {
    constexpr float arrow = 32;
    const ButtonStyle style = options.style.value_or(ThemeOf(parent).field);
    Node& node = parent.AddChild(std::move(name), PlaceOf(options, {360, 72}));
    node.Add<Image>(style.shape);
    Label& caption = Text(node, "Label", {.anchor = Anchor::Fill, .ellipsis = true, .style = style.text});
    // The text stops 54 before the right edge. The arrow, 32 wide and 16 in, starts at 48, so a
    // long caption ends 6 units short of it.
    caption.GetNode().Stretch(fieldMargin, 0, fieldMargin + arrow, 0);
    Icon(node, "Arrow",
         {.anchor = Anchor::Right,
          .at = {-16, 0},
          .size = Vec2(arrow),
          .icon = "chevron-down",
          .color = style.text.color});
    Dropdown& dropdown = node.Add<Dropdown>(caption);
    dropdown.feedback.swell = 0;
    dropdown.SetOptions(options.options);
    dropdown.SetValue(options.value);
    return dropdown;
}

} // namespace Engine
