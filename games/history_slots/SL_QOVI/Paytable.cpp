#include "Paytable.h"

#include "kit/slot_client/InfoPage.h"

namespace Platform::Games::SL_QOVI {
namespace {

/// The rules write every number so: 1234.5 reads 1,234.5.
std::string Pay(double amount) { return FormatNumber(amount, "#,##0.###"); }

/// Wide enough for a card of three symbols side by side.
constexpr Vec2 cardCell{460, 210};

/// A payout of nothing reads as nothing.
std::string Payout(const Slot::SymbolInfo* symbol) {
    return symbol && !symbol->multipliers.empty() && symbol->multipliers.front() > 0 ? Pay(symbol->multipliers.front())
                                                                                     : "";
}

} // namespace

Paytable::Paytable(const Slot::RulePages& pages) {
    Node& page = pages.Page(0);
    Slot::Heading(page, "THREE OF A KIND");
    Node& grid = Slot::PayGrid(page, cardCell);
    for (int id = 0; id < blankId; ++id)
        ruleSymbolTexts.emplace_back(
            Slot::PayCard(grid, fmt::format("RuleSymbol{}", id),
                          {fmt::format("symbol/{}", id), fmt::format("symbol/{}", id), fmt::format("symbol/{}", id)}));
    Slot::Paragraph(page, "Three of a kind on a lit line pay the amount shown times the bet.");
    Node& combinations = pages.Page(1);
    Slot::Heading(combinations, "MIXED COMBINATIONS");
    Node& mixed = Slot::PayGrid(combinations, cardCell);
    anyBarsText = Slot::PayCard(mixed, "AnyBars", {"symbol/6", "symbol/7", "symbol/6"});
    anySevensText = Slot::PayCard(mixed, "AnySevens", {"symbol/3", "symbol/4", "symbol/5"});
    anyWildsText = Slot::PayCard(mixed, "AnyWilds", {"symbol/2", "symbol/1", "symbol/0"});
    Slot::Heading(combinations, "BLANKS");
    Slot::Illustrated(combinations, "symbol/8",
                      "<b>Blanks</b> pay nothing; the reel shows the gap between its symbols.");
    // The pays at the bet come first and the page's words under them, so that the page stands whole in a wide
    // window, with no card cut at the scroll's edge.
    Node& bets = pages.Page(2);
    Slot::Heading(bets, "AT YOUR BET");
    Node& main = Slot::PayGrid(bets, cardCell);
    mainCrownRubyText = Slot::PayCard(main, "MainSymbol0", {"symbol/0"});
    mainRoyalGarnetText = Slot::PayCard(main, "MainSymbol1", {"symbol/1"});
    mainWildText = Slot::PayCard(main, "MainSymbol2", {"symbol/2"});
    mainAnyWildText = Slot::PayCard(main, "MainAnyWild", {"symbol/2", "symbol/1", "symbol/0"});
    ruleBetText = Slot::Paragraph(bets, "");
    Slot::Paragraph(bets, "A malfunction voids all pays and plays.");
}

void Paytable::UpdateGameRulesDynamicTexts(const Configuration& config, double bet) const {
    for (int id = 0; id < int(ruleSymbolTexts.size()); ++id)
        ruleSymbolTexts[id]->SetText(Payout(config.game.FindSymbol(id)));
    for (const auto& [id, text] : {std::pair{0, mainCrownRubyText}, {1, mainRoyalGarnetText}, {2, mainWildText}})
        if (const Slot::SymbolInfo* symbol = config.game.FindSymbol(id); symbol && !symbol->multipliers.empty())
            text->SetText(Pay(bet * symbol->multipliers.front()));
    if (const std::optional<AnyPayoutsData>& any = config.anyPayouts) {
        anyBarsText->SetText("ANY BARS  " + Pay(any->anyBars));
        anySevensText->SetText("ANY SEVENS  " + Pay(any->anySevens));
        anyWildsText->SetText("ANY WILDS  " + Pay(any->anyWilds));
        mainAnyWildText->SetText("ANY WILDS  " + Pay(bet * any->anyWilds));
    }
    ruleBetText->SetText(fmt::format("A spin costs the bet times {0}, on {1} lines.",
                                     FormatNumber(config.game.creditDivisor), config.game.paylineCount));
}

Slot::CardContent SetupCardContent(int symbolId, const Slot::GameConfig& config, double bet) {
    if (symbolId == blankId) return {.text = "A blank pays nothing.", .isProse = true};
    const Slot::SymbolInfo* symbol = config.FindSymbol(symbolId);
    if (!symbol || symbol->multipliers.empty()) return {};
    return {.text = "3 - " + Pay(symbol->multipliers.front() * bet)};
}

} // namespace Platform::Games::SL_QOVI
