/*
 * Builds the rules page from one table and writes the payouts into it. Each row of the table gives
 * a card its pictures, the init field to read and a usual payout. The constructor fills the cards
 * with the usual values, so the page reads well before an init arrives; a later update rewrites
 * the same cards.
 */
#include "Paytable.h"

#include "kit/slot_client/InfoPage.h"

namespace Platform::Games::SL_QADO {
namespace {

// The member pointer names the field of ServerFeatures that holds this rule's payout, which lets
// one loop serve every rule.
struct Rule {
    const char* name;
    std::array<int, 3> symbols;
    ScorchPodFeaturePayout ServerFeatures::* feature;
    double usualPayout;
};

// A rule's place here is also its card's index, so cards and payouts stay matched when rows are
// moved or added. The symbols are picture ids: {0, 3, 0} shows symbol/0, symbol/3 and symbol/0.
constexpr Rule rules[] = {
    {"ruleGreenRedChilliText", {0, 3, 0}, &ServerFeatures::GreenRedChilli, 1000},
    {"ruleGreenOrangeChilliText", {0, 2, 0}, &ServerFeatures::GreenOrangeChilli, 400},
    {"ruleGreenYellowChilliText", {0, 1, 0}, &ServerFeatures::GreenYellowChilli, 300},
    {"ruleAllGreenChilliText", {0, 0, 0}, &ServerFeatures::AllGreenChilli, 200},
    {"ruleAllRedSevenText", {7, 7, 7}, &ServerFeatures::AllRedSeven, 25},
    {"ruleAllBlueSevenText", {8, 8, 8}, &ServerFeatures::AllBlueSeven, 15},
    {"ruleMixedSevensText", {7, 8, 7}, &ServerFeatures::mixedSevens, 10},
    {"ruleAllTripleBarsText", {4, 4, 4}, &ServerFeatures::AllTripleBars, 10},
    {"ruleAllDoubleBarsText", {5, 5, 5}, &ServerFeatures::AllDoubleBars, 5},
    {"ruleAnyBarsSevenText", {6, 5, 4}, &ServerFeatures::anyBarsSeven, 3},
    {"ruleMixedBarsSevensText", {6, 7, 5}, &ServerFeatures::mixedbarsAndSevens, 2},
};

/// The combinations' cards, which read each payout times the bet.
Slot::MultiplierCards RuleCards(Node& page) {
    std::vector<Slot::MultiplierCard> cards;
    for (const Rule& rule : rules) {
        std::vector<std::string> sprites;
        for (const int id : rule.symbols) sprites.push_back(fmt::format("symbol/{}", id));
        cards.push_back({rule.name, std::move(sprites)});
    }
    return {page, {460, 210}, cards, {.text = "BET  x  {0}", .format = ""}};
}

} // namespace

Paytable::Paytable(Node& page) : ruleCards(RuleCards(page)) {
    // This card goes into the grid after those of the table and has no row there, so updates leave
    // its fixed text alone.
    Slot::PayCard(ruleCards.Grid(), "ruleChilliMultiplierText", {"symbol/1", "symbol/3"}, "BET  x  MULTIPLIER");
    // Empty features hold only zeros, so each card starts with its usual payout.
    UpdateGameRulesDynamicTexts({});

    Slot::Heading(page, "FEATURES");
    Slot::Illustrated(page, "symbol/3",
                      "<b>Chillies are wild.</b> They stand in for any symbol and multiply the win: green by 2, yellow "
                      "by 3, orange by 4 and red by 5. Two with nothing else pay their multipliers.");
    Slot::Illustrated(page, "respin",
                      "<b>Respin.</b> A chilli in the middle of the payline that wins nothing is held, and the outer "
                      "reels spin again for free.");
    Slot::Paragraph(page, "Wins are paid on the centre line only. Only the highest win is paid.");
}

void Paytable::UpdateGameRulesDynamicTexts(const ServerFeatures& features) const {
    // A GreenRedChilli payout of 0 shows 1000, and one of 800 shows 800. As every usual payout is
    // positive, a server's zero never reaches a card.
    for (std::size_t index = 0; index < std::size(rules); ++index)
        ruleCards.Show(index, Slot::FirstPositive({(features.*rules[index].feature).payout, rules[index].usualPayout}));
}

} // namespace Platform::Games::SL_QADO
