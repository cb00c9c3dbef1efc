#pragma once

#include "Messages.h"

namespace Platform::Games::SL_TRAX {

/// The paytable's pays and the three joker prizes, which follow the bet, and the scatters' words from the init.
class PaytableTexts : public Component {
public:
    /// The pays on the first page, the scatters' and the joker's words on the second; the prizes in the top panel.
    static PaytableTexts& Build(Node& pays, Node& rules, Node& topPanel);

    void PopulateSymbolsPayout(const std::vector<PaySymbol>& symbols, double bet);
    void SetLargePayoutUI(const std::vector<double>& prizes, double bet);
    /// Labels elsewhere that show the prizes too, Minor first.
    void Mirror(std::array<Ref<Label>, 3> labels) { mirrors.push_back(labels); }

private:
    std::vector<Ref<Label>> SymbolsText;
    Ref<Label> BlueFS_Text, PurpleFS_Text;
    std::array<Ref<Label>, 3> prizeTexts;
    std::vector<std::array<Ref<Label>, 3>> mirrors;
};

} // namespace Platform::Games::SL_TRAX
