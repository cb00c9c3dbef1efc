/*
 * Builds the rules page once, rewrites its payouts and line count on request, and words the card
 * for a single symbol. The constructor keeps the labels in card order, and
 * UpdateGameRulesDynamicTexts walks them in that order; both go through RuleTextAt, so a card's
 * picture and its payouts agree. The rows come from GameManager, and the cards hold no amounts
 * until the first update.
 */
#include "Paytable.h"

#include "GameManager.h"
#include "kit/slot_client/InfoPage.h"

namespace Platform::Games::SL_RG {
namespace {

/// The symbol whose payouts each rule text shows, and whether they are at the bet.
struct RuleText {
    int symbolId;
    bool scaled;
};

// The shift by one ends at index 8, where the id equals the index: index 7 gives symbol 8 at the
// bet, and index 8 gives symbol 8 once more, unscaled.
RuleText RuleTextAt(int index) { return index < 8 ? RuleText{index + 1, true} : RuleText{index, false}; }

// The pattern takes the count as {0} and the payout as {1}. It is only checked at run time, so a
// malformed one throws. With "{0}   {1}", the rows (5, 100) and (4, 2.5) become "5   100" and "4
// 2.5" on two lines; no rows give an empty text.
std::string PayRows(const std::vector<std::pair<int, double>>& rows, std::string_view pattern) {
    std::string text;
    for (const auto& [count, payout] : rows) {
        if (!text.empty()) text += '\n';
        text += fmt::format(fmt::runtime(pattern), count, FormatNumber(payout, "0.###"));
    }
    return text;
}

} // namespace

Paytable::Paytable(Node& page) {
    Slot::Heading(page, "LINE PAYS");
    Node& grid = Slot::PayListGrid(page);
    for (int index = 0; index < 10; ++index) {
        const RuleText rule = RuleTextAt(index);
        // The last card's symbol is missing from this game's table; it stands for the wild until one comes.
        const int pictured = index == 9 ? 0 : rule.symbolId;
        Label& pays = Slot::PayListCard(grid, index, pictured, index == 9 ? "WILD" : "");
        // The position in this list is the card's index, which the update passes to RuleTextAt, so
        // cards must be added in order.
        ruleSymbolTexts.emplace_back(pays);
    }
    totalLineCountText = Slot::Paragraph(page, "");
    Slot::Paragraph(page, "Lines pay from the leftmost reel. The first card shows what five, four and three of a kind "
                          "pay at your bet; the last cherry card gives them as multiples of the bet.");
    Slot::Heading(page, "FEATURES");
    Slot::Illustrated(page, "symbol/0",
                      "<b>The star is wild.</b> It substitutes for all symbols except the Bonus Diamond and the "
                      "Jackpot Inferno.");
    Slot::Illustrated(page, "symbol/12",
                      "<b>Free spins.</b> 3, 4 or 5 Bonus Diamonds award 6, 10 or 20 free spins and 2, 5 or 10 times "
                      "the total bet. Press START to play them; the balance is settled when you take the total.");
    Slot::Illustrated(page, "symbol/13",
                      "<b>Inferno jackpot.</b> Landing 5 or more Jackpot Inferno symbols awards the corresponding "
                      "tier, which pays the tier multiplier times your total bet. The table beside the reels shows "
                      "each tier at your bet.");
}

void Paytable::UpdateGameRulesDynamicTexts(const GameManager& game) const {
    const GameConfig& config = game.RGConfig();
    totalLineCountText->SetText(fmt::format("<b>{} lines</b> are played on every spin.", config.paylineCount));
    for (int index = 0; index < int(ruleSymbolTexts.size()); ++index) {
        const RuleText rule = RuleTextAt(index);
        const auto rows = game.GetSymbolPayoutRows(config.FindSymbol(rule.symbolId), rule.scaled);
        // An unscaled card without payouts keeps the text it has, which is how the last card goes
        // on reading "WILD". A scaled card is rewritten even when its rows are empty.
        if (!rule.scaled && rows.empty()) continue;
        ruleSymbolTexts[index]->SetText(PayRows(rows, rule.scaled ? "{0}   {1}" : "{0}     {1}"));
    }
}

Slot::CardContent SetupCardContent(int symbolId, const GameManager& game) {
    const GameConfig& config = game.RGConfig();
    const Slot::SymbolInfo* symbol = config.FindSymbol(symbolId);
    // Lower case lets the name tests below match any capitals. A symbol missing from the table
    // gets an empty name, which matches none of them.
    const std::string name = symbol ? ToLower(symbol->name) : "";
    // The feature texts quote fixed awards, so they are used only when the configuration's bonus
    // symbol is the expected one and the tapped symbol is in the table.
    if (config.bonusSymbolId == RGBonusSymbolId && symbol) {
        if (symbol->isWild)
            return {.text = "Substitutes for all symbols except Bonus Diamond and Jackpot Inferno.", .isProse = true};
        if (symbolId == config.bonusSymbolId)
            return {.text = "3 Bonus symbols award 6 free spins and 2× total bet.\n4 award 10 spins and 5× total "
                            "bet.\n5 award 20 spins and 10× total bet.",
                    .isProse = true};
        if (Contains(name, "jackpot"))
            return {.text = "Landing 5 or more Jackpot Inferno symbols awards the corresponding tier. The jackpot "
                            "pays the tier multiplier × your total bet.",
                    .isProse = true};
    }
    // Reached by a wild only when the block above did not apply or did not recognise it: id 10
    // counts even without the wild flag or a telling name.
    if (symbolId == 10 || (symbol && symbol->isWild) || Contains(name, "wild"))
        return {.text = "Substitutes for regular symbols.", .isProse = true};
    return {.text = PayRows(game.GetSymbolPayoutRows(symbol, true), "<color=#FFC700>X{0}</color>   {1}")};
}

} // namespace Platform::Games::SL_RG
