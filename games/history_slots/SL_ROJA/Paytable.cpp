/*
 * Builds the rule pages once and rewrites their changing texts on request. The constructor fills
 * pages 0 to 5 and keeps the labels whose words depend on the bet or the server's settings;
 * `UpdateGameRulesDynamicTexts` then fills those in. `PayLines` writes the pays both for the rule
 * cards and for the symbol card that `SetupCardContent` describes.
 */
#include "Paytable.h"

#include "kit/slot_client/InfoPage.h"

namespace Platform::Games::SL_ROJA {
namespace {

// Up to two decimals, with no trailing zeros: 2.5 stays "2.5" and 3 is "3".
std::string Pay(double amount) { return FormatNumber(amount, "0.##"); }

} // namespace

// The multipliers run from five of a kind down to three. With a bet of 0.5 and multipliers 20, 10
// and 4, the lines read 10, 5 and 2. Fewer than three multipliers give an empty text. The bet here
// is the bet value, not the stake multiplied by `betMultiplier`.
std::string PayLines(const Slot::SymbolInfo& symbol, double bet) {
    if (symbol.multipliers.size() <= 2) return {};
    return fmt::format("5 - {0}\n4 - {1}\n3 - {2}", Pay(bet * symbol.multipliers[0]), Pay(bet * symbol.multipliers[1]),
                       Pay(bet * symbol.multipliers[2]));
}

Paytable::Paytable(const Slot::RulePages& pages) {
    Node& page = pages.Page(0);
    Slot::Heading(page, "LINE PAYS");
    Node& grid = Slot::PayListGrid(page);
    // Cards are added in id order from 0, so a label's index is its symbol's id; the update below
    // relies on that.
    for (int id = 0; id < regularSymbolCount; ++id) {
        Label& pays = Slot::PayListCard(grid, id, id);
        ruleSymbolTexts.emplace_back(pays);
    }
    Slot::Paragraph(page, "Line wins pay from the leftmost reel. The amounts shown are for the current bet.");

    Node& wilds = pages.Page(1);
    Slot::Heading(wilds, "WILDS");
    // The picture numbers on these pages are written out and have to follow the ids in the
    // converter's header: 11 for the wild, 12 for the scatter, 13 for the 2x wild.
    Slot::Illustrated(wilds, "symbol/11",
                      "<b>The sheriff's star is wild.</b> It stands in for every symbol but the "
                      "scatter.");
    Slot::Illustrated(wilds, "symbol/13", "<b>Multiplier wilds</b> of 2x, 3x and 5x multiply the line they complete.");

    Node& freeSpins = pages.Page(2);
    Slot::Heading(freeSpins, "FREE SPINS");
    Slot::Illustrated(freeSpins, "symbol/12", "<b>Scatters.</b> Three or more anywhere start free spins.");
    // Stays blank until the first update, like the other paragraphs created with an empty text.
    ruleFreeSpinText = Slot::Paragraph(freeSpins, "");
    Slot::Paragraph(freeSpins, "Free spins play at the bet of the spin that won them and cost nothing.");

    Node& sticky = pages.Page(3);
    Slot::Heading(sticky, "STICKY WILDS");
    Slot::Illustrated(sticky, "star-badge",
                      "<b>Sticky wilds.</b> Wilds that land during free spins stay on the reels "
                      "for the spins that follow, multipliers and all.");
    ruleExtraSpinText = Slot::Paragraph(sticky, "");

    Node& buy = pages.Page(4);
    Slot::Heading(buy, "BUY FREE SPINS");
    ruleBuyText = Slot::Paragraph(buy, "");
    Slot::Paragraph(buy, "A bought round starts with the scatter show and plays as a won one.");

    Node& limits = pages.Page(5);
    Slot::Heading(limits, "BETS AND LIMITS");
    ruleBetMultiplierText = Slot::Paragraph(limits, "");
    ruleStakeText = Slot::Paragraph(limits, "");
    ruleWinMultipliersText = Slot::Paragraph(limits, "");
    Slot::Paragraph(limits, "A malfunction voids all pays and plays.");
}

// Needs calling again whenever the bet or the configuration changes, as nothing here watches them.
// It is const because only the labels it refers to change.
void Paytable::UpdateGameRulesDynamicTexts(const Slot::GameConfig& config, const FeatureConfig& features,
                                           double bet) const {
    ruleBetMultiplierText->SetText(fmt::format("TOTAL BET IS {0}X PER BET LINE.", features.betMultiplier));
    ruleStakeText->SetText(fmt::format("The stake of a spin is the bet times {0}X, on {1} lines.",
                                       features.betMultiplier, config.paylineCount));
    ruleWinMultipliersText->SetText(fmt::format("MIN WIN MULTIPLIER {0}X. MAX WIN MULTIPLIER {1}X.",
                                                FormatNumber(features.minWinMultiplier, "N0"),
                                                FormatNumber(features.maxWinMultiplier, "N0")));
    ruleFreeSpinText->SetText(fmt::format("A trigger awards {0} free spins.", features.initialFreeSpins));
    const auto& extra = features.extraSpinsData;
    // Without the server's table the sentence stays general rather than naming amounts of zero.
    ruleExtraSpinText->SetText(
        extra ? fmt::format("Stars that land during free spins add spins: 2, 3, 4 or 5 stars add {0}, {1}, {2} or {3}.",
                            extra->_2, extra->_3, extra->_4, extra->_5)
              : "Stars that land during free spins can add spins.");
    // The price is the cost multiplier times the total bet: a cost of 80, a bet of 0.02 and a bet
    // multiplier of 100 give 80 * 2 = 160.00.
    ruleBuyText->SetText(
        features.buyFeatureEnabled
            ? fmt::format(
                  "Free spins can be bought from the button beside the reels for {0}X the total bet, {1} at the "
                  "current bet.",
                  FormatNumber(features.buyFeatureCostMultiplier, "0.##"),
                  FormatNumber(features.buyFeatureCostMultiplier * bet * features.betMultiplier, "N2"))
            : "Buying free spins is not offered at this table.");
    // A symbol that the configuration lacks, or one with fewer than three multipliers, keeps the
    // text its card already has.
    for (int id = 0; id < int(ruleSymbolTexts.size()); ++id)
        if (const Slot::SymbolInfo* symbol = config.FindSymbol(id); symbol && symbol->multipliers.size() > 2)
            ruleSymbolTexts[id]->SetText(PayLines(*symbol, bet));
}

// Scatter and wilds are settled before the lookup, so they get their sentence even if the table
// lists pays for them. The scatter goes by the configured id and the wilds by the fixed ones. An
// id that the configuration does not know gives empty content.
Slot::CardContent SetupCardContent(int symbolId, const Slot::GameConfig& config, double bet) {
    if (symbolId == config.scatterSymbolId)
        return {.text = "3 or more scatters anywhere start free spins.", .isProse = true};
    if (IsWild(symbolId)) return {.text = "Substitutes for every symbol but the scatter.", .isProse = true};
    const Slot::SymbolInfo* symbol = config.FindSymbol(symbolId);
    if (!symbol) return {};
    return {.text = PayLines(*symbol, bet)};
}

} // namespace Platform::Games::SL_ROJA
