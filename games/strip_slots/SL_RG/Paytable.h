#pragma once

#include "InitDataConverter.h"
#include "kit/slot_client/SymbolInfoCard.h"

namespace Platform::Games::SL_RG {

class GameManager;

/// The rules page, whose payouts follow the bet.
class Paytable {
public:
    explicit Paytable(Node& page);

    /// Texts 0 to 7 show symbols 1 to 8 at the bet; text 8 shows symbol 8 again in multiples, and text 9 symbol 9,
    /// each only when it has payouts.
    void UpdateGameRulesDynamicTexts(const GameManager& game) const;

private:
    std::vector<Ref<Label>> ruleSymbolTexts;
    Ref<Label> totalLineCountText;
};

/// What the card beside a tapped symbol says.
Slot::CardContent SetupCardContent(int symbolId, const GameManager& game);

} // namespace Platform::Games::SL_RG
