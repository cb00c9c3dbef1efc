#pragma once

#include "InitDataConverter.h"

namespace Platform::Games::SL_ZUNO {

/// The rules page; its payouts come from the init and follow the bet.
class Paytable {
public:
    explicit Paytable(Node& page);

    void UpdateGameRulesDynamicTexts(const Slot::GameConfig& config, double bet) const;

private:
    std::vector<Ref<Label>> ruleSymbolTexts;
};

/// A line for each payout from the longest match down, in `pattern` "{0}" is the count and "{1}" the amount.
std::string PayLines(const Slot::SymbolInfo& symbol, int reelCount, double bet, std::string_view pattern);

} // namespace Platform::Games::SL_ZUNO
