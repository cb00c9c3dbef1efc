#pragma once

#include "Messages.h"
#include "kit/slot_client/SymbolInfoCard.h"

namespace Platform::Games::SL_SV {

/// The rules page, whose payouts come from the init and stand at the bet: five cards, each for the symbols that pay
/// alike, with the pays of the first, a line "count - amount" for each.
class Paytable {
public:
    explicit Paytable(Node& page);

    void Update(const Slot::GameConfig& config, double bet) const;
    /// The count of lines, a plain number, in its row over the page's words on the lines.
    void ShowLineCount(int count) const;
    /// "5 - 100", "4 - 40", ...: by position from five down.
    static std::string PayLines(const Slot::SymbolInfo& symbol, double bet);

private:
    struct Card {
        int symbolId = 0;
        Ref<Label> text;
    };
    std::vector<Card> cards;
    Ref<Label> totalLineCountText;
};

} // namespace Platform::Games::SL_SV
