#pragma once

#include "InitDataConverter.h"
#include "kit/slot_client/SymbolInfoCard.h"

namespace Platform::Games::SL_VOZU {

/// The rules page, whose payouts come from the init.
class Paytable {
public:
    explicit Paytable(Node& page);

    void UpdateGameRulesDynamicTexts(const Slot::GameConfig& config) const;

private:
    /// By symbol id.
    std::vector<Ref<Label>> ruleSymbolTexts;
};

/// What the card beside a tapped symbol says.
Slot::CardContent SetupCardContent(int symbolId, const Slot::GameConfig& config, double bet);

} // namespace Platform::Games::SL_VOZU
