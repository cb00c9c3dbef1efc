#pragma once

#include "Messages.h"
#include "kit/slot_client/SymbolInfoCard.h"

namespace Platform::Games::SL_VUNO {

/// The paytable page, whose payouts come from the init, and the card beside a tapped symbol.
class InfoPage {
public:
    explicit InfoPage(Node& page);

    /// The page is written when it is shown, and again when a new init comes while it shows.
    bool IsShown() const { return content->IsActive(); }

    /// Writes what the init says; a label whose data is missing keeps what it showed.
    void Update(const CloverHoardGameConfig& config) const;
    /// The five-, four- and three-of-a-kind lines, the largest first: from the payouts, or else from the multipliers.
    static std::optional<std::array<double, 3>> TryGetPayouts(const CloverHoardSymbolInfo& symbol);
    /// The server's description shows as it stands; only the payout labels are markup.
    Slot::CardContent Describe(int symbolId, const CloverHoardGameConfig& config, double bet) const;

private:
    Ref<Node> content;
    /// By symbol id, for the paying symbols.
    std::vector<Ref<Label>> payTexts;
    Ref<Label> lowSymbolAnyPayText, jadeShrineDescriptionText, wildMaximumDescriptionText, ultraWheelRangesText;
};

} // namespace Platform::Games::SL_VUNO
