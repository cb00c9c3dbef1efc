#pragma once

#include "SlotManager.h"

namespace Platform::Games::SL_ZEXA {

/// The rules, on three pages: each symbol's pays at the bet chosen now, each the server's factor times the bet per
/// line; the moons; and the features. A tapped symbol's card says the same.
class Paytable : public Component {
public:
    Paytable(const Slot::RulePages& pages, const Managed::Client& client, SlotManager& slotManager);

    /// The symbols of the rows, from the top.
    static constexpr std::array rowSymbols{12, 8, 7, 5, 6, 4, 0, 1, 2, 3};
    /// "5  3X" and so on, the longest match first.
    std::string PayText(int symbolId) const;

private:
    void InitialisePayTable();

    Managed::Client client;
    Ref<SlotManager> slotManager;
    std::vector<Ref<Label>> rows;
};

} // namespace Platform::Games::SL_ZEXA
