#pragma once

#include "Messages.h"
#include "kit/slot_client/SymbolInfoCard.h"

namespace Platform::Games::SL_VUNO {

/// The paytable page, whose payouts come from the init, and the card beside a tapped symbol.
class InfoPage {
public:
    explicit InfoPage(Node& page);

    void Update(const CloverHoardGameConfig& config) const;
    /// The server's description shows as it stands; only the payout labels are markup.
    Slot::CardContent Describe(int symbolId, const CloverHoardGameConfig& config, double bet) const;

private:
    /// By symbol id, for the paying symbols.
    std::vector<Ref<Label>> payTexts;
};

} // namespace Platform::Games::SL_VUNO
