#include "Paytable.h"

#include "kit/slot_client/InfoPage.h"

namespace Platform::Games::SL_SV {

Paytable::Paytable(Node& page) {
    Slot::Heading(page, "PAYS AT YOUR BET");
    Node& grid = Slot::PayGrid(page, {272, 300});
    for (int id = 0; id < 10; ++id) {
        Label& pays = Slot::PayCard(grid, fmt::format("RuleSymbol{}", id), {fmt::format("symbol/{}", id)});
        pays.SetAlign(Align::Flush);
        pays.GetNode().Stretch(56, 144, 56, 12);
        ruleSymbolTexts.emplace_back(pays);
    }
    Slot::Paragraph(page, "Twenty-five lines pay from the leftmost reel. The total pay is twenty-five times the bet, "
                          "and only the highest win of each line is paid.");
    Slot::Heading(page, "FEATURES");
    Slot::Illustrated(page, "symbol/10",
                      "<b>Wild.</b> Substitutes for all symbols except the Blue, Yellow and Red Piggy.");
    Slot::Illustrated(page, "symbol/11",
                      "<b>Mystery.</b> Lockers close over the mystery symbols and open together into a symbol.");
    Slot::Illustrated(page, "pig/blue",
                      "<b>Blue Piggy.</b> Every blue coin adds to its meter; when the pig fills it gives as many free "
                      "spins as its meter reads.");
    Slot::Illustrated(page, "pig/red",
                      "<b>Red Piggy.</b> Red coins add wilds to its meter, which the red free spins play with.");
    Slot::Illustrated(page, "pig/yellow",
                      "<b>Yellow Piggy.</b> Yellow coins raise the six jackpots: Mega, Grand, Major, Maxi, Minor and "
                      "Mini, each worth the bet times its multiplier. In its free spins jackpot coins fill the holes "
                      "of their panel, and a full panel pays its jackpot.");
}

void Paytable::Update(const Slot::GameConfig& config, double bet) const {
    for (int id = 0; id < int(ruleSymbolTexts.size()); ++id) {
        const Slot::SymbolInfo* symbol = config.FindSymbol(id);
        if (!symbol) continue;
        std::string text;
        int count = 5;
        for (const double multiplier : symbol->multipliers) {
            if (!text.empty()) text += '\n';
            text += fmt::format("{}     {}", count--, FormatNumber(multiplier * bet, "0.###"));
        }
        ruleSymbolTexts[std::size_t(id)]->SetText(text);
    }
}

} // namespace Platform::Games::SL_SV
