#pragma once

#include "Messages.h"
#include "kit/line_slot/PaytablePages.h"

namespace Platform::Games::SL_NIRA {

/// The server's words split at each `mark`, each piece shown literally and every piece after a coin: the paytable's
/// way of listing a special symbol's rules.
std::string Bulleted(std::string_view description, std::string_view mark);

/// The paytable's cells for five, four and three of a kind of one symbol.
struct SymbolTextGroup {
    Ref<Label> Text5x, Text4x, Text3x;
};

/// The paytable's pages: the paying symbols' multipliers, each count in a cell of its own; the wilds and the scatter
/// in the server's words, with the spins that scatters award; and the multipliers of all of a kind.
class ParadeRules : public Component {
public:
    /// The cards of the symbols from 0 up to `paying` on `pays`.
    static ParadeRules& Build(Node& pays, int paying, Node& specials, Node& allOfAKind,
                              const std::array<Sprite, 3>& pictures);

    /// Row j takes the server's symbol j. Data that falls short stops the filling at its first missing entry, with an
    /// error, and leaves what was filled before.
    void PopulateSymbolsPayout(const std::vector<Symbol>& symbols, const ParadeInit& init) const;
    void SetMultiplierinfo(const ParadeInit& init) const;

private:
    std::vector<SymbolTextGroup> SymbolsText;
    Ref<Label> Scatter_Text, BlueWild_Text, GoldWild_Text;
    /// The spins that five, four and three scatters award.
    SymbolTextGroup ScatterFreeSpinstext;
    std::vector<Ref<Label>> InfoMultiplierPageTexts;
};

} // namespace Platform::Games::SL_NIRA
