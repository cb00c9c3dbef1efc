#pragma once

#include "InitDataConverter.h"
#include "kit/slot_client/MultiplierCards.h"
#include "kit/slot_client/RulePages.h"
#include "kit/slot_client/SymbolInfoCard.h"

namespace Platform::Games::SL_QOVI {

/// The rules, in pages: each symbol's payout and what the best of them pay at the bet, the mixed combinations, and
/// the bet multiplier, from the init.
class Paytable {
public:
    static constexpr int pageCount = 3;
    /// The panel pops in as a popup does, and its back button swells it a little before it shrinks away.
    static constexpr Slot::RulesMotion motion{.way = Slot::RulesMotion::Way::Pop,
                                              .openSeconds = 0.3f,
                                              .closeSeconds = 0.2f,
                                              .closePeak = 1.1f,
                                              .swellSeconds = 0.1f};

    explicit Paytable(const Slot::RulePages& pages);

    void UpdateGameRulesDynamicTexts(const Configuration& config, double bet) const;

private:
    /// Three of a kind of each symbol but the blank, and its payout.
    Slot::MultiplierCards ruleSymbolCards;
    /// Any bars, any sevens and any wilds, each named before its payout.
    Slot::MultiplierCards mixedCards;
    /// What symbols 0, 1 and 2 and any wilds pay at the chosen bet.
    Ref<Label> mainCrownRubyText, mainRoyalGarnetText, mainWildText, mainAnyWildText;
    Ref<Label> ruleBetText;
};

/// What the card beside a tapped symbol says.
Slot::CardContent SetupCardContent(int symbolId, const Slot::GameConfig& config, double bet);

} // namespace Platform::Games::SL_QOVI
