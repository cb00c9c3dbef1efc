#pragma once

#include "Messages.h"
#include "kit/slot_client/MultiplierCards.h"

namespace Platform::Games::SL_QADO {

/// The rules page, whose payouts come from the init.
class Paytable {
public:
    explicit Paytable(Node& page);

    /// A payout that the server leaves out keeps its usual value.
    void UpdateGameRulesDynamicTexts(const ServerFeatures& features) const;

private:
    Slot::MultiplierCards ruleCards;
};

} // namespace Platform::Games::SL_QADO
