#include "Paytable.h"

#include "kit/slot_client/InfoPage.h"

namespace Platform::Games::SL_ZEKU {
namespace {

constexpr int paidSymbols = 8;

/// A line for each payout, from the longest match down; in `pattern` "{0}" is the count and "{1}" the amount.
std::string PayLines(const Slot::SymbolInfo& symbol, int reelCount, double bet, std::string_view pattern) {
    std::string text;
    int count = reelCount;
    for (const double multiplier : symbol.multipliers) {
        if (multiplier > 0) {
            if (!text.empty()) text += '\n';
            text += fmt::format(fmt::runtime(pattern), count, FormatNumber(bet * multiplier, "0.00"));
        }
        --count;
    }
    return text;
}

} // namespace

Paytable::Paytable(Node& page) {
    Node& grid = Slot::PayGrid(page, {272, 300});
    for (int id = 0; id < paidSymbols; ++id) {
        Label& pays = Slot::PayCard(grid, fmt::format("RuleSymbol{}", id), {fmt::format("symbol/{}", id)});
        pays.SetAlign(Align::Flush);
        pays.GetNode().Stretch(56, 144, 56, 12);
        ruleSymbolTexts.emplace_back(pays);
    }
    Slot::Paragraph(page, "Ways: symbols pay on neighbouring reels from the leftmost, in any row. The amounts shown "
                          "follow your bet.");
    Slot::Heading(page, "FEATURES");
    Slot::Illustrated(page, "symbol/8",
                      "<b>The genie is wild.</b> It stands in for every symbol but the lamp, and can carry a "
                      "multiplier of x2, x3 or x4 that multiplies the ways it completes.");
    Slot::Illustrated(page, "symbol/9",
                      "<b>The genie wheel.</b> Lamps on enough reels start the wheel. Press start and it spins onto "
                      "a prize: coins at your bet, a multiplier of your bet, or free games, which play by themselves "
                      "and end in the winner panel.");
}

void Paytable::UpdateGameRulesDynamicTexts(const Slot::GameConfig& config, double bet) const {
    for (int id = 0; id < int(ruleSymbolTexts.size()); ++id) {
        const Slot::SymbolInfo* symbol = config.FindSymbol(id);
        ruleSymbolTexts[id]->SetText(symbol ? PayLines(*symbol, config.reelCount, bet, "{0}     {1}") : "");
    }
}

Slot::CardContent SetupCardContent(int symbolId, const Slot::GameConfig& config, double bet) {
    const Slot::SymbolInfo* symbol = config.FindSymbol(symbolId);
    if (!symbol) return {.text = "", .isProse = true};
    if (symbol->isScatter) return {.text = "Lamps on enough reels start the genie wheel.", .isProse = true};
    if (symbol->isWild)
        return {.text = "Substitutes for every symbol but the lamp, and may multiply its ways by 2, 3 or 4.",
                .isProse = true};
    return {.text = PayLines(*symbol, config.reelCount, bet, "<color=#FFC700>X{0}</color>   {1}")};
}

} // namespace Platform::Games::SL_ZEKU
