#pragma once

#include "InitDataConverter.h"
#include "kit/slot_client/SymbolInfoCard.h"

namespace Platform::Games::SL_QOVI {

/// The rules page: each symbol's pay on a line, the mixed combinations, and the bet multiplier, from the init.
class Paytable {
public:
    explicit Paytable(Node& page);

    void UpdateGameRulesDynamicTexts(const Configuration& config, double bet) const;

private:
    std::vector<Ref<Label>> ruleSymbolTexts;
    Ref<Label> anyBarsText, anySevensText, anyWildsText, ruleBetText;
};

/// What the card beside a tapped symbol says.
Slot::CardContent SetupCardContent(int symbolId, const Slot::GameConfig& config, double bet);

} // namespace Platform::Games::SL_QOVI
