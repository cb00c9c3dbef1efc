#pragma once

#include "Messages.h"
#include "kit/line_slot/PaytablePages.h"

namespace Platform::Games::SL_NIRA {

/// The server's words split at each `mark`, each piece shown literally and every piece after a coin: the paytable's
/// way of listing a special symbol's rules.
std::string Bulleted(std::string_view description, std::string_view mark);

/// The rules pages of the paytable: the wilds and the scatter in the server's words, the spins that scatters award,
/// and the multipliers of all of a kind.
class ParadeRules : public Component {
public:
    static ParadeRules& Build(Node& specials, Node& allOfAKind, const std::array<Sprite, 3>& pictures);

    /// Fills what the init gives, leaving what it lacks as it was.
    void PopulateSymbolsPayout(const std::vector<Symbol>& symbols, const ParadeInit& init) const;
    void SetMultiplierinfo(const ParadeInit& init) const;

private:
    Ref<Label> Scatter_Text, BlueWild_Text, GoldWild_Text;
    /// For five, four and three scatters.
    std::vector<Ref<Label>> ScatterFreeSpinstext;
    std::vector<Ref<Label>> InfoMultiplierPageTexts;
};

} // namespace Platform::Games::SL_NIRA
