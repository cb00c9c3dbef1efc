#pragma once

#include "InitDataConverter.h"
#include "kit/buffer_reels/PayCards.h"
#include "kit/slot_client/SymbolInfoCard.h"

namespace Platform::Games::SL_KOMZ {

/// The rules page; its payouts come from the init and follow the bet.
class Paytable {
public:
    explicit Paytable(Node& page);

    void UpdateGameRulesDynamicTexts(const Slot::GameConfig& config, double bet) const;

private:
    PayCards cards;
};

/// What the card beside a tapped symbol says.
Slot::CardContent SetupCardContent(int symbolId, const Slot::GameConfig& config, double bet);

} // namespace Platform::Games::SL_KOMZ
