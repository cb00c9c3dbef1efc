#pragma once

#include "InitDataConverter.h"
#include "kit/slot_client/RulePages.h"
#include "kit/slot_client/SymbolInfoCard.h"

namespace Platform::Games::SL_ROJA {

/// The rules, in pages, whose numbers come from the init and whose pays follow the bet.
class Paytable {
public:
    static constexpr int pageCount = 6;
    /// The panel slides in from the right as it opens, and back out as its back button closes it.
    static constexpr Slot::RulesMotion motion{
        .way = Slot::RulesMotion::Way::SlideFromRight, .openSeconds = 0.35f, .closeSeconds = 0.35f};

    explicit Paytable(const Slot::RulePages& pages);

    void UpdateGameRulesDynamicTexts(const Slot::GameConfig& config, const FeatureConfig& features, double bet) const;

private:
    /// Symbols 0 to 10.
    std::vector<Ref<Label>> ruleSymbolTexts;
    Ref<Label> ruleBetMultiplierText, ruleStakeText, ruleWinMultipliersText, ruleFreeSpinText, ruleExtraSpinText,
        ruleBuyText;
};

/// "5 - a", "4 - b" and "3 - c" on three lines, from the first three multipliers; empty with fewer.
std::string PayLines(const Slot::SymbolInfo& symbol, double bet);
/// What the card beside a tapped symbol says.
Slot::CardContent SetupCardContent(int symbolId, const Slot::GameConfig& config, double bet);

} // namespace Platform::Games::SL_ROJA
