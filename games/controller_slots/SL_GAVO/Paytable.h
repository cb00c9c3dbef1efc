#pragma once

#include "Messages.h"
#include "kit/slot_controller/UIManager.h"

namespace Platform::Games::SL_GAVO {

/// One page, in multiples of the bet.
class Paytable {
public:
    explicit Paytable(UIManager& ui);

    void PopulateSymbolsPayout(const UiData& uiData, const AnyPayouts& anyPayouts) const;

private:
    /// By the server's name for each symbol or mix.
    std::map<std::string, Ref<Label>> SymbolsTexts;
};

} // namespace Platform::Games::SL_GAVO
