#pragma once

#include "kit/line_slot/Records.h"

#include <span>

namespace Kit::LineSlot {

/// "5x - 100x", a line each for five, four and three of a kind; with a line bet, amounts in place of multipliers.
/// A count that pays nothing is left out. With `twoOfAKind`, a fourth multiplier gives a line for two, even of 0.
/// Without `namesCount` each line reads "x - 100x". A multiplier ends in `multiplierSuffix`. With `breaksFirst` the
/// first line too starts with a line break. `separator` stands between the count and the pay. With `keepsEmptyRows` a
/// count that pays nothing leaves its line empty in place of leaving it out.
std::string PayText(const Symbol& symbol, std::optional<double> lineBet, bool twoOfAKind = false,
                    bool namesCount = true, std::string_view amountSuffix = {}, std::string_view multiplierSuffix = "x",
                    bool breaksFirst = false, std::string_view separator = " - ", bool keepsEmptyRows = false);

/// The pays of a symbol's counts, each after the head that the game writes for its count (the count itself, its
/// markup and the line break before it), in `format` and with "x": "<color=white>5</color>  2.50x" and so on. A count
/// that pays nothing is left out; pays beyond the heads are not shown.
///
///     PayText(symbol.multiplier, {"5  ", "\n4  ", "\n3  "}, "f2");
std::string PayText(const std::vector<Json>& pays, std::span<const std::string_view> heads,
                    std::string_view format = {});

/// The texts of the paytable popup. A game lays its pages out with the two `Add` calls.
class Paytable : public Component {
public:
    /// A card with the symbol beside the text that is returned. Cards are filled in the order of the server's symbols.
    Label& AddSymbol(Node& parent, int id, Vec2 size);
    /// The same for the description of the symbol with that name, on a card named "About" and the name unless the game
    /// names it.
    Label& AddSpecial(Node& parent, const std::string& name, const Sprite& picture, Vec2 size,
                      std::string cardName = {});
    /// A text of the game's own layout that takes that description as a special's card does.
    void AddSpecial(const std::string& name, Label& text) { specials[name] = text; }
    /// The cards of the symbols from `from` up to `to`, in a grid "Pays" on `page`; each card is a cell.
    Node& AddPays(Node& page, int from, int to, const GridOptions& grid);
    /// The same for the symbols of those ids, in their order.
    Node& AddPays(Node& page, std::initializer_list<int> ids, const GridOptions& grid);
    /// The descriptions of the named symbols on `parent`, each on a card of `size` with the picture of the symbol
    /// whose id follows the last one's, from `firstId` on.
    void AddSpecials(Node& parent, int firstId, std::initializer_list<const char*> names, Vec2 size);
    /// The same for symbols named with their ids.
    void AddSpecials(Node& parent, std::initializer_list<std::pair<const char*, int>> symbols, Vec2 size);
    /// Either in a grid "Specials" on `page`; each card is a cell.
    Node& AddSpecials(Node& page, const GridOptions& grid, int firstId, std::initializer_list<const char*> names);
    Node& AddSpecials(Node& page, const GridOptions& grid, std::initializer_list<std::pair<const char*, int>> symbols);

    void PopulateSymbolsPayout(const std::vector<Symbol>& symbols, double lineBet) const;

    /// Amounts for the current bet; otherwise multipliers.
    bool showsAmounts = true;
    /// The first symbol of exactly that name; otherwise the last, in any case.
    bool matchesExactly = false;
    /// With `matchesExactly`, the last symbol of exactly that name, as where every symbol so named writes the text.
    bool exactTakesLast = false;
    /// A special that no symbol names keeps the text it had; off, it is emptied.
    bool keepsUnnamed = true;
    /// A fourth multiplier is what two of a kind pay.
    bool paysTwoOfAKind = false;
    /// Each line starts with the count it pays for, "5x - 100x"; otherwise "x - 100x".
    bool namesCount = true;
    /// After each amount, as "5x - 50x".
    std::string amountSuffix = {};
    /// After each multiplier, when it shows no amounts: "5x - 100x", or "5x - 100X" with "X".
    std::string multiplierSuffix = "x";
    /// Between the count and the pay: "5x - 100", or "5x = 100" with " = ".
    std::string countSeparator = " - ";
    /// Each card takes the server's symbol at the index of its own id.
    bool fillsById = false;
    /// Every line of pays starts with a line break, the first too.
    bool breaksFirst = false;
    /// A count that pays nothing leaves its line empty, so that each count keeps its row, as in cells of their own.
    bool keepsEmptyRows = false;
    /// A card whose symbol the server no longer sends, or sends with fewer than three pays, keeps what it showed;
    /// otherwise it is emptied.
    bool keepsUnsentPays = false;
    /// A list of the server's that runs out before the cards, or a symbol of it with fewer than three pays, is logged
    /// as the error it is, and the filling stops there: that card, those after it and the special cards keep what
    /// they showed.
    bool stopsAtShortPays = false;

private:
    std::vector<Ref<Label>> SymbolsText;
    std::vector<int> ids;
    std::map<std::string, Ref<Label>> specials;
};

/// A card with a picture at its left and a text, which is returned. The text shows literally.
Label& PayCard(Node& parent, std::string name, const Sprite& picture, Vec2 size, bool isProse = false);

} // namespace Kit::LineSlot
