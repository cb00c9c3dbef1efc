#include "Paytable.h"

#include "kit/slot_client/InfoPage.h"

namespace Platform::Games::SL_QOWE {
namespace {

std::string PayLines(const Slot::SymbolInfo& symbol, double bet) {
    std::string text;
    int count = 5;
    for (auto multiplier = symbol.multipliers.rbegin(); multiplier != symbol.multipliers.rend() && count >= 3;
         ++multiplier, --count) {
        if (!text.empty()) text += '\n';
        text += fmt::format("{0} - {1}", count, FormatNumber(*multiplier * bet, "0.###"));
    }
    return text;
}

} // namespace

Paytable::Paytable(const Slot::RulePages& pages) {
    Node& page = pages.Page(0);
    Slot::Heading(page, "LINE PAYS");
    Node& grid = Slot::PayGrid(page, {272, 300});
    for (int id = 1; id <= 10; ++id) {
        Label& pays = Slot::PayCard(grid, fmt::format("RuleSymbol{}", id), {fmt::format("symbol/{}", id)});
        pays.SetAlign(Align::Flush);
        pays.GetNode().Stretch(56, 144, 56, 12);
        ruleSymbolTexts.emplace_back(pays);
    }
    Slot::Paragraph(page, "25 lines pay from the leftmost reel. The amounts shown are for the current bet per line.");
    Node& wilds = pages.Page(1);
    Slot::Heading(wilds, "WILDS");
    Slot::Illustrated(wilds, "symbol/0", "<b>Wild</b> stands in for every symbol but the bonus.");
    Slot::Illustrated(wilds, "symbol/14", "<b>Stacked wilds.</b> Up to four reels can turn wild from top to bottom.");
    Slot::Illustrated(wilds, "symbol/13", "<b>Driftstep wilds</b> slide onto the reels from the right.");
    Node& wheel = pages.Page(2);
    Slot::Heading(wheel, "WHEEL BONUS");
    Slot::Illustrated(wheel, "symbol/12",
                      "<b>Bonus.</b> The wheel pays credits, spins a multiplier wheel, or starts "
                      "free games. Swipe down to spin it.");
    Node& freeGames = pages.Page(3);
    Slot::Heading(freeGames, "FREE GAMES");
    Slot::Paragraph(freeGames, "<b>Drum On:</b> every wild that lands stays for the rest of the free games.");
    Slot::Paragraph(freeGames, "<b>Velvet Rogue:</b> reels that land all wild are revealed as wild reels.");
    Slot::Paragraph(freeGames, "A malfunction voids all pays and plays.");
}

void Paytable::UpdateGameRulesDynamicTexts(const Configuration& config, double bet) const {
    for (int index = 0; index < int(ruleSymbolTexts.size()); ++index)
        if (const Slot::SymbolInfo* symbol = config.game.FindSymbol(index + 1); symbol && !symbol->multipliers.empty())
            ruleSymbolTexts[index]->SetText(PayLines(*symbol, bet));
}

Slot::CardContent SetupCardContent(int symbolId, const Configuration& config, double bet) {
    if (symbolId == config.bonusSymbolId) return {.text = "Three bonus symbols spin the wheel.", .isProse = true};
    if (symbolId == config.game.wildSymbolId || symbolId % 1000 == driftstepWildId || symbolId % 1000 == stackedWildId)
        return {.text = "Substitutes for every symbol but the bonus.", .isProse = true};
    const Slot::SymbolInfo* symbol = config.game.FindSymbol(symbolId);
    if (!symbol) return {};
    return {.text = PayLines(*symbol, bet)};
}

} // namespace Platform::Games::SL_QOWE
