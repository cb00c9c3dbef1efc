/*
 * Builds the nodes of one screen, landscape or portrait, and returns references to them in a
 * ScreenLayout. Both screens run through the same steps; a flag picks the pictures, the title's
 * place and one of two tables of control positions. The board area receives the board with its
 * launcher, the history strip and the hover popup, and the bottom panel receives the card of
 * controls. Nothing here reacts to input: the buttons get their handlers from the code that takes
 * the layout.
 */
#include "ScreenLayout.h"

namespace Platform::Games::OT_DRUMY {
namespace {

/// Where the controls are on their card.
struct Arrangement {
    // The first is the card's size; the others are positions on it.
    Vec2 card, modes, stake, risk, rows, rounds, balance, main;
    float mainWidth;
};
// The wide card is a single column, with x at 0 throughout. The tall one has two columns at -226
// and 226: fields 420 wide leave 32 between them, and the main button spans both, as 2 * 226 + 420
// = 872.
constexpr Arrangement wide{{480, 870}, {0, 368}, {0, 256}, {0, 116}, {0, -4}, {0, -124}, {0, -232}, {0, -354}, 420};
constexpr Arrangement tall{{960, 640}, {-226, 238}, {-226, -50}, {-226, 84}, {226, 84},
                           {226, -66}, {226, 238},  {0, -220},   872};
constexpr float fieldWidth = 420;
constexpr float fieldHeight = 72;

// The caption sits 54 above the field's centre. A field 72 high reaches 36 up, which leaves 18
// from its edge to the middle of the caption.
void Caption(Node& parent, const std::string& text, Vec2 fieldAt) {
    Heading(parent, text, {.at = fieldAt + Vec2(0, 54), .size = {fieldWidth, 0}});
}

// The panel lies on the same spot as the manual one and its main button takes the same place, so
// only one of the two may be active at a time.
void BuildAutoplay(Node& card, const Arrangement& places, ScreenLayout& layout) {
    Node& panel = Group(card, "AutoplayPanel");
    layout.autoplayPanel = panel;
    Caption(panel, "NUMBER OF BETS", places.rounds);
    // The limit of six characters is wider than the range of rounds; the handler of the finished
    // edit brings the number into range. The initial 0 stands for endless play.
    layout.autoplayRoundsInput = TextInput(panel, "Rounds",
                                           {.at = places.rounds,
                                            .size = {256, fieldHeight},
                                            .text = "0",
                                            .characterLimit = 6,
                                            .fontSize = 34,
                                            .align = Align::Center});
    layout.infinityIcon = Icon(layout.autoplayRoundsInput->GetNode(), "Infinity",
                               {.anchor = Anchor::Right, .at = {-18, 0}, .icon = "infinity"})
                              .GetNode();
    // At 174 to each side, the buttons fill the row to the column's width: 174 + 36 = 210, half of
    // 420. Towards the input, which reaches 128, a gap of 10 remains.
    layout.decreaseRoundsButton = RoundButton(
        panel, "FewerRounds", {.at = places.rounds - Vec2(174, 0), .size = Vec2(fieldHeight), .icon = "minus"});
    layout.increaseRoundsButton = RoundButton(
        panel, "MoreRounds", {.at = places.rounds + Vec2(174, 0), .size = Vec2(fieldHeight), .icon = "plus"});
    layout.autoplayToggleButton =
        TextButton(panel, "AutoplayToggle",
                   {.at = places.main, .size = {places.mainWidth, 116}, .style = ButtonStyle::Main(), .fontSize = 52});
}

void BuildControls(Node& card, const Arrangement& places, ScreenLayout& layout) {
    Node& modes = Row(card, "Modes", {.at = places.modes, .size = {fieldWidth, 76}, .spacing = 8, .fill = true});
    // The order matters: index 0 is manual and 1 is autoplay for the code that binds and marks
    // these buttons.
    for (const std::string name : {"Manual", "Auto"})
        layout.modeButtons.emplace_back(TextButton(modes, name, {.size = {100, 76}, .text = name}));
    layout.stake = BuildStepper(card, "Stake", {.at = places.stake, .size = {fieldWidth, 108}}, "BET");
    Caption(card, "RISK", places.risk);
    layout.riskDropdown = DropdownBox(card, "Risk", {.at = places.risk, .size = {fieldWidth, fieldHeight}});
    Caption(card, "ROWS", places.rows);
    layout.rowDropdown = DropdownBox(card, "Rows", {.at = places.rows, .size = {fieldWidth, fieldHeight}});
    for (const Ref<Dropdown>& list : {layout.riskDropdown, layout.rowDropdown}) {
        TextStyle style = list->caption->GetStyle();
        style.outsideText = true;
        list->caption->SetStyle(style);
    }
    layout.balanceText = Readout(
        card, "Balance", {.at = places.balance, .size = {fieldWidth, 100}, .caption = "BALANCE", .plate = Well(card)});

    // The hint uses the place that the number of bets has in the autoplay panel, and the bet
    // button that of the autoplay toggle.
    layout.manualPanel = Group(card, "ManualPanel");
    Text(*layout.manualPanel, "Hint",
         {.at = places.rounds + Vec2(0, 14),
          .size = {fieldWidth, 100},
          .text = "Point at a catcher to see its profit and its chance.",
          .fontSize = 28,
          .color = Rgb(0xffffff, 0.7f),
          .wrap = true});
    layout.betButton = TextButton(*layout.manualPanel, "Bet",
                                  {.at = places.main,
                                   .size = {places.mainWidth, 116},
                                   .text = "DROP",
                                   .style = ButtonStyle::Main(),
                                   .fontSize = 60});
    BuildAutoplay(card, places, layout);
}

// The strip is 5 * 84 = 420 high. A card takes 66 of its pitch of 84, which leaves 18 between
// neighbours. The cards start hidden and all at the same place, so whoever shows them must also
// position them.
void BuildHistory(Node& boardArea, ScreenLayout& layout) {
    constexpr int cardCount = 5;
    Node& strip = Group(boardArea, "History",
                        {.anchor = Anchor::TopRight, .at = {0, -110}, .size = {150, cardCount * historyPitch}});
    // Clips a card to the strip while it is partly outside.
    strip.Add<RectMask>();
    for (int place = 0; place < cardCount; ++place) {
        Node& card = Panel(strip, "Card", {.anchor = Anchor::Top, .size = {132, historyPitch - 18}});
        Text(card, "Multiplier", {.size = {118, 60}, .fontSize = 40, .font = Font::Display, .color = Rgb(0x08243f)});
        card.SetActive(false);
        layout.historyCards.emplace_back(card);
    }
}

// The values are given in the order in which HoverPopup declares its fields, so a change of that
// order must be made here too. The arrow's centre is 72 below the popup's, 14 past its lower edge.
HoverPopup BuildHoverPopup(Node& boardArea) {
    Node& node = Panel(boardArea, "HoverPopup", {.size = {520, 116}, .style = ThemeOf(boardArea).menu});
    node.SetActive(false);
    const TextStyle style{.font = Font::Bold, .size = 36};
    return {node, Icon(node, "Arrow", {.at = {0, -72}, .size = {56, 56}, .icon = "chevron-down"}).GetNode(),
            Readout(node, "Profit", {.at = {-140, 0}, .size = {200, 0}, .caption = "PROFIT", .style = style}),
            Readout(node, "Probability", {.at = {100, 0}, .size = {280, 0}, .caption = "CHANCE (%)", .style = style})};
}

void BuildCornerButtons(Node& root, ScreenLayout& layout) {
    const auto add = [&](const std::string& name, const std::string& icon, int place) -> Button& {
        // Places count from the right edge: 0 is at -32, 1 at -124, 2 at -216 and 3 at -308.
        return RoundButton(root, name, {.anchor = Anchor::TopRight, .at = {-32 - 92 * place, -24}, .icon = icon});
    };
    layout.forceCloseGameButton = add("GameExit", "log-out", 0);
    layout.gameInfoButton = add("InfoButton", "info", 1);
    layout.sfxToggle = add("Sound", "volume-2", 2);
    layout.musicToggle = add("Music", "music", 3);
}

} // namespace

// Both calls return a complete layout, but only the landscape root is left active. The returned
// struct holds references, so copies of it speak of the same nodes.
ScreenLayout ScreenLayout::Build(Node& canvas, GameAudio& audio, bool horizontal) {
    ScreenLayout layout{.root = Group(canvas, horizontal ? "Horizontal" : "Vertical")};
    Node& root = *layout.root;
    Picture(root, "Background",
            {.anchor = Anchor::Fill, .sprite = horizontal ? "backdrop" : "backdrop-portrait", .fit = Fit::Cover});
    // The orientation change gives the portrait rectangles their share of the screen.
    layout.boardArea = Group(root, "BoardArea", {.at = {260, 0}, .size = {1320, 1040}});
    // In landscape the card, 480 wide around -690, ends at -450 and the board area begins at 260 -
    // 660 = -400, so that 50 stay free between them.
    layout.bottomPanel = Group(root, "ControlArea", {.at = {-690, -74}});
    if (horizontal) Picture(root, "Title", {.at = {-690, 446}, .size = {520, 0}, .sprite = "title"});
    else Picture(root, "Title", {.anchor = Anchor::TopLeft, .at = {24, -12}, .size = {580, 0}, .sprite = "title"});

    layout.board = BoardController::Build(*layout.boardArea);
    // The launcher lives on the board's own node and needs the finished board, so the board is
    // built first.
    layout.launcher = layout.board->GetNode().Add<BallLauncher>(*layout.board, audio);
    BuildHistory(*layout.boardArea, layout);
    layout.hover = BuildHoverPopup(*layout.boardArea);
    const Arrangement& places = horizontal ? wide : tall;
    BuildControls(Panel(*layout.bottomPanel, "Controls", {.size = places.card}), places, layout);
    BuildCornerButtons(root, layout);
    root.SetActive(horizontal);
    return layout;
}

} // namespace Platform::Games::OT_DRUMY
