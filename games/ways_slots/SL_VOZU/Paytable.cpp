/*
 * Writes the texts that explain the symbols, on the rules page and on the card beside a tapped
 * symbol. The page keeps references to its pay labels when it is built and fills them later from a
 * config, while a card is composed afresh from the config and bet it is given. Both share one
 * helper for the pay lines: the page passes a factor of 1, so its amounts are per coin bet, and
 * the card passes the bet, so its amounts are money.
 */
#include "Paytable.h"

#include "kit/slot_client/InfoPage.h"

namespace Platform::Games::SL_VOZU {
namespace {

/// A line for each payout, from five of a kind down; in `pattern` "{0}" is the count and "{1}" the amount.
std::string PayLines(const Slot::SymbolInfo& symbol, double factor, std::string_view pattern) {
    // The multipliers must run from the highest count down, since the count is taken from the
    // position: {10, 4, 1} at a factor of 0.5 gives 5 for five, 2 for four and 0.5 for three.
    std::string text;
    int count = 5;
    for (const double multiplier : symbol.multipliers) {
        if (!text.empty()) text += '\n';
        text += fmt::format(fmt::runtime(pattern), count--, FormatNumber(factor * multiplier, "0.###"));
    }
    return text;
}

} // namespace

Paytable::Paytable(Node& page) {
    Node& grid = Slot::PayListGrid(page);
    // Labels are added in id order from 0, so a label's index is its symbol id, which the later
    // update relies on.
    for (int id = 0; id < wildId; ++id) {
        Label& pays = Slot::PayListCard(grid, id, id);
        ruleSymbolTexts.emplace_back(pays);
    }
    Slot::Paragraph(page, "Symbols pay on neighbouring reels from the leftmost, in any row. Each way pays the number "
                          "shown times the coin bet; tap a symbol on the reels to see that in money.");

    Slot::Heading(page, "FEATURES");
    Slot::Illustrated(page, "symbol/10", "<b>The dragon is wild.</b> It stands in for all but U-Spin and Money Bag.");
    Slot::Illustrated(page, "symbol/11",
                      "<b>Wheel Bonus.</b> Three U-Spin symbols let you spin the wheel for a multiple of your total "
                      "pay, or for free games. Four or more award free games at once.");
    Slot::Illustrated(page, "symbol/12", "<b>Money Bag Collect.</b> Three Money Bags let you pick a cash prize.");
    Slot::Paragraph(page, "Free games are played at the bet that won them, and the wheel can add more.");
}

void Paytable::UpdateGameRulesDynamicTexts(const Slot::GameConfig& config) const {
    // A symbol that is unknown to the config or has no multipliers leaves its label as it was.
    for (int id = 0; id < int(ruleSymbolTexts.size()); ++id)
        if (const Slot::SymbolInfo* symbol = config.FindSymbol(id); symbol && !symbol->multipliers.empty())
            ruleSymbolTexts[id]->SetText(PayLines(*symbol, 1, "{0}     {1}"));
}

Slot::CardContent SetupCardContent(int symbolId, const Slot::GameConfig& config, double bet) {
    const Slot::SymbolInfo* known = config.FindSymbol(symbolId);
    // An id that the config lacks gets a default symbol, so the feature symbols and the wild are
    // still recognised by id.
    const Slot::SymbolInfo symbol = known ? *known : Slot::SymbolInfo();
    const std::string name = ToLower(symbol.name);
    if (symbolId == uSpinId || Contains(name, "uspin"))
        return {.text = "3 U-Spin symbols trigger the Wheel Bonus feature.", .isProse = true};
    if (symbolId == moneyBagId || Contains(name, "moneybag") || Contains(name, "money bag"))
        return {.text = "3 Money Bag symbols trigger the Money Bag Collect feature.", .isProse = true};
    if (symbolId == wildId || symbol.isWild)
        return {.text = "Substitutes for all symbols except U-Spin and Money Bag.", .isProse = true};
    return {.text = PayLines(symbol, bet, "<color=#FFC700>X{0}</color>   {1}")};
}

} // namespace Platform::Games::SL_VOZU
