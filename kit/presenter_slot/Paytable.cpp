/*
 * Builds the rules page once and later rewrites the pays on its cards. The constructor lays out
 * the page from top to bottom and keeps the labels that change, which `Update` and `ShowLineCount`
 * then fill. A new init or bet reaches the cards only through a call of `Update`.
 */
#include "kit/presenter_slot/Paytable.h"

#include "kit/slot_client/InfoPage.h"
#include "kit/slot_manager/Paytable.h"

namespace Kit::Presenter {

Paytable::Paytable(Node& page, const PaytableTexts& texts)
    : atBet(texts.atBet), row(texts.row), numberFormat(texts.numberFormat) {
    Slot::Heading(page, texts.heading);
    Node& grid = Slot::PayListGrid(page);
    // Each card's label is kept with its symbol's id, by which `Update` finds the pays.
    for (const int id : texts.cards) ruleSymbolTexts.emplace_back(id, Slot::PayListCard(grid, id, id));
    totalLineCountText = Managed::LineCountRow(page);
    Slot::Paragraph(page, texts.lines);
    Slot::Heading(page, "FEATURES");
    for (const auto& [sprite, text] : texts.features) Slot::Illustrated(page, sprite, text);
}

void Paytable::ShowLineCount(int count) const { totalLineCountText->SetText(std::to_string(count)); }

void Paytable::Update(const Slot::GameConfig& config, double bet) const {
    for (const auto& [id, pays] : ruleSymbolTexts) {
        const Slot::SymbolInfo* symbol = config.FindSymbol(id);
        // A symbol that the init does not pay gets the card's own empty text, not the pays of an earlier init or bet.
        if (!symbol || symbol->multipliers.empty()) {
            pays->SetText("");
            continue;
        }
        std::string text;
        for (int index = 0; index < int(symbol->multipliers.size()); ++index) {
            const double multiplier = symbol->multipliers[index];
            if (!text.empty()) text += '\n';
            // The row is known only at run time, so fmt checks it here and throws on a malformed
            // one. With `atBet`, a multiplier of 50 at a bet of 0.5 is written as 25.
            text += fmt::format(fmt::runtime(row), Slot::MatchCountAt(*symbol, index),
                                FormatNumber(atBet ? multiplier * bet : multiplier, numberFormat));
        }
        pays->SetText(text);
    }
}

} // namespace Kit::Presenter
