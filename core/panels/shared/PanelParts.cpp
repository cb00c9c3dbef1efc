#include "core/panels/shared/PanelParts.h"

namespace Platform::Core {

namespace {

/// Room beside the rows, for their glow and the scroll bar.
constexpr float tableMargin = 20;
constexpr float headerHeight = 52;

} // namespace

Label& FromOutside(Label& label) {
    TextStyle style = label.GetStyle();
    style.outsideText = true;
    label.SetStyle(style);
    return label;
}

Node& Showpiece(Node& parent, std::string name, std::string_view sprite, const Place& place, Color light) {
    Node& node = Group(parent, std::move(name), place);
    for (const char* effect : {"fx/rays", "fx/glow"}) {
        Picture(
            node, "Light",
            {.size = place.size * 1.5f, .sprite = effect, .color = light.WithAlpha(0.4f), .blend = Blend::Additive});
    }
    Picture(node, "Picture", {.anchor = Anchor::Fill, .sprite = sprite});
    return node;
}

Image& Wash(Node& box, std::string name, Surface surface, const Shape& shape) {
    Image& image = Group(box, std::move(name)).Add<Image>(shape);
    Themed(image.GetNode(), [surface](Node& node, const Look& look) {
        node.Require<Image>().shape->radius = look.ShapeOf(surface).radius;
    });
    return image;
}

Place TableColumn::Across(float height) const {
    return {.anchor = {.min = {from, 0.5f}, .max = {to, 0.5f}}, .size = {0, height}};
}

Node& TableHeader(Node& parent, const std::vector<TableColumn>& columns) {
    Node& header = Group(parent, "Header", {.anchor = Anchor::TopEdge, .size = {-2 * tableMargin, headerHeight}});
    for (const TableColumn& column : columns) {
        Cell(header, column.title, column, TextRole::Caption).SetText(ToUpper(column.title));
    }
    return header;
}

ScrollView& Table(Node& parent, const std::vector<TableColumn>& columns) {
    TableHeader(parent, columns);
    ScrollView& list = Ui::List(parent, "List", {.anchor = Anchor::Fill, .spacing = 10, .padding = {tableMargin, 8}});
    list.GetNode().Stretch(0, headerHeight, 0, 0);
    return list;
}

Node& TableRow(Node& row, float height, Surface surface) {
    row.SetPlace({.anchor = Anchor::Across, .size = {0, height}});
    return Ui::Box(row, "Plate", surface);
}

Label& Cell(Node& row, std::string name, const TableColumn& column, TextRole role) {
    const Place place = column.Across();
    return FromOutside(
        Ui::Write(row, std::move(name), role,
                  {.anchor = place.anchor, .size = place.size, .align = column.align, .ellipsis = true}));
}

CountdownDigits CountdownDigits::Build(Node& parent, std::string name, Anchor anchor, Vec2 at) {
    Node& node = Group(parent, std::move(name), {anchor, at, {600, 170}});
    const auto plate = [&](const char* part, float x) -> Label& {
        Node& box = Ui::Box(node, part, Surface::Well, {Anchor::Top, {x, 0}, {164, 124}});
        Ui::Caption(node, "Caption",
                    {.anchor = Anchor::Bottom, .at = {x, 0}, .size = {180, 34}, .text = ToUpper(part)});
        return Ui::Amount(box, "Digits", {.anchor = Anchor::Fill, .size = {-20, -10}, .text = "00", .fontSize = 84});
    };
    for (const float x : {-106.f, 106.f}) {
        Ui::Value(node, "Colon", {.anchor = Anchor::Top, .at = {x, 0}, .size = {30, 116}, .text = ":"});
    }
    return {plate("Hours", -212), plate("Minutes", 0), plate("Seconds", 212)};
}

void CountdownDigits::Show(const TimeLeft& left) const {
    hourText->SetText(left.hours);
    minText->SetText(left.minutes);
    secText->SetText(left.seconds);
}

LevelBar LevelBar::Build(Node& parent, const Place& place) {
    Node& node = Group(parent, "LevelBar", PlaceOr(place, {900, 100}));
    const auto figure = [&](const char* name, TextRole role, float from, float to, Align align) -> Label& {
        const Anchor anchor{.min = {from, 0}, .max = {to, 0}, .pivot = {0.5f, 0}};
        return Ui::Write(node, name, role, {.anchor = anchor, .size = {0, 48}, .align = align});
    };
    return {Ui::Progress(node, "Bar", {.anchor = Anchor::TopEdge, .size = {0, 36}}),
            figure("XpStart", TextRole::Strong, 0, 0.25f, Align::Left),
            figure("XpLeft", TextRole::Muted, 0.25f, 0.75f, Align::Center),
            figure("XpEnd", TextRole::Strong, 0.75f, 1, Align::Right)};
}

void LevelBar::Show(int currentXp, int xpToNextLevel) const {
    const std::int64_t total = std::int64_t(currentXp) + xpToNextLevel;
    levelBarFillImage->SetFillAmount(total < 1 ? 0 : float(currentXp) / float(total));
    xpStartText->SetText(FormatNumber(currentXp, "N0") + " XP");
    xpLeftText->SetText("+" + FormatNumber(xpToNextLevel, "N0") + " XP to next level");
    xpEndText->SetText(FormatNumber(total, "N0") + " XP");
}

Node& StatusMark(Node& parent, std::string name, const Place& place, std::string icon, std::string text,
                 Color Look::* color) {
    Node& node =
        Row(parent, std::move(name), {.anchor = place.anchor, .at = place.at, .size = place.size, .spacing = 12});
    Tint(Icon(node, "Icon", {.size = {36, 36}, .icon = std::move(icon)}), color);
    Tint(Text(node, "Text", {.text = std::move(text), .fontSize = 30, .font = Font::Bold}), color);
    return node;
}

} // namespace Platform::Core
