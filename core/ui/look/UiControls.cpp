// Buttons, inputs, lists and tabs.

#include "core/ui/look/Ui.h"
#include "core/ui/widgets/LockedScrollbar.h"
#include "core/ui/widgets/PlatformButtonHover.h"

namespace Platform::Core::Ui {
namespace {

// What Dress needs to paint a button again, kept on the node so that SetRole and a change of theme
// work from the same record.
struct RoleOfButton : Component {
    static constexpr bool copyable = true;
    ButtonRole role = ButtonRole::Primary;
    // Kept apart from the role: a disc made by IconButton stays a disc when SetRole turns it into,
    // say, Primary, whose radius in Legacy is 22.
    bool round = false;
};

void Dress(Node& node, const Look& look) {
    const RoleOfButton& part = node.Require<RoleOfButton>();
    ButtonStyle style = look.StyleOf(part.role);
    if (part.round) style.shape.radius = Shape::round;
    Restyle(node.Require<Button>(), style);
}

// Takes the options by value because it fills in what the caller left open. The style always comes
// from the role, and a style in the options is dropped.
Button& AddButton(Node& parent, std::string name, ButtonRole role, ButtonOptions options) {
    const bool round = role == ButtonRole::Icon;
    options.style = Look::Current().StyleOf(role);
    if (round && options.size == Vec2(0)) options.size = {88, 88};
    if (!round) options.size = PlaceOf(options, {380, 100}).size;
    // Text shrinks with low buttons and stops growing at 40: a height of 60 gives 25.2, and 100
    // would give 42 but gets 40. A height of zero or less is no usable measure, so the font size
    // is then left unset, and a size from the caller wins.
    if (!round && !options.fontSize && options.size.y > 0) options.fontSize = std::min(options.size.y * 0.42f, 40.0f);
    Button& button = (round ? RoundButton : TextButton)(parent, std::move(name), options);
    Node& node = button.GetNode();
    // Must be filled in before Themed, which calls Dress at once.
    RoleOfButton& part = node.Add<RoleOfButton>();
    part.role = role;
    part.round = round;
    Themed(node, Dress);
    // The engine's own swell is switched off, leaving the movement under the pointer to
    // PlatformButtonHover.
    button.feedback.swell = 0;
    node.Add<PlatformButtonHover>();
    return button;
}

/// Keeps a part that the engine's builder filled with the accent in the accent of the theme.
void FollowAccent(Node& part) {
    // Only the fill is replaced, so the part keeps the radius and border that the builder gave it.
    // The part needs an Image whose shape is set, as it is dereferenced unchecked.
    Themed(part, [](Node& node, const Look& look) { node.Require<Image>().shape->fill = look.EngineTheme().accent; });
}

// Takes the colours of a Well but leaves the radius and border width of the control. The border is
// fixed at 0.6, stronger than the alpha that `line` has in any of the looks.
void FollowWell(Node& part) {
    Themed(part, [](Node& node, const Look& look) {
        Shape& shape = *node.Require<Image>().shape;
        shape.fill = look.ShapeOf(Surface::Well).fill;
        shape.border = look.line.WithAlpha(0.6f);
    });
}

Toggle& FollowTheme(Toggle& toggle) {
    FollowAccent(*toggle.onLook);
    // A toggle may have no label. Where there is one, Tint sets its colour outright, unlike Write,
    // so a colour of the caller's does not last.
    if (Label* label = toggle.GetNode().GetInChildren<Label>(Search::All)) Tint(*label, &Look::text);
    return toggle;
}

} // namespace

Button& PrimaryButton(Node& parent, std::string name, const ButtonOptions& options) {
    return AddButton(parent, std::move(name), ButtonRole::Primary, options);
}

Button& SecondaryButton(Node& parent, std::string name, const ButtonOptions& options) {
    return AddButton(parent, std::move(name), ButtonRole::Secondary, options);
}

Button& DangerButton(Node& parent, std::string name, const ButtonOptions& options) {
    return AddButton(parent, std::move(name), ButtonRole::Danger, options);
}

Button& IconButton(Node& parent, std::string name, const ButtonOptions& options) {
    return AddButton(parent, std::move(name), ButtonRole::Icon, options);
}

void SetRole(Button& button, ButtonRole role) {
    // The role is stored first because Dress reads it from the node. This works only on buttons
    // made by AddButton; those in a tab bar carry no RoleOfButton.
    button.GetNode().Require<RoleOfButton>().role = role;
    Dress(button.GetNode(), Look::Current());
}

InputField& Input(Node& parent, std::string name, const InputOptions& options) {
    // The icon starts at the padding of 28 and is 42 wide, so an inset of 60 leaves 18 between it
    // and the text. Without an icon the text keeps just the padding.
    InputField& field = TextInput(parent, std::move(name),
                                  {.anchor = options.anchor,
                                   .at = options.at,
                                   .size = options.size,
                                   .placeholder = options.placeholder,
                                   .password = options.password,
                                   .content = options.content,
                                   .lines = options.lines,
                                   .characterLimit = options.characterLimit,
                                   .fontSize = 36,
                                   .padding = {28, 16},
                                   .insetLeft = options.icon.empty() ? 0.0f : 60.0f,
                                   .insetRight = options.insetRight});
    Themed(field.GetNode(), [](Node& node, const Look& look) {
        node.Require<InputField>().Restyle(look.ShapeOf(Surface::Well), look.accent);
    });
    if (!options.icon.empty())
        Tint(Icon(field.GetNode(), "Icon",
                  {.anchor = Anchor::Left, .at = {28, 0}, .size = {42, 42}, .icon = options.icon}),
             &Look::accent);
    return field;
}

Toggle& OnOff(Node& parent, std::string name, const ToggleOptions& options) {
    return FollowTheme(Switch(parent, std::move(name), options));
}

Toggle& Check(Node& parent, std::string name, const ToggleOptions& options) {
    Toggle& toggle = Checkbox(parent, std::move(name), options);
    // The mark sits inside the box, so its parent is the part to paint as a Well, while
    // FollowTheme gives the mark itself the accent.
    FollowWell(*toggle.onLook->Parent());
    return FollowTheme(toggle);
}

Slider& Range(Node& parent, std::string name, const SliderOptions& options) {
    Slider& slider = SliderBar(parent, std::move(name), options);
    FollowAccent(*slider.Fill());
    return slider;
}

Dropdown& Choice(Node& parent, std::string name, const DropdownOptions& options) {
    Dropdown& dropdown = DropdownBox(parent, std::move(name), options);
    FollowWell(dropdown.GetNode());
    return dropdown;
}

Image& Progress(Node& parent, std::string name, const ProgressOptions& options) {
    Image& bar = ProgressBar(parent, std::move(name), options);
    // A fill that the caller chose is kept through changes of theme; only the default one follows
    // the accent.
    if (!options.fill) FollowAccent(bar.GetNode());
    return bar;
}

ScrollView& List(Node& parent, std::string name, const ScrollOptions& options) {
    ScrollOptions bare = options;
    // The engine's scrollbar is turned off in the copy, or the list would have two. The caller's
    // wish is still read from `options` below.
    bare.scrollbar = false;
    ScrollView& list = ScrollList(parent, std::move(name), bare);
    if (options.scrollbar)
        EdgeScrollbar(list.GetNode(), "Scrollbar", options.direction).GetNode().Add<LockedScrollbar>(list);
    return list;
}

TabBar Tabs(Node& parent, std::string name, const TabOptions& options) {
    constexpr float margin = 16;
    const Vec2 size = options.tabSize;
    const float width = size.x * float(options.tabs.size());
    TabBar tabs;
    // The margin is added to both sides of the size. Three tabs of 320 by 72 make a width of 960
    // and a bar of 976 by 88, which leaves 8 around the indicator.
    tabs.bar = Box(parent, std::move(name), Surface::Pill, {options.anchor, options.at, Vec2(width, size.y) + margin});
    tabs.indicator = Box(*tabs.bar, "Indicator", Surface::Accent, {.size = size});
    // Positions are centres measured from the middle of the bar: with three tabs of 320 they are
    // -320, 0 and 320.
    float x = (size.x - width) / 2;
    for (const auto& [tabName, text] : options.tabs) {
        ButtonStyle style = ButtonStyle::Plain();
        style.text.size = size.y * 0.44f;
        Button& button = TextButton(*tabs.bar, tabName, {.at = {x, 0}, .size = size, .text = text, .style = style});
        tabs.buttons.emplace_back(button);
        x += size.x;
    }
    // Without a view above `parent` nothing is registered and the indicator stays in the middle of
    // the bar. With one, `at(0)` throws if there are no tabs, so pass at least one.
    if (BaseCanvasView* view = parent.GetInParent<BaseCanvasView>()) {
        view->RegisterTabButtons(tabs.buttons);
        view->UpdateTabVisuals(*tabs.indicator, *tabs.buttons.at(0), 0);
    }
    return tabs;
}

} // namespace Platform::Core::Ui
