/*
 * Fills the rules page's pay cards, whose labels sit at the index of their symbol id. The
 * constructor gives the cards their own texts; each update then chooses, card by card, between
 * that text and payout lines built from the config and the bet.
 */
#include "kit/buffer_reels/Paytable.h"

#include "kit/slot_client/InfoPage.h"

namespace Kit::BufferRow {

std::string PayLines(const Slot::SymbolInfo& symbol, int reelCount, double bet, const PayLineFormat& format) {
    std::string text;
    int count = reelCount;
    std::vector<double> pays = symbol.multipliers;
    // Turns a copy round, so the count can still start at `reelCount`: over 5 reels, {10, 0, 2.5}
    // pays 2.5 for 5 and 10 for 3.
    if (format.longestLast) std::ranges::reverse(pays);
    for (const double multiplier : pays) {
        if (multiplier > 0 || format.listsZeroPays) {
            if (!text.empty()) text += '\n';
            const double amount = format.followsBet ? bet * multiplier : multiplier;
            text += fmt::format(fmt::runtime(format.pattern), count, FormatNumber(amount, format.numberFormat));
        }
        --count;
    }
    return text;
}

Paytable::Paytable(Node& page, PaytableOptions options) : options(std::move(options)) {
    Node& grid = Slot::PayListGrid(page);
    // The plain name `options` is the parameter here, already moved from.
    for (int id = 0; id < this->options.paidSymbols; ++id) {
        const auto own = this->options.ownTexts.find(id);
        Label& pays = Slot::PayListCard(grid, id, id, own == this->options.ownTexts.end() ? "" : own->second);
        if (own != this->options.ownTexts.end()) pays.SetAlign(Align::Center);
        texts.emplace_back(pays);
    }
}

void Paytable::UpdateGameRulesDynamicTexts(const Slot::GameConfig& config, double bet) const {
    for (int id = 0; id < int(texts.size()); ++id) {
        const Slot::SymbolInfo* symbol = config.FindSymbol(id);
        const bool paid = symbol && !symbol->multipliers.empty();
        const auto own = options.ownTexts.find(id);
        if (!paid && !options.unknownLine.empty())
            Log::Warning(fmt::runtime(options.unknownLine), texts[id]->GetNode().Parent()->Name(), id);
        // With neither option set, an unpaid symbol takes the other branch, where no symbol or no
        // multipliers gives an empty text.
        if (!paid && (!options.unknownLine.empty() || options.keepsUnpaidText)) {
            // The card's own text, not the pays that an earlier init or bet wrote on it.
            texts[id]->SetText(own == options.ownTexts.end() ? "" : own->second);
            if (own != options.ownTexts.end()) texts[id]->SetAlign(Align::Center);
        } else {
            // Undoes the centring of the card's own text before payouts replace it.
            if (paid && own != options.ownTexts.end()) texts[id]->SetAlign(Align::Flush);
            texts[id]->SetText(symbol ? PayLines(*symbol, config.reelCount, bet, options.lines) : "");
        }
        // A symbol listed without payouts keeps its card visible.
        if (options.hidesUnknown) texts[id]->GetNode().Parent()->SetActive(symbol != nullptr);
    }
}

} // namespace Kit::BufferRow
