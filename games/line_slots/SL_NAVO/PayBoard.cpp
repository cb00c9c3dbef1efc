/*
 * Builds two views of the same pays, a win table on the game node and a grid in the paytable
 * popup, and fills both with amounts for a line bet. The constructor creates the labels and keeps
 * them in lists, which PopulateSymbolsPayout later addresses by position alone. The order in which
 * labels are added is therefore the order in which pays must be written.
 */
#include "PayBoard.h"

namespace Platform::Games::SL_NAVO {
namespace {

struct Combination {
    std::array<int, 3> symbols;
    std::string caption = {};
};

Label& AddCombination(Node& parent, std::string name, const Combination& combination, Vec2 size) {
    Node& row = Panel(parent, std::move(name), {.size = size, .fill = Rgb(0xffffff, 0.07f), .radius = 14});
    // The three pictures share at most 54% of the width, leaving the rest to the readout: a 520 by
    // 134 cell gives min(126, 93.6) = 93.6 each.
    const float side = std::min(size.y - 8, size.x * 0.18f);
    float x = 8;
    for (const int id : combination.symbols) {
        Picture(row, "Symbol", {.anchor = Anchor::Left, .at = {x, 0}, .size = Vec2(side), .sprite = SymbolSprite(id)});
        x += side;
    }
    return Readout(
        row, "Pay",
        {.anchor = Anchor::Right, .at = {-8, 0}, .size = {size.x - x - 16, size.y}, .caption = combination.caption});
}

} // namespace

PayBoard::PayBoard(const Cabinet& cabinet) {
    BuildWinTable(*cabinet.game);
    BuildPopup(cabinet.ui->paytable->GetNode());
}

void PayBoard::BuildWinTable(Node& game) {
    Node& table = Panel(game, "WinTable", {.at = {700, 70}, .size = {420, 700}});
    Title(table, "Title",
          {.anchor = Anchor::Top, .at = {0, -26}, .size = {360, 64}, .text = "WIN TABLE", .fontSize = 52});
    Node& rows = Column(table, "Rows", {.at = {0, -34}, .spacing = 8});
    for (int id = 0; id <= wild; ++id)
        tableText.emplace_back(AddCombination(rows, fmt::format("Row{}", id), {{id, id, id}}, {364, 74}));
    // Only the display order changes here; tableText stays indexed by symbol id.
    rows.Child(wild).SetAsFirstSibling();

    Image& lights = Picture(table, "Lights", {.anchor = Anchor::Fill, .size = {16, 16}, .sprite = "table-lights/0"});
    lights.GetNode().SetActive(false);
    winTableAnimation = lights.GetNode().Add<ImageAnimation>();
    winTableAnimation->SetSequence("table-lights");
    // ShowLights merely switches the node on and off, so the animation has to start on being
    // shown.
    winTableAnimation->StartonShow = true;
}

void PayBoard::BuildPopup(Node& page) {
    const Vec2 size{520, 134};
    Node& pays = Grid(page, "Pays", {.anchor = Anchor::Top, .cell = size, .columns = 3});
    const auto add = [&](const Combination& combination) {
        SymbolsText.emplace_back(AddCombination(pays, fmt::format("Pays{}", SymbolsText.size()), combination, size));
    };
    for (int id = 0; id <= wild; ++id) add({{id, id, id}});
    // These five follow the same order as the pays listed in PopulateSymbolsPayout.
    add({{0, 1, 2}, "ANY SEVENS"});
    add({{0, 3, 0}, "ANY ORANGE"});
    add({{1, 4, 1}, "ANY GRAY"});
    add({{2, 5, 2}, "ANY BLUE"});
    add({{3, 4, 5}, "ANY BARS"});

    Node& specials = Row(page, "Specials", {.anchor = Anchor::Bottom});
    jackpot_text = AddCombination(specials, "Jackpot", {{wild, wild, wild}, "JACKPOT, LINE 1"}, {788, 176});
    PayCard(specials, "AboutWild", SymbolSprite(wild), {788, 176}, true)
        .SetText("Substitute any 7 symbol multiplies winnings \n multiplier stack.");
}

void PayBoard::PopulateSymbolsPayout(const std::vector<SymbolPayout>& symbols, const Features& features,
                                     double lineBet) const {
    // A pay of 20 at a line bet of 0.5 shows as 10; the jackpot multiplier is shown unscaled.
    const auto amountOf = [lineBet](double pay) { return FormatNumber(pay * lineBet) + "X"; };
    jackpot_text->SetText(fmt::format("{}X", features.jackpotMultiplier));
    // Symbols past the wild have no label and are skipped; with fewer symbols, the remaining
    // labels keep their text.
    for (std::size_t id = 0; id < std::min(symbols.size(), tableText.size()); ++id) {
        SymbolsText[id]->SetText(amountOf(symbols[id].payout));
        tableText[id]->SetText(amountOf(symbols[id].payout));
    }
    // Requires anyPayout to be present, as value() throws on an empty optional.
    const AnyPayout& any = features.anyPayout.value();
    // The mixed pays start after the seven single-symbol labels, at index 7, however many symbols
    // arrived.
    std::size_t slot = tableText.size();
    for (const double pay : {any.seven, any.orange, any.gray, any.blue, any.bar})
        SymbolsText[slot++]->SetText(amountOf(pay));
}

} // namespace Platform::Games::SL_NAVO
