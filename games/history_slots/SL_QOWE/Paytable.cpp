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

Paytable::Paytable(Node& page) {
    Slot::Heading(page, "PAYTABLE");
    Node& grid = Slot::PayGrid(page, {272, 300});
    for (int id = 1; id <= 10; ++id) {
        Label& pays = Slot::PayCard(grid, fmt::format("RuleSymbol{}", id), {fmt::format("symbol/{}", id)});
        pays.SetAlign(Align::Flush);
        pays.GetNode().Stretch(56, 144, 56, 12);
        ruleSymbolTexts.emplace_back(pays);
    }
    Slot::Paragraph(page, "25 lines pay from the leftmost reel. The amounts shown are for the current bet per line.");
    Slot::Heading(page, "WILDS");
    Slot::Illustrated(page, "symbol/0", "<b>Wild</b> stands in for every symbol but the bonus.");
    Slot::Illustrated(page, "symbol/14", "<b>Stacked wilds.</b> Up to four reels can turn wild from top to bottom.");
    Slot::Illustrated(page, "symbol/13", "<b>Driftstep wilds</b> slide onto the reels from the right.");
    Slot::Heading(page, "WHEEL BONUS");
    Slot::Illustrated(page, "symbol/12",
                      "<b>Bonus.</b> The wheel pays credits, spins a multiplier wheel, or starts "
                      "free games. Swipe down to spin it.");
    Slot::Heading(page, "FREE GAMES");
    Slot::Paragraph(page, "<b>Drum On:</b> every wild that lands stays for the rest of the free games.");
    Slot::Paragraph(page, "<b>Velvet Rogue:</b> reels that land all wild are revealed as wild reels.");
    Slot::Paragraph(page, "A malfunction voids all pays and plays.");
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
