#pragma once

#include "SlotManager.h"

namespace Platform::Games::SL_WERN {

/// The first rules page's amounts, each the server's payout times the bet per line, for the bet chosen now, and the
/// coin whirl on the second; and the card of a tapped symbol, which says the same.
class Paytable : public Component {
public:
    Paytable(Node& page, Node& whirlPage, const Managed::Client& client, SlotManager& slotManager);

    /// By the rows of the page, from the top.
    static std::vector<std::pair<std::string, std::string>> Rows();

private:
    void LateUpdate() override;
    void InitialisePayTable();
    double PayoutOfRow(std::size_t row) const;

    Managed::Client client;
    Ref<SlotManager> slotManager;
    std::vector<Ref<Label>> amounts;
    int shownBet = -1;
};

} // namespace Platform::Games::SL_WERN
