/*
 * Builds the pieces of a table's window as child nodes of the node each is given: round action
 * buttons, a badge, the amounts at the bottom and the lines of a sheet. The badge and the readouts
 * keep references to their labels, through which later text is set. Heights count upwards, so
 * whatever lies lower has the smaller y.
 */
#include "kit/table/TableWidgets.h"

namespace Kit {

Button& ActionButton(Node& parent, std::string name, const ActionOptions& options) {
    Button& button =
        RoundButton(parent, std::move(name),
                    {.at = options.at, .size = Vec2(options.size), .icon = options.icon, .color = options.color});
    const TextStyle style{.font = Font::Bold, .size = 22, .shadow = {Rgb(0, 0.8f)}, .letterSpacing = 0.08f};
    // Placed 22 beyond the button's lower edge: a size of 112 gives -56 - 22 = -78.
    Text(button.GetNode(), "Caption", {.at = {0, -options.size / 2 - 22}, .text = options.caption, .style = style});
    return button;
}

Badge::Badge(Node& parent, std::string name, Vec2 at, Vec2 size) {
    node = Panel(parent, std::move(name),
                 {.at = at, .size = size, .fill = Rgb(0x0b0d12, 0.88f), .radius = Shape::round, .border = TableGold});
    const TextStyle style{.font = Font::Bold, .size = size.y * 0.56f, .shadow = {Rgb(0, 0.5f)}, .minSize = 10};
    label = Text(*node, "Value", {.size = size - Vec2(20, 6), .style = style});
    SetVisible(false);
}

void Badge::Show(std::string_view text) const {
    label->SetText(text);
    SetVisible(true);
}

void Badge::SetFill(Color color) const {
    node->Require<Image>().shape->fill = Gradient::Vertical(color, Darker(color, 0.4f));
}

TableReadouts::TableReadouts(Node& hud) {
    const auto add = [&](std::string name, std::string caption, const Anchor& corner, float x, float width) -> Label& {
        return Readout(hud, std::move(name),
                       {.anchor = corner, .at = {x, 30}, .size = {width, 96}, .caption = caption, .text = "0.00"});
    };
    balance = add("Balance", "BALANCE", Anchor::BottomLeft, 40, 320);
    // Both right-hand readouts hang from the same corner 226 apart, which leaves 6 between boxes
    // 220 wide.
    totalBet = add("TotalBet", "TOTAL BET", Anchor::BottomRight, -250, 220);
    win = add("Win", "WIN", Anchor::BottomRight, -24, 220);
}

void FillSheet(Node& sheet, const std::vector<SheetLine>& lines, float headingWidth) {
    const Vec2 room = sheet.Size() - Vec2(72, 148);
    // With 600 of room and five lines the pitch is 120, and each panel is 112 high with a gap of
    // 8. For no lines the quotient goes unused, as the loop does not run.
    const float pitch = room.y / float(lines.size());
    float y = -116;
    for (const auto& [heading, text] : lines) {
        Node& line = Panel(
            sheet, "Line",
            {.anchor = Anchor::Top, .at = {0, y}, .size = {room.x, pitch - 8}, .fill = Rgb(0, 0.25f), .radius = 14});
        Text(line, "Heading",
             {.anchor = Anchor::Left,
              .at = {24, 0},
              .size = {headingWidth - 36, pitch - 12},
              .text = heading,
              .fontSize = 28,
              .font = Font::Bold,
              .color = TableGold,
              .align = Align::Left});
        // At the default heading width of 280 the heading's box ends at 24 + 244 = 268, so 12
        // separate it from the text, which stops 20 short of the line's end.
        Text(line, "Text",
             {.anchor = Anchor::Left,
              .at = {headingWidth, 0},
              .size = {room.x - headingWidth - 20, pitch - 12},
              .text = text,
              .fontSize = 27,
              .align = Align::Left,
              .wrap = true});
        y -= pitch;
    }
}

} // namespace Kit
