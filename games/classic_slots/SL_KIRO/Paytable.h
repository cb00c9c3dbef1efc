#pragma once

#include "Messages.h"
#include "kit/slot_client/MultiplierCards.h"

namespace Platform::Games::SL_KIRO {

/// The rules page: each symbol's pay from the init, and what the pig, the wild and the groups do.
class Paytable {
public:
    explicit Paytable(Node& page);

    /// A symbol that the init leaves out keeps its text.
    void UpdateGameRulesDynamicTexts(const Slot::GameConfig& config) const;

private:
    Slot::MultiplierCards symbolCards;
};

} // namespace Platform::Games::SL_KIRO
