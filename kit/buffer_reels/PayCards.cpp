/*
 * Lays out one pay card per symbol and keeps their labels in id order, so that each update
 * rewrites the amounts in place for the config and bet it is given.
 */
#include "kit/buffer_reels/PayCards.h"

#include "kit/slot_client/InfoPage.h"

namespace Kit {

std::string PayLines(const Slot::SymbolInfo& symbol, int reelCount, double bet, std::string_view pattern) {
    std::string text;
    int count = reelCount;
    for (const double multiplier : symbol.multipliers) {
        if (multiplier > 0) {
            if (!text.empty()) text += '\n';
            text += fmt::format(fmt::runtime(pattern), count, FormatNumber(bet * multiplier, "0.00"));
        }
        // Outside the `if`, so a payout of 0 still uses up its count: over 5 reels, {10, 0, 2.5}
        // gives lines for 5 and 3.
        --count;
    }
    return text;
}

PayCards::PayCards(Node& page, int paidSymbols, bool hidesUnknown) : hidesUnknown(hidesUnknown) {
    Node& grid = Slot::PayGrid(page, {272, 300});
    for (int id = 0; id < paidSymbols; ++id) {
        Label& pays = Slot::PayCard(grid, fmt::format("RuleSymbol{}", id), {fmt::format("symbol/{}", id)});
        pays.SetAlign(Align::Flush);
        pays.GetNode().Stretch(56, 144, 56, 12);
        texts.emplace_back(pays);
    }
}

void PayCards::Update(const Slot::GameConfig& config, double bet) const {
    for (int id = 0; id < int(texts.size()); ++id) {
        const Slot::SymbolInfo* symbol = config.FindSymbol(id);
        texts[id]->SetText(symbol ? PayLines(*symbol, config.reelCount, bet, "{0}     {1}") : "");
        // Set either way on each update, so a hidden card returns once a config lists its symbol.
        if (hidesUnknown) texts[id]->GetNode().Parent()->SetActive(symbol != nullptr);
    }
}

} // namespace Kit
