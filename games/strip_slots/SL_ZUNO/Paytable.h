#pragma once

#include "InitDataConverter.h"
#include "kit/buffer_reels/PayCards.h"

namespace Platform::Games::SL_ZUNO {

/// The rules page; its payouts come from the init and follow the bet.
class Paytable {
public:
    explicit Paytable(Node& page);

    void UpdateGameRulesDynamicTexts(const Slot::GameConfig& config, double bet) const;

private:
    PayCards cards;
};

} // namespace Platform::Games::SL_ZUNO
