/*
 * Builds the rules page once, then rewrites its pay amounts for a given bet. The constructor lays
 * out one card per symbol below scatterId and keeps the labels; Update fills them from the config,
 * so the cards hold no amounts until it runs.
 */
#include "Paytable.h"

#include "GameManager.h"
#include "kit/slot_client/InfoPage.h"

namespace Platform::Games::SL_JOZA {

Paytable::Paytable(Node& page) {
    Slot::Heading(page, "PAYS AT YOUR BET");
    Node& grid = Slot::PayGrid(page, {272, 300});
    for (int id = 0; id < scatterId; ++id) {
        Label& pays = Slot::PayCard(grid, fmt::format("RuleSymbol{}", id), {fmt::format("symbol/{}", id)});
        pays.SetAlign(Align::Flush);
        pays.GetNode().Stretch(56, 144, 56, 12);
        // Labels are stored in id order from 0, because Update uses the index as the symbol id.
        ruleSymbolTexts.emplace_back(pays);
    }
    Slot::Paragraph(page,
                    "Twenty lines pay from the leftmost reel. The total pay is twenty times the bet, and only the "
                    "highest win of each line is paid.");
    Slot::Heading(page, "FEATURES");
    Slot::Illustrated(page, "symbol/0",
                      "<b>The snowman is wild.</b> It stands in for every symbol but the snowflake "
                      "and the gift.");
    Slot::Illustrated(page, "symbol/9",
                      "<b>Free Games.</b> Three snowflakes or more start ten free games, whose wins pay three times. "
                      "Three more during them add five games.");
    Slot::Illustrated(page, "symbol/10",
                      "<b>Gift Pick.</b> Three gifts or more open eight gifts, of which you pick three, each with a "
                      "prize.");
}

void Paytable::Update(const Slot::GameConfig& config, double bet) const {
    for (int id = 0; id < int(ruleSymbolTexts.size()); ++id) {
        const Slot::SymbolInfo* symbol = config.FindSymbol(id);
        // A symbol that the config lacks keeps its card's previous text.
        if (!symbol) continue;
        std::string text;
        // Multipliers must run from five of a kind downwards: {20, 5, 1} at bet 0.5 gives rows 5
        // for 10, 4 for 2.5 and 3 for 0.5.
        int count = 5;
        for (const double multiplier : symbol->multipliers) {
            if (!text.empty()) text += '\n';
            text += fmt::format("{}     {}", count--, FormatNumber(multiplier * bet, "0.###"));
        }
        ruleSymbolTexts[id]->SetText(text);
    }
}

} // namespace Platform::Games::SL_JOZA
