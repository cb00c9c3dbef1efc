#include "Paytable.h"

#include "kit/slot_client/InfoPage.h"

namespace Platform::Games::SL_QOVI {
namespace {

/// The rules write every number so: 1234.5 reads 1,234.5.
std::string Pay(double amount) { return FormatNumber(amount, "#,##0.###"); }

/// Wide enough for a card of three symbols side by side.
constexpr Vec2 cardCell{460, 210};

/// The rules' look of a payout: the number alone, in the rules' numbers.
const Slot::MultiplierLook payLook{.text = "{0}", .format = "#,##0.###"};

/// The first page's cards under their heading, each symbol's payout bare, in the rules' numbers; empty until an init
/// pays the symbol.
Slot::MultiplierCards RuleSymbolCards(Node& page) {
    Slot::Heading(page, "THREE OF A KIND");
    std::vector<Slot::MultiplierCard> cards;
    for (int id = 0; id < blankId; ++id) {
        const std::string sprite = fmt::format("symbol/{}", id);
        cards.push_back({fmt::format("RuleSymbol{}", id), {sprite, sprite, sprite}});
    }
    Slot::MultiplierCards symbols(page, cardCell, cards, payLook);
    Slot::Paragraph(page, "Three of a kind on a lit line pay the amount shown times the bet.");
    return symbols;
}

/// The second page's cards of the mixed combinations under their heading, empty until an init gives their payouts.
Slot::MultiplierCards MixedCards(Node& page) {
    Slot::Heading(page, "MIXED COMBINATIONS");
    return {page,
            cardCell,
            {{"AnyBars", {"symbol/6", "symbol/7", "symbol/6"}, "ANY BARS  {0}"},
             {"AnySevens", {"symbol/3", "symbol/4", "symbol/5"}, "ANY SEVENS  {0}"},
             {"AnyWilds", {"symbol/2", "symbol/1", "symbol/0"}, "ANY WILDS  {0}"}},
            payLook};
}

} // namespace

Paytable::Paytable(const Slot::RulePages& pages)
    : ruleSymbolCards(RuleSymbolCards(pages.Page(0))), mixedCards(MixedCards(pages.Page(1))) {
    Node& combinations = pages.Page(1);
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
    // A payout of nothing reads as nothing.
    for (int id = 0; id < blankId; ++id) {
        const std::optional<double> payout = Slot::FirstMultiplier(config.game, id);
        ruleSymbolCards.Show(std::size_t(id), payout > 0 ? payout : std::nullopt);
    }
    for (const auto& [id, text] : {std::pair{0, mainCrownRubyText}, {1, mainRoyalGarnetText}, {2, mainWildText}})
        if (const Slot::SymbolInfo* symbol = config.game.FindSymbol(id); symbol && !symbol->multipliers.empty())
            text->SetText(Pay(bet * symbol->multipliers.front()));
    // An init without the mixed combinations' payouts leaves their cards as they stand.
    if (const std::optional<AnyPayoutsData>& any = config.anyPayouts) {
        const std::array payouts{any->anyBars, any->anySevens, any->anyWilds};
        for (std::size_t index = 0; index < payouts.size(); ++index) mixedCards.Show(index, payouts[index]);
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
