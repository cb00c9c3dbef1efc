#include "Paytable.h"

#include "kit/slot_client/InfoPage.h"

namespace Platform::Games::SL_KIRO {
namespace {

/// The ids of the pay cards, in the page's order: the wild, the sevens and the bars.
constexpr std::array ruleIds{1, 2, 3, 4, 5, 6};
constexpr std::array ruleNames{"ruleWildText",      "ruleRed7Text",      "ruleBlue7Text",
                               "ruleTripleBarText", "ruleDoubleBarText", "ruleSingleBarText"};
/// What a card shows until an init pays its symbol.
constexpr const char* sceneText = "X3";

} // namespace

Paytable::Paytable(Node& page) {
    Node& grid = Slot::PayGrid(page, {300, 260});
    for (std::size_t index = 0; index < ruleIds.size(); ++index) {
        const int id = ruleIds[index];
        ruleTexts.emplace_back(Slot::PayCard(grid, ruleNames[index], {fmt::format("symbol/{}", id)}, sceneText));
    }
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
    for (std::size_t index = 0; index < ruleIds.size(); ++index) {
        const Slot::SymbolInfo* symbol = config.FindSymbol(ruleIds[index]);
        // A symbol that the init does not pay shows the card's own text, not an earlier init's multiplier.
        ruleTexts[index]->SetText(symbol && !symbol->multipliers.empty()
                                      ? "X" + FormatNumber(symbol->multipliers.front(), "0.###")
                                      : std::string(sceneText));
    }
}

} // namespace Platform::Games::SL_KIRO
