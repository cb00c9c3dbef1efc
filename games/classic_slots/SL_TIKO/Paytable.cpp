/*
 * Builds the rules page once and later rewrites the figures on its cards. Construction adds two
 * sets of cards, one for single symbols and one for group pays, with the prose around them; the
 * two update methods then address the cards by index, so the tables below fix both the order on
 * the page and the card that a payout reaches.
 */
#include "Paytable.h"

#include "kit/slot_client/InfoPage.h"

namespace Platform::Games::SL_TIKO {
namespace {

/// The symbols of the pay cards, in the page's order.
constexpr std::array ruleIds{1, 2, 3, 4, 5, 6, 7, 8, 9};
// Runs parallel to ruleIds: the name at index 2 belongs to the symbol at index 2, here id 3.
// SymbolCards reads both with one index, so an entry added to one needs its partner in the other.
constexpr std::array ruleNames{"ruleRed3XText",     "ruleBlue2XText",    "ruleBlue7Text",
                               "ruleWhite7Text",    "ruleWhite7BarText", "ruleRed7Text",
                               "ruleTripleBarText", "ruleDoubleBarText", "ruleSingleBarText"};

// One group pay: its card's name, the sprites on it, and the field of the init's record that holds
// its payout.
struct AnyPay {
    const char* name;
    std::vector<std::string> sprites;
    double AnyPayoutsData::* payout;
};

// The position here is also the card's index in anyCards. Index 1 is the sevens, so
// UpdateAnyPayouts writes any7 to the second card; reordering the entries moves card and payout
// together.
const std::array anyPays{
    AnyPay{"ruleAnyWildText", {"symbol/1", "symbol/2", "symbol/1"}, &AnyPayoutsData::anyWilds},
    AnyPay{"ruleAny7Text", {"symbol/3", "symbol/6", "symbol/4"}, &AnyPayoutsData::any7},
    AnyPay{"ruleAnyBarText", {"symbol/7", "symbol/9", "symbol/8"}, &AnyPayoutsData::anyBar},
    AnyPay{"ruleAnyOneRed3XText", {"symbol/1"}, &AnyPayoutsData::anyOneRed3X},
    AnyPay{"ruleAnyOneBlue2XText", {"symbol/2"}, &AnyPayoutsData::anyOneBlue2X},
};

/// The symbols' cards, which read "X3" until an init pays their symbol, and the words under them.
Slot::MultiplierCards SymbolCards(Node& page) {
    std::vector<Slot::MultiplierCard> cards;
    for (std::size_t index = 0; index < ruleIds.size(); ++index)
        cards.push_back({ruleNames[index], {fmt::format("symbol/{}", ruleIds[index])}});
    Slot::MultiplierCards symbols(page, {300, 260}, cards, {.unpaid = "X3"});
    Slot::Paragraph(page, "Three of a kind on the pay line pay the amount shown times the line bet.");
    return symbols;
}

/// The group pays' cards under their heading, which read "X" until an init gives their payout.
Slot::MultiplierCards AnyCards(Node& page) {
    Slot::Heading(page, "ANY PAYS");
    std::vector<Slot::MultiplierCard> cards;
    for (const AnyPay& pay : anyPays) cards.push_back({pay.name, pay.sprites});
    return {page, {460, 230}, cards, {.unpaid = "X"}};
}

} // namespace

// The helpers append to the page as they run, and members are initialised in the order of their
// declaration. The symbol cards therefore come first, then the group pays, then the text added in
// the body.
Paytable::Paytable(Node& page) : symbolCards(SymbolCards(page)), anyCards(AnyCards(page)) {
    Slot::Paragraph(page, "Any three wilds, any three sevens or any three bars pay their group prize. A single wild "
                          "with nothing else to pay pays on its own.");

    Slot::Heading(page, "FEATURES");
    Slot::Illustrated(page, "symbol/1",
                      "<b>Wilds multiply.</b> The red wild stands in for any symbol but the bonus and wheel symbols "
                      "and triples the win; the blue wild doubles it.");
    Slot::Illustrated(page, "symbol/12",
                      "<b>Twin Dials.</b> Two spin symbols and a wheel symbol on the line start the bonus: the red "
                      "wheel, the green wheel, or both. Press SPIN, and the bet is multiplied by where they stop.");
    Slot::Paragraph(page, "Only the highest win on the line is paid. Malfunction voids all pays and plays.");
}

void Paytable::UpdateGameRulesDynamicTexts(const Slot::GameConfig& config) const {
    symbolCards.ShowSymbols(config, ruleIds);
}

// A null pointer hands every card an empty optional, which takes back the figures of an earlier
// init. Otherwise the member pointer picks the payout: with anyBar at 5, card 2 shows 5.
void Paytable::UpdateAnyPayouts(const AnyPayoutsData* payouts) const {
    for (std::size_t index = 0; index < anyPays.size(); ++index)
        anyCards.Show(index, payouts ? std::optional(payouts->*anyPays[index].payout) : std::nullopt);
}

} // namespace Platform::Games::SL_TIKO
