#pragma once

#include "Messages.h"
#include "kit/slot_client/SymbolInfoCard.h"

namespace Platform::Games::SL_SV {

/// The rules page, whose payouts come from the init and stand at the bet.
class Paytable {
public:
    explicit Paytable(Node& page);

    void Update(const Slot::GameConfig& config, double bet) const;

private:
    /// By symbol id.
    std::vector<Ref<Label>> ruleSymbolTexts;
};

} // namespace Platform::Games::SL_SV
