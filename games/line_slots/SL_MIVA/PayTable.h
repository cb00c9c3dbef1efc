#pragma once

#include "Messages.h"
#include "kit/line_slot/Cabinet.h"
#include "kit/line_slot/Paytable.h"
#include "kit/line_slot/PaytablePages.h"

namespace Platform::Games::SL_MIVA {

using namespace Kit;
using namespace Kit::LineSlot;

/// The symbols of the summit. A row of three pays the symbol's own amount; a pair from the left, or a goat, eagle or
/// ox in the middle, pays the mixed amount. Cowbells award free spins and cable cars win the jackpot.
enum SymbolId { fox = 5, goat = 6, eagle = 7, ox = 8, cowbell = 9, cableCar = 10, mixed = 11 };

/// One entry of the pay table beside the reels: the amount at the current bet, and its light for a winning row.
struct PayoutHandler {
    int id = 0;
    Ref<Label> text;
    Ref<Node> imageAnimation;
};

/// The pay table beside the reels, which always shows every pay at the current bet.
class PayTable : public Component {
public:
    explicit PayTable(const Cabinet& cabinet);

    /// At a bet of `bet`; the mixed rows pay `anyPayout`. The paytable popup's texts with it.
    void Fill(const std::vector<PaySymbol>& symbols, double anyPayout, double bet) const;
    /// The paytable popup's texts alone: the table beside the reels keeps its amounts.
    void FillPopup(const std::vector<PaySymbol>& symbols) const;
    /// Every entry of that id; -1 lights none.
    void Light(int id);
    void Unlight();
    /// The entry whose amount is that of the mixed rows.
    static constexpr std::size_t mixedEntry = 12;

private:
    void BuildPopup(const Cabinet& cabinet);

    std::vector<PayoutHandler> payoutHandlers;
    /// In the paytable popup: the multiplier of each symbol, in the server's order, and the two rule texts.
    std::vector<Ref<Label>> SymbolsText;
    Ref<Label> Bonus_Text, Jackpot_Text;
    /// The lights of the last win.
    std::vector<Ref<Node>> coinsAnim;
};

/// The entry that a winning row lights: its symbol's for three alike, the mixed rows' for the rest, -1 for none.
int GetWinAnimId(const std::array<int, 3>& row);

} // namespace Platform::Games::SL_MIVA
