/*
 * Turns a slot game's symbols into the texts of its paytable. The Add methods build cards and
 * remember their labels: pay labels in `SymbolsText`, in step with `ids`, and description labels
 * in `specials` under the symbol's name. PopulateSymbolsPayout later walks both with the server's
 * symbols, formatting pays through the first PayText. It only replaces texts, so it can run again
 * for a new bet, but a card must be added before the call that is to fill it.
 */
#include "kit/line_slot/Paytable.h"

#include "kit/line_slot/SymbolCell.h"

namespace Kit::LineSlot {

// Multipliers come highest count first, so index 0 is five of a kind and the count is 5 - index.
// Fewer than three multipliers give an empty text. For {100, 0, 20} and a line bet of 0.1 the
// lines are "5x - 10" and "3x - 2".
std::string PayText(const Symbol& symbol, std::optional<double> lineBet, bool twoOfAKind, bool namesCount,
                    std::string_view amountSuffix, std::string_view multiplierSuffix, bool breaksFirst,
                    std::string_view separator, bool keepsEmptyRows) {
    if (symbol.multiplier.size() < 3) return {};
    std::string text;
    const int counts = twoOfAKind && symbol.multiplier.size() > 3 ? 4 : 3;
    for (int index = 0; index < counts; ++index) {
        const double multiplier = symbol.multiplier[index].AsDouble();
        // The break depends on the index, not on what has been written. When five of a kind pays
        // nothing, the text therefore still begins with the break of the next line.
        const std::string_view lineBreak = index > 0 || breaksFirst ? "\n" : "";
        if (multiplier == 0 && index < 3) {
            if (keepsEmptyRows) text += lineBreak;
            continue;
        }
        const std::string pay = lineBet ? FormatNumber(multiplier * *lineBet) + std::string(amountSuffix)
                                        : FormatNumber(multiplier) + std::string(multiplierSuffix);
        const std::string count = namesCount ? FormatNumber(5 - index) : std::string();
        text += fmt::format("{}{}x{}{}", lineBreak, count, separator, pay);
    }
    return text;
}

std::string PayText(const std::vector<Json>& pays, std::span<const std::string_view> heads, std::string_view format) {
    std::string text;
    // The shorter list bounds the loop, so neither is read past its end.
    for (std::size_t count = 0; count < std::min(pays.size(), heads.size()); ++count)
        if (const double pay = pays[count].AsDouble(); pay != 0)
            text += std::string(heads[count]) + FormatNumber(pay, format) + "x";
    return text;
}

// The picture is a square that leaves 20 of the height free and takes at most 42% of the width,
// 28% for prose. A 200 by 100 card gets a side of 80, or 56 for prose. The text starts at side +
// 24, clear of the picture, which ends at side + 10.
Label& PayCard(Node& parent, std::string name, const Sprite& picture, Vec2 size, bool isProse) {
    Node& card =
        Panel(parent, std::move(name),
              {.size = size, .fill = Rgb(0, 0.3f), .radius = 18, .border = Rgb(0xffffff, 0.12f), .borderWidth = 2});
    const float side = std::min(size.y - 20, size.x * (isProse ? 0.28f : 0.42f));
    Picture(card, "Picture", {.anchor = Anchor::Left, .at = {10, 0}, .size = {side, side}, .sprite = picture});
    const TextStyle style{.font = isProse ? Font::Body : Font::Bold,
                          .size = isProse ? 27.0f : 30.0f,
                          .color = isProse ? Color::White : Rgb(0xffe9a8),
                          .align = Align::Left,
                          .wrap = isProse,
                          .minSize = 16,
                          .ellipsis = true,
                          .outsideText = true};
    Label& text = Text(card, "Text", {.anchor = Anchor::Fill, .style = style});
    text.GetNode().Stretch(side + 24, 10, 12, 10);
    return text;
}

Label& Paytable::AddSymbol(Node& parent, int id, Vec2 size) {
    // Both lists must grow together: PopulateSymbolsPayout takes `ids[index]` as the id of the
    // card at `SymbolsText[index]`.
    ids.push_back(id);
    return *SymbolsText.emplace_back(PayCard(parent, fmt::format("Pays{}", id), SymbolSprite(id), size));
}

Label& Paytable::AddSpecial(Node& parent, const std::string& name, const Sprite& picture, Vec2 size,
                            std::string cardName) {
    if (cardName.empty()) cardName = "About" + name;
    // The map holds one label for each name, so a second special of the same name takes the place
    // of the first, which is then no longer filled.
    return *(specials[name] = PayCard(parent, std::move(cardName), picture, size, true));
}

Node& Paytable::AddPays(Node& page, int from, int to, const GridOptions& grid) {
    Node& pays = Grid(page, "Pays", grid);
    for (int id = from; id < to; ++id) AddSymbol(pays, id, grid.cell);
    return pays;
}

Node& Paytable::AddPays(Node& page, std::initializer_list<int> ids, const GridOptions& grid) {
    Node& pays = Grid(page, "Pays", grid);
    for (const int id : ids) AddSymbol(pays, id, grid.cell);
    return pays;
}

void Paytable::AddSpecials(Node& parent, int firstId, std::initializer_list<const char*> names, Vec2 size) {
    int id = firstId;
    for (const char* name : names) AddSpecial(parent, name, SymbolSprite(id++), size);
}

void Paytable::AddSpecials(Node& parent, std::initializer_list<std::pair<const char*, int>> symbols, Vec2 size) {
    for (const auto& [name, id] : symbols) AddSpecial(parent, name, SymbolSprite(id), size);
}

Node& Paytable::AddSpecials(Node& page, const GridOptions& grid, int firstId,
                            std::initializer_list<const char*> names) {
    Node& specials = Grid(page, "Specials", grid);
    // The local `specials` is the grid and hides the map of that name; the labels still reach the
    // map through AddSpecial.
    AddSpecials(specials, firstId, names, grid.cell);
    return specials;
}

Node& Paytable::AddSpecials(Node& page, const GridOptions& grid,
                            std::initializer_list<std::pair<const char*, int>> symbols) {
    Node& specials = Grid(page, "Specials", grid);
    AddSpecials(specials, symbols, grid.cell);
    return specials;
}

void Paytable::PopulateSymbolsPayout(const std::vector<Symbol>& symbols, double lineBet) const {
    const std::optional<double> bet = showsAmounts ? std::optional(lineBet) : std::nullopt;
    for (std::size_t index = 0; index < SymbolsText.size(); ++index) {
        // A negative id turns into a huge unsigned index and so counts as a symbol that was not
        // sent.
        const std::size_t symbol = fillsById ? std::size_t(ids[index]) : index;
        if (stopsAtShortPays && (symbol >= symbols.size() || symbols[symbol].multiplier.size() < 3)) {
            Log::Error("The paytable has no three pays for its symbol {}: the server sends {} symbols", symbol,
                       symbols.size());
            return;
        }
        if (keepsUnsentPays && (symbol >= symbols.size() || symbols[symbol].multiplier.size() < 3)) continue;
        // A card whose symbol the server no longer sends shows nothing rather than the pays of an earlier init.
        SymbolsText[index]->SetText(symbol < symbols.size()
                                        ? PayText(symbols[symbol], bet, paysTwoOfAKind, namesCount, amountSuffix,
                                                  multiplierSuffix, breaksFirst, countSeparator, keepsEmptyRows)
                                        : std::string());
    }

    for (const auto& [name, label] : specials) {
        std::optional<std::string> description;
        for (const Symbol& symbol : symbols) {
            // Without the break a later match overwrites an earlier one, so the last wins. For the
            // names WILD, Wild, Wild, wild and a special "Wild", ignoring case ends at the fourth,
            // an exact match stops at the second, and `exactTakesLast` goes on to the third.
            if (matchesExactly ? symbol.name != name : !EqualsIgnoreCase(symbol.name, name)) continue;
            description = symbol.description;
            if (matchesExactly && !exactTakesLast) break;
        }
        if (description || !keepsUnnamed) label->SetText(description.value_or(""));
    }
}

} // namespace Kit::LineSlot
