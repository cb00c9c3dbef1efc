#pragma once

#include "InitDataConverter.h"
#include "kit/slot_client/SymbolInfoCard.h"

namespace Platform::Games::SL_QOWE {

/// The rules page: what the symbols pay on a line at the current bet, the wilds, the wheel and the free games.
class Paytable {
public:
    explicit Paytable(Node& page);

    void UpdateGameRulesDynamicTexts(const Configuration& config, double bet) const;

private:
    std::vector<Ref<Label>> ruleSymbolTexts;
};

/// What the card beside a tapped symbol says.
Slot::CardContent SetupCardContent(int symbolId, const Configuration& config, double bet);

} // namespace Platform::Games::SL_QOWE
