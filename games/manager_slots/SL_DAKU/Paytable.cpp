/*
 * Builds two rules pages once and rewrites their figures when they go out of date. `LateUpdate`
 * compares the bet counter with `shownBet`, and the manager's `onSetup` resets that mark, so a new
 * bet and a new setup both lead to the same redraw. The labels are created empty and get their
 * numbers only once the session is initialized.
 */
#include "Paytable.h"

#include "kit/slot_client/InfoPage.h"
#include "kit/slot_manager/UIManager.h"

namespace Platform::Games::SL_DAKU {
namespace {

// Symbols above this have no payout label; 12 and 13 are explained as bonuses on the second page.
constexpr int lastPayingSymbol = 11;

} // namespace

Paytable::Paytable(const Slot::RulePages& pages, const Managed::Client& parts, GameManager& manager)
    : client(parts), gameManager(manager) {
    Node& page = pages.Page(0);
    Slot::Heading(page, "THREE ON A LINE AT THE CURRENT BET");
    // An empty entry for id 0, so that a symbol's id is also its index. Loops over the list must
    // start at 1, since this entry refers to no label.
    SymbolsText.emplace_back();
    for (int symbol = 1; symbol <= lastPayingSymbol; ++symbol) {
        Label& text = Slot::Illustrated(page, fmt::format("symbol/{}", symbol), "");
        text.GetNode().SetName(fmt::format("Symbol{}Text", symbol));
        SymbolsText.emplace_back(text);
    }
    Node& more = pages.Page(1);
    Slot::Heading(more, "ANY THREE: A MIX OF SEVENS AND BARS, ANY SEVENS, ANY BARS");
    AnyComboText = Slot::Paragraph(more, "");
    AnyComboText->GetNode().SetName("AnyComboText");
    SevenComboText = Slot::Paragraph(more, "");
    SevenComboText->GetNode().SetName("SevenComboText");
    BarComboText = Slot::Paragraph(more, "");
    BarComboText->GetNode().SetName("BarComboText");
    Slot::Heading(more, "BONUSES");
    Slot::Illustrated(more, "symbol/12",
                      "A <b>carousel</b> symbol on the last reel turns the <b>ice carousel</b>: its prize is yours.");
    Slot::Illustrated(more, "symbol/13",
                      "A <b>gold coin</b> on the last reel spins the <b>golden wheel</b>. A multiplier sends the "
                      "carousel round for that many times its prize.");
    WinText = Slot::Paragraph(more, "");
    WinText->GetNode().SetName("WinText");
    // Setting the mark to -1 makes the next `LateUpdate` redraw even if the bet is unchanged.
    gameManager->onSetup.Add(this, [this] { shownBet = -1; });
}

// Polled after the frame's updates. Until the session is initialized, `shownBet` stays as it is,
// so the first draw is postponed and not lost.
void Paytable::LateUpdate() {
    if (client.ui->BetCounter() != shownBet && client.session->IsInitialized()) InitialiseUIData();
}

void Paytable::InitialiseUIData() {
    shownBet = client.ui->BetCounter();
    const GameSetup& setup = gameManager->Setup();
    const std::vector<double>& bets = client.ui->InitialData().gameData.bets;
    // An index outside the bet list counts as a bet of 0, and every symbol then shows a zero
    // payout.
    const double bet = shownBet >= 0 && shownBet < std::ssize(bets) ? bets[std::size_t(shownBet)] : 0;
    for (std::size_t symbol = 1; symbol < SymbolsText.size(); ++symbol) {
        // Payouts are matched by id, so their order in the setup does not matter. A symbol that is
        // not listed pays 0; one with a payout of 50 at a bet of 2 shows 100.
        const auto found = std::ranges::find(setup.symbols, int(symbol), &PayoutSymbol::id);
        const double payout = found == setup.symbols.end() ? 0 : found->payout;
        SymbolsText[symbol]->SetText(fmt::format("<b>{}</b>", FormatNumber(bet * payout)));
    }
    // These three are shown as the setup gives them, not multiplied by the bet.
    const AnyPayouts& any = setup.features.anyPayouts;
    AnyComboText->SetText(fmt::format("Any 3x {}", any.defaults));
    SevenComboText->SetText(fmt::format("Any 3x {}", any.sevens));
    BarComboText->SetText(fmt::format("Any 3x {}", any.bars));
    WinText->SetText(
        fmt::format("No of Positions = {} \nWinnings are calculated based on bet per line \nBet per line = "
                    "Total bet / No of Positions ",
                    std::int64_t(setup.totalLines) * 3));
}

} // namespace Platform::Games::SL_DAKU
