#pragma once

#include "Messages.h"
#include "kit/slot_controller/UIManager.h"

namespace Platform::Games::SL_FOXI {

/// The information pages.
class Paytable {
public:
    explicit Paytable(UIManager& ui);

    void Populate(const Features& features, const GameData& game) const;
    /// The multiples of the diamonds' page.
    void ShowDiamondPayouts(const Features& features) const;

    /// By the server's name for each symbol.
    std::map<std::string, Ref<Label>> SymbolsTexts;

private:
    std::map<int, Ref<Label>> infoPageDiamondPayoutText;
    Ref<Node> lines;
};

} // namespace Platform::Games::SL_FOXI
