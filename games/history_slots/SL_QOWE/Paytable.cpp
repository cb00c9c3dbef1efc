/*
 * Builds the rule pages and words what each symbol pays, for the pages and for the card beside a
 * symbol. The constructor lays out fixed texts and empty pay cards; UpdateGameRulesPaytable fills
 * the cards once a Configuration is there. It shares PayLines with SetupCardContent, so both
 * places show the same pays. RulePageSwipes sits on the pages' node and turns them by the
 * pointer's sideways travel.
 */
#include "Paytable.h"

#include "kit/slot_client/InfoPage.h"

namespace Platform::Games::SL_QOWE {
namespace {

/// Turns the pages by a swipe across them, wherever it starts on the panel.
class RulePageSwipes : public Component {
public:
    explicit RulePageSwipes(Slot::RulePages& pages) : pages(pages) {}

private:
    // Compares the pointer's place at press and release. From x 500 to 380 the travel is -120,
    // which turns to the next page; exactly 100 either way turns none. Taking the press out with
    // the exchange lets it count for one release only.
    void Update() override {
        if (Input::WasPointerPressed()) pressedAt = Input::PointerPosition();
        if (!Input::WasPointerReleased() || !pressedAt) return;
        const float dx = Input::PointerPosition().x - std::exchange(pressedAt, std::nullopt)->x;
        if (std::abs(dx) <= Paytable::swipeDistance) return;
        if (dx < 0) pages->NextRulesPage();
        else pages->PrevRulesPage();
    }
    // Forgets a press left open when the panel goes away, so that a release after it reopens turns
    // no page.
    void OnDisable() override { pressedAt.reset(); }

    Ref<Slot::RulePages> pages;
    std::optional<Vec2> pressedAt;
};

} // namespace

std::string PayLines(const Configuration& config, int symbolId) {
    const Slot::SymbolInfo* symbol = config.game.FindSymbol(symbolId);
    const auto scatter = config.scatterMultipliers.find(symbolId);
    // Scatter pays win over line pays unless their list is missing or empty; an unknown symbol
    // without them has no pays. The conditional makes a temporary list, which the reference keeps
    // alive.
    const std::vector<double>& pays = scatter != config.scatterMultipliers.end() && !scatter->second.empty()
                                          ? scatter->second
                                          : (symbol ? symbol->multipliers : std::vector<double>{});
    std::vector<std::string> lines;
    // The place in the list gives the count: {100, 0, 5} becomes "5  100x" and "3  5x", the zero
    // being left out without shifting the others.
    for (int index = 0; index < int(pays.size()); ++index)
        if (pays[index] > 0) lines.push_back(fmt::format("{0}  {1}x", 5 - index, FormatNumber(pays[index])));
    return Join(lines, "\n");
}

Paytable::Paytable(Slot::RulePages& pages) {
    pages.GetNode().Add<RulePageSwipes>(pages);
    Node& page = pages.Page(0);
    Slot::Heading(page, "LINE PAYS");
    Node& grid = Slot::PayListGrid(page);
    // The wild first: it pays the most of all.
    for (int id = 0; id <= 10; ++id) {
        Label& pays = Slot::PayListCard(grid, id, id);
        // Added in id order from 0 to 10, so the index in this list is the symbol's id, which
        // UpdateGameRulesPaytable relies on.
        ruleSymbolTexts.emplace_back(pays);
    }
    Slot::Paragraph(page, "25 lines pay from the leftmost reel, in multiples of the bet per line.");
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

void Paytable::UpdateGameRulesPaytable(const Configuration& config) const {
    for (const Slot::SymbolInfo& symbol : config.game.symbols) {
        if (symbol.id < 0 || symbol.id >= int(ruleSymbolTexts.size())) continue;
        const std::string lines = PayLines(config, symbol.id);
        const auto scatter = config.scatterMultipliers.find(symbol.id);
        // Tells empty lists from lists of zeros: with no entries at all the card is cleared, while
        // {0, 0, 0} keeps its earlier text.
        const bool listsNone =
            symbol.multipliers.empty() && (scatter == config.scatterMultipliers.end() || scatter->second.empty());
        // A list of nothing above 0 leaves the text as it was.
        if (!lines.empty() || listsNone) ruleSymbolTexts[symbol.id]->SetText(lines);
    }
}

Slot::CardContent SetupCardContent(int symbolId, const Configuration& config) {
    if (symbolId == config.bonusSymbolId) return {.text = "Three bonus symbols spin the wheel.", .isProse = true};
    // The remainder brings the variants back to their wild: 1013 gives 13 and 2014 gives 14, so
    // they get the wild's text even when they also count as bonus or jackpot.
    if (symbolId == config.game.wildSymbolId || symbolId % 1000 == driftstepWildId || symbolId % 1000 == stackedWildId)
        return {.text = "Substitutes for every symbol but the bonus.", .isProse = true};
    if (!config.game.FindSymbol(symbolId)) return {};
    return {.text = PayLines(config, symbolId)};
}

} // namespace Platform::Games::SL_QOWE
