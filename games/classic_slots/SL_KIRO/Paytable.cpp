#include "Paytable.h"

#include "kit/slot_client/InfoPage.h"

namespace Platform::Games::SL_KIRO {
namespace {

/// The ids of the pay cards, in the page's order: the wild, the sevens and the bars.
constexpr std::array ruleIds{1, 2, 3, 4, 5, 6};
/// The cards bear the names of the first six of a three-reel rules page, whatever symbol each shows here.
constexpr std::array ruleNames{"ruleRed3XText",  "ruleBlue2XText",    "ruleBlue7Text",
                               "ruleWhite7Text", "ruleWhite7BarText", "ruleRed7Text"};

/// The cards, which read "X3" until an init pays their symbol.
Slot::MultiplierCards SymbolCards(Node& page) {
    std::vector<Slot::MultiplierCard> cards;
    for (std::size_t index = 0; index < ruleIds.size(); ++index)
        cards.push_back({ruleNames[index], {fmt::format("symbol/{}", ruleIds[index])}});
    return {page, {300, 260}, cards, {.unpaid = "X3"}};
}

} // namespace

Paytable::Paytable(Node& page) : symbolCards(SymbolCards(page)) {
    Slot::Paragraph(page, "Three of a kind on the pay line pay the amount shown times the line bet. Tap a symbol on "
                          "the reels to see what it pays at your bet.");
    Slot::Heading(page, "FEATURES");
    Slot::Illustrated(page, "symbol/0",
                      "<b>The pig pays anywhere.</b> Three or more pigs on the reels pay, wherever they land.");
    Slot::Illustrated(page, "symbol/1", "<b>The wild</b> stands in for any other symbol except the pig.");
    Slot::Illustrated(page, "symbol/4", "<b>Any bars.</b> A line of mixed bars pays the any-bar prize.");
    Slot::Illustrated(page, "symbol/2", "<b>Any sevens.</b> A line of red and blue sevens pays the any-seven prize.");
    Slot::Paragraph(page, "Only the highest win on the line is paid. Malfunction voids all pays and plays.");
}

void Paytable::UpdateGameRulesDynamicTexts(const Slot::GameConfig& config) const {
    symbolCards.ShowSymbols(config, ruleIds);
}

} // namespace Platform::Games::SL_KIRO
