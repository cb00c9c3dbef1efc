#pragma once

#include "InitDataConverter.h"
#include "kit/slot_client/SymbolInfoCard.h"

namespace Platform::Games::SL_JAVU {

/// The rules pages, whose payouts and counts come from the init.
class Paytable {
public:
    explicit Paytable(Node& page);

    /// The pays at the bet, and "20 Lines" made the init's count, or "243 Ways".
    void UpdateGameRulesDynamicTexts(const JavuConfig& config, double bet) const;

private:
    std::map<Cast, Ref<Label>> ruleSymbolTexts;
    Ref<Label> linesText;
};

/// What the card beside a tapped symbol says.
Slot::CardContent SetupCardContent(int symbolId, const JavuConfig& config, double bet);

} // namespace Platform::Games::SL_JAVU
