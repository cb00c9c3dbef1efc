/*
 * Builds the four information pages and fills in what depends on the game's data. The constructor
 * lays out the cards with empty gold labels and keeps references to them; Populate later writes
 * the diamond multiples and draws the pay lines on the page left blank for them. The labels in
 * SymbolsTexts are only created here: no method of this class writes to them.
 */
#include "Paytable.h"

#include "DiamondTable.h"
#include "PaytableDragHandler.h"

namespace Platform::Games::SL_FOXI {

Paytable::Paytable(UIManager& ui) {
    InfoPanel panel = InfoPanel::Build(ui, "Paytable");
    const TextStyle gold = GoldText(*panel.node, 68);

    Node& pays = panel.AddPage("THREE ON A LINE");
    const std::array<std::pair<std::string, std::string>, 7> symbols{{{"Wild", "wild"},
                                                                      {"Crown", "symbol/0"},
                                                                      {"Bell", "symbol/1"},
                                                                      {"Melon", "symbol/2"},
                                                                      {"Grapes", "symbol/3"},
                                                                      {"Cherries", "symbol/4"},
                                                                      {"Lemon", "symbol/7"}}};
    for (int index = 0; index < std::ssize(symbols); ++index) {
        const auto& [name, sprite] = symbols[index];
        // The wild stands alone in the top row and the others fill rows of three below it. Index 6
        // gives column 5 % 3 - 1 = 1 and row 5 / 3 = 1, so it lands at (476, -236).
        const Vec2 at = index == 0 ? Vec2(0, 236) : Vec2(((index - 1) % 3 - 1) * 476, (index - 1) / 3 * -236);
        Node& room = PayCard(pays, name, {.at = at, .size = {456, 216}}, {sprite});
        SymbolsTexts[name] = Text(room, "Value", {.size = room.Size(), .style = gold});
    }

    Node& diamonds = panel.AddPage("DIAMONDS");
    RuleCard(diamonds, 236, "diamond", "They pay anywhere",
             "Two or more diamonds anywhere on the reels pay a multiple of the total bet, on top of any line wins.");
    for (int count = fewestDiamonds; count <= mostDiamonds; ++count) {
        const int index = count - fewestDiamonds;
        // Four to a row, centred: the columns fall at -540, -180, 180 and 540. The row comes from
        // integer division, so index 5 lands at (-180, -236).
        const Vec2 at((float(index % 4) - 1.5f) * 360, index / 4 * -236);
        Node& room = PayCard(diamonds, fmt::format("Diamonds{}", count), {.at = at, .size = {340, 216}}, {"diamond"});
        Text(room, "Count",
             {.at = {0, 46}, .size = {150, 44}, .text = fmt::format("Any {}", count), .font = Font::Bold});
        infoPageDiamondPayoutText[count] = Text(room, "Value", {.at = {0, -24}, .size = {150, 84}, .style = gold});
    }

    Node& rules = panel.AddPage("FEATURES");
    RuleCard(rules, 236, "wild", "Wild", "The fox stands in for every symbol except diamonds and free-spin symbols.");
    RuleCard(rules, 0, "symbol/6", "Free spins",
             "A moon on each of the three reels awards free spins at the present bet. Three more during the free spins "
             "add to them.");
    RuleCard(rules, -236, "coin", "Bets",
             "The total bet is the line bet times the number of lines. Wins on different lines are added up. A "
             "malfunction voids all pays and plays.");
    lines = panel.AddPage("PAY LINES");

    panel.AddIndicators();
    Text(*panel.node, "Hint",
         {.anchor = Anchor::BottomRight,
          .at = {-120, 32},
          .text = "Drag to turn the page",
          .color = Rgb(0xffffff, 0.6f)});
    // The handler keeps its own copy of the panel, so a page has to be added before this point for
    // a drag to reach it.
    panel.viewport->Add<PaytableDragHandler>(panel);
    ui.SetPaytable(*panel.node, *panel.close);
}

void Paytable::Populate(const Features& features, const GameData& game) const {
    ShowDiamondPayouts(features);
    DrawPayLines(*lines, game.lines);
}

// A count without a multiple gets an empty label, which also clears an earlier value.
void Paytable::ShowDiamondPayouts(const Features& features) const {
    for (const auto& [count, label] : infoPageDiamondPayoutText) {
        const std::optional<int> multiple = features.DiamondMultiple(count);
        label->SetText(multiple ? fmt::format("x{}", *multiple) : "");
    }
}

} // namespace Platform::Games::SL_FOXI
