#pragma once

#include "kit/slot_client/Records.h"

namespace Kit {

/// A line for each payout of a symbol, from the longest match down; in `pattern` "{0}" is the count and "{1}" the
/// amount at the bet.
std::string PayLines(const Slot::SymbolInfo& symbol, int reelCount, double bet, std::string_view pattern);

/// The pay cards of the rules page, one for each of the symbols 0 to `paidSymbols` - 1 ("symbol/ID"), whose amounts
/// follow the bet.
class PayCards {
public:
    /// `hidesUnknown`: the card of a symbol that the init does not list is hidden, not left empty.
    PayCards(Node& page, int paidSymbols, bool hidesUnknown = false);

    void Update(const Slot::GameConfig& config, double bet) const;

private:
    std::vector<Ref<Label>> texts;
    bool hidesUnknown = false;
};

} // namespace Kit
