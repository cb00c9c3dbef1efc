#pragma once

#include "Messages.h"

namespace Platform::Games::SL_ZUQI {

/// The info slides' amounts, which follow the total bet: each symbol's largest multiplier, the three wild combinations
/// and the top pay. A later init changes the multipliers, which show at the next bet change.
class PaytableTexts : public Component {
public:
    /// The symbols on the first page, the wild combinations on the second.
    static PaytableTexts& Build(Node& symbolPage, Node& wildPage);

    void InitialiseUI(const std::vector<PaySymbol>& symbols);
    void SetBet(double totalBet);

private:
    Ref<Label> TotalBetAmountText, PayoutText;
    std::map<int, Ref<Label>> symbolTexts;
    std::array<Ref<Label>, 3> wildComboTexts;
    std::map<int, double> symbolPayoutMultipliers;
    double maxPayoutMultiplier = 0;
};

} // namespace Platform::Games::SL_ZUQI
