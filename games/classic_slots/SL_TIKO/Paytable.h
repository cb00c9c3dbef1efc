#pragma once

#include "Messages.h"
#include "kit/slot_client/MultiplierCards.h"

namespace Platform::Games::SL_TIKO {

/// The rules page: each symbol's pay and the group pays from the init, and what the wilds and the wheels do.
class Paytable {
public:
    explicit Paytable(Node& page);

    /// A symbol that the init leaves out keeps its text.
    void UpdateGameRulesDynamicTexts(const Slot::GameConfig& config) const;
    /// Without payouts, the cards' own figures.
    void UpdateAnyPayouts(const AnyPayoutsData* payouts) const;

private:
    Slot::MultiplierCards symbolCards, anyCards;
};

} // namespace Platform::Games::SL_TIKO
