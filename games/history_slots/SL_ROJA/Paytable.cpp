#include "Paytable.h"

#include "kit/slot_client/InfoPage.h"

namespace Platform::Games::SL_ROJA {
namespace {

std::string Pay(double amount) { return FormatNumber(amount, "0.##"); }

} // namespace

std::string PayLines(const Slot::SymbolInfo& symbol, double bet) {
    if (symbol.multipliers.size() <= 2) return {};
    return fmt::format("5 - {0}\n4 - {1}\n3 - {2}", Pay(bet * symbol.multipliers[0]), Pay(bet * symbol.multipliers[1]),
                       Pay(bet * symbol.multipliers[2]));
}

Paytable::Paytable(const Slot::RulePages& pages) {
    Node& page = pages.Page(0);
    Slot::Heading(page, "LINE PAYS");
    Node& grid = Slot::PayGrid(page, {272, 300});
    for (int id = 0; id < regularSymbolCount; ++id) {
        Label& pays = Slot::PayCard(grid, fmt::format("RuleSymbol{}", id), {fmt::format("symbol/{}", id)});
        pays.SetAlign(Align::Flush);
        pays.GetNode().Stretch(56, 144, 56, 12);
        ruleSymbolTexts.emplace_back(pays);
    }
    Slot::Paragraph(page, "Line wins pay from the leftmost reel. The amounts shown are for the current bet.");

    Node& wilds = pages.Page(1);
    Slot::Heading(wilds, "WILDS");
    Slot::Illustrated(wilds, "symbol/11",
                      "<b>The sheriff's star is wild.</b> It stands in for every symbol but the "
                      "scatter.");
    Slot::Illustrated(wilds, "symbol/13", "<b>Multiplier wilds</b> of 2x, 3x and 5x multiply the line they complete.");

    Node& freeSpins = pages.Page(2);
    Slot::Heading(freeSpins, "FREE SPINS");
    Slot::Illustrated(freeSpins, "symbol/12", "<b>Scatters.</b> Three or more anywhere start free spins.");
    ruleFreeSpinText = Slot::Paragraph(freeSpins, "");
    Slot::Illustrated(freeSpins, "star-badge",
                      "<b>Sticky wilds.</b> Wilds that land during free spins stay on the reels "
                      "for the spins that follow. Stars that land add extra spins.");

    Node& limits = pages.Page(3);
    Slot::Heading(limits, "BETS AND LIMITS");
    ruleBetMultiplierText = Slot::Paragraph(limits, "");
    ruleWinMultipliersText = Slot::Paragraph(limits, "");
    Slot::Paragraph(limits, "Free spins can be bought from the button beside the reels, at the price it shows. "
                            "A malfunction voids all pays and plays.");
}

void Paytable::UpdateGameRulesDynamicTexts(const Slot::GameConfig& config, const FeatureConfig& features,
                                           double bet) const {
    ruleBetMultiplierText->SetText(
        fmt::format("TOTAL BET IS {0}X PER BET LINE. The stake of a spin is the bet times {0}X, on {1} lines.",
                    features.betMultiplier, config.paylineCount));
    ruleWinMultipliersText->SetText(fmt::format("The smallest win is {0}X and the largest {1}X the bet.",
                                                FormatNumber(features.minWinMultiplier, "N0"),
                                                FormatNumber(features.maxWinMultiplier, "N0")));
    std::string freeSpins = fmt::format("A trigger awards {0} free spins.", features.initialFreeSpins);
    if (const auto& extra = features.extraSpinsData)
        freeSpins += fmt::format(" 2, 3, 4 or 5 stars add {0}, {1}, {2} or {3} spins.", extra->_2, extra->_3, extra->_4,
                                 extra->_5);
    ruleFreeSpinText->SetText(freeSpins);
    for (int id = 0; id < int(ruleSymbolTexts.size()); ++id)
        if (const Slot::SymbolInfo* symbol = config.FindSymbol(id); symbol && symbol->multipliers.size() > 2)
            ruleSymbolTexts[id]->SetText(PayLines(*symbol, bet));
}

Slot::CardContent SetupCardContent(int symbolId, const Slot::GameConfig& config, double bet) {
    if (symbolId == config.scatterSymbolId)
        return {.text = "3 or more scatters anywhere start free spins.", .isProse = true};
    if (IsWild(symbolId)) return {.text = "Substitutes for every symbol but the scatter.", .isProse = true};
    const Slot::SymbolInfo* symbol = config.FindSymbol(symbolId);
    if (!symbol) return {};
    return {.text = PayLines(*symbol, bet)};
}

} // namespace Platform::Games::SL_ROJA
