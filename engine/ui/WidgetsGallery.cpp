/*
 * Builds one gallery page, "widgets", that lays the UI controls out on three cards over a bar on
 * the bottom edge. Each builder adds children to the node it is given, and `Widgets` calls them in
 * turn, so the tree is complete when it returns. The controls show fixed sample values; only the
 * Claim button gets a handler here, which opens a popup that destroys itself.
 */
#include "engine/input/PointerEvents.h"
#include "engine/testing/Gallery.h"
#include "engine/ui/Build.h"

namespace Engine {
namespace {

// Returns the column and not the card, so that what a caller adds is stacked below the title. The
// title hangs on the card itself, and the 104 in the column's padding keeps the stack clear of it.
Node& Card(Node& parent, const std::string& title) {
    Node& card = Panel(parent, title, {.anchor = Anchor::Upright});
    Title(card, "Title", {.anchor = Anchor::Top, .at = {0, -22}, .text = title, .fontSize = 48});
    Node& column = Column(card, "Column",
                          {.anchor = Anchor::Fill, .spacing = 22, .padding = {36, 104, 36, 30}, .align = Anchor::Top});
    return column;
}

void OpenReward(Node& canvas) {
    Node& backdrop = Backdrop(canvas, "Reward");
    // The capture refers to the node, not to a local of this function, so it stays good after the
    // return for as long as the backdrop lives.
    const auto close = [&backdrop] { backdrop.Destroy(); };
    backdrop.Add<PointerEvents>().onClick.Add(backdrop, close);
    // `blocksInput` makes the card take taps for itself; without it a tap on the card would fall
    // through to the backdrop and close the popup.
    Node& card = Panel(backdrop, "Card", {.size = {720, 560}, .glow = Rgb(0xb24bf3, 0.6f), .blocksInput = true});
    Node& column = Column(card, "Column", {.anchor = Anchor::Fill, .spacing = 26, .padding = 50});
    Title(column, "Title", {.text = "DAILY GIFT"});
    Picture(column, "Gift", {.size = {130, 0}, .sprite = "icon/gift", .color = Rgb(0xfcd27a)});
    Text(column, "Message",
         {.anchor = Anchor::Across,
          .text = "Come back tomorrow for a bigger gift. A tap beside this card closes it too.",
          .wrap = true});
    TextButton(column, "Collect", {.text = "Collect"}).onClick.Add(backdrop, close);
}

void Buttons(Node& card) {
    TextButton(card, "Play", {.size = {380, 110}, .text = "PLAY NOW", .style = ButtonStyle::Main()});
    TextButton(card, "Claim", {.text = "Claim", .icon = "gift"});
    Node& pair = Row(card, "Pair", {.anchor = Anchor::Across, .fill = true});
    TextButton(pair, "Cancel", {.text = "Cancel", .style = ButtonStyle::Glass()});
    TextButton(pair, "Leave", {.text = "Leave", .color = Rgb(0xe5393f)});
    TextButton(card, "Disabled", {.text = "Not now"}).SetInteractable(false);
    Node& icons = Row(card, "Icons");
    for (const char* icon : {"menu", "info", "settings", "zap"}) RoundButton(icons, icon, {.icon = icon});
    RoundButton(icons, "Max", {.text = "MAX"});
    ProgressBar(card, "Progress", {.anchor = Anchor::Across, .value = 0.64f});
}

void Choices(Node& card) {
    TextInput(card, "Name", {.anchor = Anchor::Across, .placeholder = "Username"});
    Switch(card, "Music", {.anchor = Anchor::Across, .text = "Music", .on = true});
    Switch(card, "Effects", {.anchor = Anchor::Across, .text = "Sound effects"});
    SliderBar(card, "Volume", {.anchor = Anchor::Across, .value = 0.6f});
    // `value` is an index counted from 0, so 2 starts the box on "0.50".
    DropdownBox(card, "Bet",
                {.anchor = Anchor::Across,
                 .options = {"0.10", "0.20", "0.50", "1.00", "2.00", "5.00", "10.00", "20.00"},
                 .value = 2});
    Checkbox(card, "Remember", {.anchor = Anchor::Across, .text = "Remember me", .on = true});
    Node& radios = Row(card, "Risk", {.anchor = Anchor::Across, .fill = true});
    // The group sits on the row that holds both checkboxes, which turns them into radio buttons.
    // "Low" starts on, as a click cannot leave the group without a choice by default.
    radios.Add<ToggleGroup>();
    Checkbox(radios, "Low", {.text = "Low risk", .on = true});
    Checkbox(radios, "High", {.text = "High risk"});
}

void Lists(Node& card) {
    ScrollView& tiles = ScrollList(card, "Tiles",
                                   {.anchor = Anchor::Across,
                                    .size = {0, 240},
                                    .direction = Horizontal,
                                    .padding = {0, 0, 0, 20},
                                    .cell = Vec2(130, 100),
                                    .lines = 2});
    // The hue runs from 0 to 15/16 and stops short of 1, which would be the first tile's red
    // again.
    for (int i = 0; i < 16; ++i)
        TextButton(tiles.Content(), "Tile",
                   {.text = std::to_string(i + 1), .color = Color::FromHsv(float(i) / 16, 0.75f, 0.85f), .radius = 18});
    ScrollView& rows = ScrollList(card, "Rows", {.anchor = Anchor::Fill, .spacing = 10, .padding = {0, 0, 22, 0}});
    for (int i = 1; i <= 20; ++i) {
        Node& row = Row(rows.Content(), "Row", {.anchor = Anchor::Across, .size = {0, 68}, .padding = {20, 0}});
        row.Add<Image>(Shape{.radius = 14, .fill = Color::White.WithAlpha(0.07f)});
        Icon(row, "Icon", {.size = {32, 32}, .icon = "trophy", .color = Rgb(0xfcd27a)});
        Text(row, "Name", {.text = "Player " + std::to_string(i)});
        // Takes up the free width between the name and the score, so the scores line up at the far
        // end.
        Spacer(row);
        // Integer division: the scores fall from 9000 over 4500 and 3000 to 450, and the seventh
        // is 1285.
        Text(row, "Score", {.text = std::to_string(9000 / i), .font = Font::Bold});
    }
}

void BetBar(Node& canvas) {
    Node& bar = Panel(canvas, "BetBar", {.anchor = Anchor::BottomEdge, .size = {0, 160}, .fill = Rgb(0, 0.7f)});
    // Set before the bar gets its children, since `ThemeOf(bar)` is read while they are built.
    SetTheme(bar, Theme(Rgb(0xf59e0b), Rgb(0x3a0d08)));
    Readout(bar, "Balance", {.at = {-740, 0}, .caption = "BALANCE", .text = "10,042.50"});
    Node& bet = Row(bar, "Stake", {.at = {-340, 0}, .spacing = 0});
    RoundButton(bet, "Less", {.icon = "minus"});
    Readout(bet, "Bet", {.size = {170, 0}, .caption = "BET", .text = "2.50"});
    RoundButton(bet, "More", {.icon = "plus"});
    Readout(bar, "Win", {.at = {40, 0}, .caption = "WIN", .text = "45.00", .style = ThemeOf(bar).title});
    Readout(bar, "Grand", {.at = {370, 0}, .caption = "GRAND", .text = "12,480.00", .plate = ThemeOf(bar).field.shape});
    Switch(bar, "Turbo", {.at = {620, 0}, .on = true});
    // At 190 high and 24 above the bar's middle it reaches up to 119, which is 39 past the bar's
    // edge at 80.
    RoundButton(bar, "Spin", {.at = {820, 24}, .size = {190, 190}, .icon = "rotate-cw", .style = ButtonStyle::Main()});
}

void Widgets(Node& canvas) {
    Panel(canvas, "Sky", {.anchor = Anchor::Fill, .fill = Gradient::Radial(Rgb(0x2c1260), Rgb(0x0b0520))});
    // The 240 at the bottom clears the bet bar: 160 for its height and 80 of gap.
    Node& cards =
        Row(canvas, "Cards", {.anchor = Anchor::Fill, .spacing = 40, .padding = {50, 50, 50, 240}, .fill = true});
    Buttons(Card(cards, "BUTTONS"));
    Choices(Card(cards, "CHOICES"));
    Lists(Card(cards, "LISTS"));
    BetBar(canvas);
    // Finds the button by name anywhere below the canvas, so it must come after `Buttons`, and the
    // name must match the one given there. Each click builds a new popup.
    canvas["Claim"].Require<Button>().onClick.Add(canvas, [&canvas] { OpenReward(canvas); });
}

const GalleryPage page{"widgets", Widgets};

} // namespace
} // namespace Engine
