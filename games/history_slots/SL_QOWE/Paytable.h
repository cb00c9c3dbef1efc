#pragma once

#include "InitDataConverter.h"
#include "kit/slot_client/RulePages.h"
#include "kit/slot_client/SymbolInfoCard.h"

namespace Platform::Games::SL_QOWE {

/// The rules, in pages: what the symbols pay on a line at the current bet, the wilds, the wheel and the free games.
class Paytable {
public:
    static constexpr int pageCount = 4;

    explicit Paytable(const Slot::RulePages& pages);

    void UpdateGameRulesDynamicTexts(const Configuration& config, double bet) const;

private:
    std::vector<Ref<Label>> ruleSymbolTexts;
};

/// What the card beside a tapped symbol says.
Slot::CardContent SetupCardContent(int symbolId, const Configuration& config, double bet);

} // namespace Platform::Games::SL_QOWE
