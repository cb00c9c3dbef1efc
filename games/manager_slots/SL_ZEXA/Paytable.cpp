/*
 * Fills the three rule pages and answers a tap on a symbol with its pays. The constructor writes
 * the fixed text once and keeps the labels of the symbol rows; InitialisePayTable rewrites those
 * labels whenever the slot manager raises onBetShown. Rows and cards share PayText, so both read
 * the same figures for the current bet.
 */
#include "Paytable.h"

#include "kit/slot_client/InfoPage.h"
#include "kit/slot_client/RulePages.h"
#include "kit/slot_manager/UIManager.h"

namespace Platform::Games::SL_ZEXA {
namespace {

// Runs in step with rowSymbols in the header: a symbol moved in one list must move in the other,
// or its pays stand under a wrong name.
const std::array rowNames{"Scatter", "Wild", "Moose", "Lynx", "Eagle", "Owl", "A", "K", "Q", "J"};

} // namespace

Paytable::Paytable(const Slot::RulePages& pages, const Managed::Client& parts, SlotManager& manager)
    : client(parts), slotManager(manager) {
    Node& page = pages.Page(0);
    Slot::Heading(page, "PAYS AT THE CURRENT BET");
    for (std::size_t row = 0; row < rowSymbols.size(); ++row) {
        Label& text = Slot::Illustrated(page, fmt::format("symbol/{}", rowSymbols[row]), rowNames[row]);
        text.GetNode().SetName(fmt::format("{}SymbolText", rowNames[row]));
        rows.emplace_back(text);
    }
    Slot::Paragraph(page, "Lines pay from the leftmost reel. A wild stands in for every symbol on a line.");
    Node& moons = pages.Page(1);
    Slot::Heading(moons, "MOONS");
    Slot::Illustrated(
        moons, "symbol/9",
        "<b>Moons</b> carry a prize, or a <b>MINI</b>, <b>MINOR</b> or <b>MAJOR</b> jackpot, and fill the "
        "moon beside the reels as they land.");
    Slot::Illustrated(moons, "symbol/10",
                      "A <b>boost</b> gathers every moon on the reels into the boost win, and turns the mystery moons "
                      "over first.");
    Slot::Illustrated(moons, "symbol/11", "<b>Mystery moons</b> show their prize only when a boost lands with them.");
    Node& features = pages.Page(2);
    Slot::Heading(features, "HOLD AND WIN");
    Slot::Paragraph(features,
                    "Six moons and boosts start the <b>hold and win</b>. Every moon stays, each new one takes "
                    "the next prize of the slides and sets the respins back to three. When they run out, the "
                    "wolf collects every prize; a full grid wins the <b>GRAND</b>.");
    Slot::Heading(features, "FREE SPINS");
    Slot::Paragraph(features, "Three scatters give eight <b>free spins</b>, where the scatters turn wild.");
    // The callback holds a bare this, so it must not be called once this component is gone.
    client.card->describe = [this](int symbolId) {
        if (symbolId >= YellowMoonSymbolId && symbolId <= PurpleMoonSymbolId)
            return Slot::CardContent{.text = "Six moons and boosts start the hold and win."};
        return Slot::CardContent{.text = PayText(symbolId)};
    };
    slotManager->onBetShown.Add(this, &Paytable::InitialisePayTable);
}

std::string Paytable::PayText(int symbolId) const {
    // The server's list describes symbol k in its entry k; the entry's own id is not read.
    const std::vector<Managed::Symbol>& symbols = client.ui->InitialData().uiData.paylines.symbols;
    // An id outside the server's list gives an empty text, which leaves a row with its name alone.
    if (symbolId < 0 || symbolId >= std::ssize(symbols)) return {};
    const Managed::Symbol* symbol = &symbols[symbolId];
    const double bet = slotManager->BetValue();
    std::vector<std::string> lines;
    // Entry 0 pays for three of a kind, so factors {1, 2, 5} at a bet of 0.5 come out from the
    // end: 5 with 2.5, 4 with 1 and 3 with 0.5. An empty list gives no lines.
    for (std::size_t index = symbol->multiplier.size(); index-- > 0;)
        lines.push_back(fmt::format("{}  {}X", index + 3, FormatNumber(symbol->multiplier[index] * bet)));
    return Join(lines, "\n");
}

void Paytable::InitialisePayTable() {
    for (std::size_t row = 0; row < rows.size(); ++row)
        rows[row]->SetText(fmt::format("<b>{}</b>\n{}", rowNames[row], Replace(PayText(rowSymbols[row]), "\n", "   ")));
}

} // namespace Platform::Games::SL_ZEXA
