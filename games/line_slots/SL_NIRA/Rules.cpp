/*
 * Lays out the paytable's three pages and later writes the init's data into them. Build makes the
 * cards and keeps references to their empty labels, so it has to run before either filling method.
 * Position ties data to labels: a card's place in its list is the symbol's number, and entries 0,
 * 1 and 2 stand for five, four and three of a kind. The wilds and the scatter are matched by name
 * instead. The component sits on the specials' page but fills labels on the other two as well.
 */
#include "Rules.h"

namespace Platform::Games::SL_NIRA {
namespace {

constexpr int allKindCount = 5;

Label& RuleCard(Node& parent, std::string name, const Sprite& picture, Vec2 size) {
    Node& card =
        Panel(parent, std::move(name),
              {.size = size, .fill = Rgb(0, 0.32f), .radius = 18, .border = Rgb(0xffd36b, 0.3f), .borderWidth = 2});
    // For a card 170 high the side is 130: the picture spans 16 to 146 from the left, and the
    // text's inset of 166 leaves a gap of 20.
    const float side = size.y - 40;
    Picture(card, "Picture", {.anchor = Anchor::Left, .at = {16, 0}, .size = {side, side}, .sprite = picture});
    Label& text =
        Text(card, "Text",
             {.anchor = Anchor::Fill,
              .style = TextStyle{.size = 28, .align = Align::Left, .wrap = true, .minSize = 16, .outsideText = true}});
    text.GetNode().Stretch(side + 36, 14, 18, 14);
    // This picture becomes sprite 0, the index that Bulleted writes into its text.
    text.SetSprites({Assets::GetSprite("bullet")}, "•");
    return text;
}

/// A symbol's card: its picture, and a row for each count, the count at the left of the cell that the init fills.
SymbolTextGroup PaysCard(Node& parent, int id, Vec2 size) {
    Node& card =
        Panel(parent, fmt::format("Pays{}", id),
              {.size = size, .fill = Rgb(0, 0.3f), .radius = 18, .border = Rgb(0xffffff, 0.12f), .borderWidth = 2});
    // The picture is bounded by the card's height and by 42% of its width. A card of 370 by 230
    // gives min(210, 155.4) = 155.4, so the counts start at 179.4 and the values at 239.4, 118.6
    // wide, which ends them 12 short of the right edge.
    const float side = std::min(size.y - 20, size.x * 0.42f);
    Picture(card, "Picture", {.anchor = Anchor::Left, .at = {10, 0}, .size = {side, side}, .sprite = SymbolSprite(id)});
    const float left = side + 24;
    const float row = (size.y - 40) / 3;
    const auto cell = [&](int count, int index) -> Ref<Label> {
        // Index 0 lies one row above the middle, 1 on it and 2 one row below: 63.3, 0 and -63.3
        // for a card 230 high.
        const float y = (1 - float(index)) * row;
        Text(card, fmt::format("Count{}", count),
             {.anchor = Anchor::Left,
              .at = {left, y},
              .size = {52, row},
              .text = fmt::format("{}x", count),
              .fontSize = 28,
              .font = Font::Bold,
              .color = Rgb(0xffd98a),
              .align = Align::Left});
        return Text(card, fmt::format("Text{}x", count),
                    {.anchor = Anchor::Left,
                     .at = {left + 60, y},
                     .size = {size.x - left - 72, row},
                     .fontSize = 32,
                     .font = Font::Bold,
                     .color = Rgb(0xffe9a8),
                     .align = Align::Left});
    };
    return {.Text5x = cell(5, 0), .Text4x = cell(4, 1), .Text3x = cell(3, 2)};
}

/// The cells for five, four and three, in that order.
std::array<Ref<Label>, 3> Cells(const SymbolTextGroup& group) { return {group.Text5x, group.Text4x, group.Text3x}; }

/// A count as the paytable writes it: its digits, or nothing for a count that pays nothing.
std::string Cell(int multiplier) { return multiplier == 0 ? std::string() : std::to_string(multiplier); }

} // namespace

// Walks from mark to mark and returns with the piece after the last one. An empty description
// still gives one bullet, and a mark at the very end gives a last bullet with no words. The mark
// must not be empty: it would match at the same place again and the loop would not end.
std::string Bulleted(std::string_view description, std::string_view mark) {
    std::string text = "<sprite=0>";
    std::size_t from = 0;
    while (true) {
        const std::size_t at = description.find(mark, from);
        // The pieces are escaped one by one, before joining, so that the sprite tags added here
        // still work as markup while the server's text does not.
        text += EscapeMarkup(description.substr(from, at == std::string_view::npos ? at : at - from));
        if (at == std::string_view::npos) return text;
        text += "\n<sprite=0>";
        from = at + mark.size();
    }
}

ParadeRules& ParadeRules::Build(Node& pays, int paying, Node& specials, Node& allOfAKind,
                                const std::array<Sprite, 3>& pictures) {
    ParadeRules& rules = specials.Add<ParadeRules>();
    const Vec2 payCard{370, 230};
    Node& grid = Grid(pays, "Pays", {.cell = payCard, .spacing = {20, 30}, .columns = 4});
    // Cards are added in id order because PopulateSymbolsPayout takes a card's index as the
    // symbol's number.
    for (int id = 0; id < paying; ++id) rules.SymbolsText.push_back(PaysCard(grid, id, payCard));

    const Vec2 card{1500, 170};
    Node& column = Grid(specials, "Cards", {.anchor = Anchor::Top, .cell = card, .spacing = {0, 16}, .columns = 1});
    rules.BlueWild_Text = RuleCard(column, "BlueWild", pictures[0], card);
    rules.GoldWild_Text = RuleCard(column, "GoldWild", pictures[1], card);
    rules.Scatter_Text = RuleCard(column, "Scatter", pictures[2], card);
    const Vec2 awardSize{460, 100};
    Node& awards =
        Grid(specials, "ScatterAwards",
             {.anchor = Anchor::Bottom, .at = {0, 100}, .cell = awardSize, .spacing = {30, 0}, .columns = 3});
    // Pointers to the three fields let one loop fill them; entry 0 is the award for 5 scatters, 1
    // for 4 and 2 for 3.
    std::array<Ref<Label>*, 3> spins = {&rules.ScatterFreeSpinstext.Text5x, &rules.ScatterFreeSpinstext.Text4x,
                                        &rules.ScatterFreeSpinstext.Text3x};
    for (int entry = 0; entry < 3; ++entry) {
        const int count = 5 - entry;
        Node& award =
            Panel(awards, fmt::format("Award{}", count), {.size = awardSize, .fill = Rgb(0, 0.32f), .radius = 18});
        Text(award, "Count",
             {.anchor = Anchor::Left,
              .at = {16, 0},
              .size = {90, 80},
              .text = fmt::format("{} ×", count),
              .fontSize = 40,
              .font = Font::Display});
        Picture(award, "Scatter", {.anchor = Anchor::Left, .at = {112, 0}, .size = {84, 84}, .sprite = pictures[2]});
        *spins[std::size_t(entry)] =
            Text(award, "Spins",
                 {.anchor = Anchor::Right, .at = {-16, 0}, .size = {240, 80}, .fontSize = 32, .font = Font::Bold});
    }

    Title(allOfAKind, "Heading",
          {.anchor = Anchor::Top, .at = {0, -10}, .size = {1400, 110}, .text = "ALL OF A KIND", .fontSize = 84});
    Text(allOfAKind, "About",
         {.anchor = Anchor::Top,
          .at = {0, -130},
          .size = {1400, 120},
          .text = "When every cell of the reels shows the same symbol, the board pays that many total bets in place of "
                  "its lines.",
          .style = TextStyle{.size = 32, .wrap = true}});
    const Vec2 plateSize{260, 260};
    Node& mults = Grid(
        allOfAKind, "Multipliers",
        {.anchor = Anchor::Bottom, .at = {0, 130}, .cell = plateSize, .spacing = {24, 0}, .columns = allKindCount});
    // The plates picture symbols 0 to 4, and SetMultiplierinfo writes multiplier i on plate i, so
    // this order must match the init's.
    for (int index = 0; index < allKindCount; ++index) {
        Node& plate =
            Panel(mults, fmt::format("Multiplier{}", index), {.size = plateSize, .fill = Rgb(0, 0.32f), .radius = 24});
        Picture(plate, "Symbol",
                {.anchor = Anchor::Top, .at = {0, -12}, .size = {130, 130}, .sprite = SymbolSprite(index)});
        rules.InfoMultiplierPageTexts.emplace_back(
            Title(plate, "Times", {.anchor = Anchor::Bottom, .at = {0, 40}, .size = {230, 70}, .fontSize = 56}));
        Text(plate, "Caption",
             {.anchor = Anchor::Bottom, .at = {0, 12}, .size = {230, 30}, .text = "TOTAL BETS", .fontSize = 22});
    }
    return rules;
}

// Fills the symbol rows, then the specials' words, then the free spins. An early return in the
// rows therefore leaves the words and the spins untouched too.
void ParadeRules::PopulateSymbolsPayout(const std::vector<Symbol>& symbols, const ParadeInit& init) const {
    for (std::size_t row = 0; row < SymbolsText.size(); ++row) {
        if (row >= symbols.size())
            return Log::Error("[UIManager] The paytable has a row {} but the init sends no symbol for it", row);
        const std::vector<Json>& multiplier = symbols[row].multiplier;
        const std::array<Ref<Label>, 3> cells = Cells(SymbolsText[row]);
        for (std::size_t entry = 0; entry < cells.size(); ++entry) {
            // A symbol with two multipliers fills its cells for five and four, then stops here at
            // entry 2 and reports 3 of a kind.
            if (entry >= multiplier.size())
                return Log::Error("[UIManager] The init's symbol {} has no multiplier for {} of a kind", row,
                                  5 - entry);
            cells[entry]->SetText(Cell(multiplier[entry].AsInt()));
        }
    }
    // The specials are found by name in any letter case, wherever they stand in the list. Other
    // names are passed over, and of two symbols with the same name the later one's words stay.
    for (const Symbol& symbol : symbols) {
        const std::string name = ToUpper(symbol.name);
        // The scatter's text splits only where a space follows the line break, and that space goes
        // with the mark; a bare line break stays inside its bullet. The gold wild's text splits at
        // each line break, and the blue wild's gets no bullets.
        if (name == "SCATTER") Scatter_Text->SetText(Bulleted(symbol.description, "\n "));
        else if (name == "BLUEWILD") BlueWild_Text->SetText(EscapeMarkup(symbol.description));
        else if (name == "GOLDWILD") GoldWild_Text->SetText(Bulleted(symbol.description, "\n"));
    }
    const std::array<Ref<Label>, 3> spins = Cells(ScatterFreeSpinstext);
    for (std::size_t entry = 0; entry < spins.size(); ++entry) {
        if (entry >= init.freeSpinCounts.size())
            return Log::Error("[UIManager] The init awards no free spins for {} scatters", 5 - entry);
        spins[entry]->SetText(fmt::format("{} FREE SPINS", init.freeSpinCounts[entry]));
    }
}

void ParadeRules::SetMultiplierinfo(const ParadeInit& init) const {
    // Stops at the shorter of the two lists without an error: four multipliers leave the fifth
    // plate as it was, and a sixth is ignored.
    for (std::size_t index = 0; index < std::min(init.allKindMults.size(), InfoMultiplierPageTexts.size()); ++index)
        InfoMultiplierPageTexts[index]->SetText(std::to_string(init.allKindMults[index]));
}

} // namespace Platform::Games::SL_NIRA
