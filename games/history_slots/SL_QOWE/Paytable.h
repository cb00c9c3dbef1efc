#pragma once

#include "InitDataConverter.h"
#include "kit/slot_client/RulePages.h"
#include "kit/slot_client/SymbolInfoCard.h"

namespace Platform::Games::SL_QOWE {

/// The rules, in pages that a swipe also turns: what the symbols pay as multiples of the bet per line, the wilds, the
/// wheel and the free games.
class Paytable {
public:
    static constexpr int pageCount = 4;
    /// The panel pops in as it opens, and its back button shrinks it away before it hides.
    static constexpr Slot::RulesMotion motion{
        .way = Slot::RulesMotion::Way::Pop, .openSeconds = 0.3f, .closeSeconds = 0.25f};
    /// A shorter move of the pointer over the pages turns none.
    static constexpr float swipeDistance = 100;

    explicit Paytable(Slot::RulePages& pages);

    void UpdateGameRulesPaytable(const Configuration& config) const;

private:
    std::vector<Ref<Label>> ruleSymbolTexts;
};

/// What the card beside a tapped symbol says.
Slot::CardContent SetupCardContent(int symbolId, const Configuration& config);
/// "5  100x" for each entry above 0 of a list that runs from five of a kind down, the scatter pays when there are any.
std::string PayLines(const Configuration& config, int symbolId);

} // namespace Platform::Games::SL_QOWE
