/*
 * Builds hidden full-screen pages with a scrolling list, and the blocks that fill them.
 * `BuildInfoPage` makes the frame, on `DesignHeightScroll` when the design's height is asked for,
 * and hands back the panel, the scroll area and the close button; hooking up that button and
 * showing the page are left to the caller. The block builders keep no state: each adds to the node
 * it is given, so the order of calls is the order of the blocks.
 */
#include "kit/slot_client/InfoPage.h"

namespace Kit::Slot {
namespace {

// Paragraphs and strip texts share this size; headings and pay cards set their own.
constexpr float bodySize = 34;
/// The scroll area's height in each layout's design, and the band at its top that the title and the close button take.
constexpr float landscapeHeight = 1080, portraitHeight = 1920, headerHeight = 150;

// Fills the strip with the text, then insets it: `indent` clears the picture or disc that the
// caller places at the left. A picture's 216 is its offset of 20, its width of 170 and a gap of
// 26; a disc's 130 is 20, 84 and the same 26.
Label& Beside(Node& strip, float indent, const std::string& text) {
    Label& label = Text(strip, "Text",
                        {.anchor = Anchor::Fill,
                         .text = text,
                         .fontSize = bodySize,
                         .align = Align::Left,
                         .wrap = true,
                         .markup = true});
    label.GetNode().Stretch(indent, 10, 28, 10);
    return label;
}

} // namespace

ScrollView& DesignHeightScroll(Node& page, OCController& layout, ScrollColumn widths) {
    // The column gives the width of each layout; the scroll area across it keeps that width and takes the design's
    // height from the page's top, over the title, whose band its list stays under. A window taller than the design
    // leaves the room below it bare.
    Node& column = Group(page, "Column", {.anchor = Anchor::Upright, .size = {widths.landscapeWidth, 0}});
    layout.Arrange(column, {.size = Vec2(widths.landscapeWidth, 0)}, {.size = Vec2(widths.portraitWidth, 0)});
    ScrollView& scroll = ScrollList(
        column, "Scroll",
        {.anchor = Anchor::TopEdge, .size = {0, landscapeHeight}, .spacing = 20, .padding = {20, 20, 20, 60}});
    layout.Arrange(scroll.GetNode(), {.size = Vec2(0, landscapeHeight)}, {.size = Vec2(0, portraitHeight)});
    // Only the content's parent gives up the band: the area still spans the design, while the list
    // shows in 1080 - 150 = 930 units of it, or 1770 in portrait.
    scroll.Content().Parent()->Stretch(0, headerHeight, 0, 0);
    if (scroll.verticalScrollbar) {
        Node& bar = scroll.verticalScrollbar->GetNode();
        // Shortening the bar by 150 takes 75 from each end; moving it down by 75 then puts the
        // whole cut at the top, level with the list.
        bar.SetSizeDelta({bar.SizeDelta().x, bar.SizeDelta().y - headerHeight});
        bar.SetY(-headerHeight / 2);
    }
    return scroll;
}

InfoPage BuildInfoPage(Node& parent, std::string name, const std::string& title, OCController& layout,
                       bool designHeight) {
    const Gradient surface = ThemeOf(parent).panel.fill;
    Node& panel =
        Panel(parent, std::move(name),
              {.anchor = Anchor::Fill, .fill = Gradient::Vertical(surface.from, surface.to), .blocksInput = true});
    panel.SetActive(false);
    ScrollView* scroll =
        designHeight ? &DesignHeightScroll(panel, layout, {.landscapeWidth = 1500, .portraitWidth = 1020}) : nullptr;
    // The close button keeps the bar's margin from the window's edges (27 units) with room to spare, and the title
    // stays level with it.
    Title(panel, "Title", {.anchor = Anchor::Top, .at = {0, -34}, .size = {700, 90}, .text = title, .fontSize = 72});
    Button& back =
        RoundButton(panel, "Back", {.anchor = Anchor::TopRight, .at = {-36, -32}, .size = {96, 96}, .icon = "x"});
    // Here the area follows the window: 140 units shorter than the page and 70 below its middle,
    // so that all 140 are left free at the top. A page of 1080 gives the list 940.
    if (!scroll) {
        scroll =
            &ScrollList(panel, "Scroll",
                        {.anchor = Anchor::Upright, .size = {1500, -140}, .spacing = 20, .padding = {20, 20, 20, 60}});
        layout.Arrange(scroll->GetNode(), {.at = {0, -70}, .size = Vec2(1500, -140)},
                       {.at = {0, -70}, .size = Vec2(1020, -140)});
    }
    return {panel, *scroll, back};
}

Node& InfoStrip(Node& page, std::string name, float height) {
    return Panel(page, std::move(name),
                 {.anchor = Anchor::Across, .size = {0, height}, .fill = Color::White.WithAlpha(0.06f), .radius = 24});
}

Label& Heading(Node& page, const std::string& text) {
    return Title(page, "Heading", {.anchor = Anchor::Across, .size = {0, 84}, .text = text, .fontSize = 48});
}

Label& Paragraph(Node& page, const std::string& text) {
    return Text(page, "Paragraph",
                {.anchor = Anchor::Across, .text = text, .fontSize = bodySize, .wrap = true, .markup = true});
}

Label& Illustrated(Node& page, const std::string& sprite, const std::string& text) {
    Node& strip = InfoStrip(page, "Illustrated", 200);
    Picture(strip, "Picture", {.anchor = Anchor::Left, .at = {20, 0}, .size = {170, 170}, .sprite = sprite});
    return Beside(strip, 216, text);
}

void ControlHelp(Node& page, const std::string& icon, const std::string& text) {
    Node& strip = InfoStrip(page, "Help", 116);
    Node& disc = Panel(strip, "Disc",
                       {.anchor = Anchor::Left, .at = {20, 0}, .size = {84, 84}, .style = ThemeOf(page).button.shape});
    Icon(disc, "Icon", {.size = {46, 46}, .icon = icon});
    Beside(strip, 130, text);
}

// The bold tags work because `Beside` and `Paragraph` both switch markup on.
void StandardGuide(Node& page) {
    ControlHelp(page, "rotate-cw", "<b>Spin</b> the reels at the current bet.");
    ControlHelp(page, "square-filled", "<b>Stop</b> the reels early. The result stays the same.");
    ControlHelp(page, "repeat", "<b>Hold the spin button</b> to choose a number of automatic rounds.");
    ControlHelp(page, "plus", "Raise or lower the <b>bet</b> between rounds.");
    ControlHelp(page, "zap", "Switch between normal, turbo and quick <b>speed</b>.");
    ControlHelp(page, "hand", "<b>Tap a symbol</b> to see what it pays at your bet.");
    ControlHelp(page, "menu", "Open the <b>menu</b> for the paytable, the sound and the way back to the lobby.");
    Paragraph(page, "A malfunction voids all pays and plays.");
}

Node& PayGrid(Node& page, Vec2 cell) {
    return Grid(page, "Pays", {.anchor = Anchor::Across, .cell = cell, .spacing = {20, 20}});
}

// The card sets no size and relies on the grid's cell. The symbols end 14 + 124 = 138 units down
// and the text starts at 144, also when `sprites` is empty. Three sprites need 3 * 124 + 2 * 10 =
// 392 units, which a cell of 460 holds; four need 526.
Label& PayCard(Node& grid, std::string name, const std::vector<std::string>& sprites, const std::string& text) {
    constexpr float side = 124;
    Node& card = Panel(grid, std::move(name),
                       {.fill = Color::Black.WithAlpha(0.3f),
                        .radius = 24,
                        .border = Color::White.WithAlpha(0.16f),
                        .borderWidth = 2});
    Node& row = Row(card, "Symbols", {.anchor = Anchor::TopEdge, .at = {0, -14}, .size = {0, side}, .spacing = 10});
    for (const std::string& sprite : sprites) Picture(row, "Symbol", {.size = {side, side}, .sprite = sprite});
    Label& label = Text(card, "Pays",
                        {.anchor = Anchor::Fill,
                         .text = text,
                         .fontSize = 38,
                         .font = Font::Bold,
                         .color = Rgb(0xffd75e),
                         .markup = true});
    label.GetNode().Stretch(16, side + 20, 16, 12);
    return label;
}

Node& PayListGrid(Node& page) { return PayGrid(page, {272, 300}); }

Label& PayListCard(Node& grid, int index, int symbolId, const std::string& text) {
    Label& pays = PayCard(grid, fmt::format("RuleSymbol{}", index), {fmt::format("symbol/{}", symbolId)}, text);
    pays.SetAlign(Align::Flush);
    // Replaces the insets that `PayCard` set. 144 is its `side + 20` written out, so the two must
    // change together; a cell of 272 by 300 leaves the list 160 by 144 units.
    pays.GetNode().Stretch(56, 144, 56, 12);
    return pays;
}

} // namespace Kit::Slot
