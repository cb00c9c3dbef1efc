/*
 * Builds the two rules pages and supplies the text of the symbol card. The constructor keeps one
 * label per row, and LateUpdate rewrites them once the bet counter differs from the one last
 * shown. Page and card both take their amounts from PayoutOfRow, so they agree for the same bet.
 */
#include "Paytable.h"

#include "kit/slot_client/InfoPage.h"

namespace Platform::Games::SL_WERN {
namespace {

// The symbol that pays each row; the mixed rows pay for any sevens or any bars.
constexpr std::array rowSymbols{1, 2, 3, 4, 5, -1, 6, -2};
// Negative, so that neither marker collides with a real symbol id; PayoutOfRow tests for them
// before it looks up a symbol.
constexpr int anySevens = -1;
constexpr int anyBars = -2;

std::string PayAmount(double amount) { return FormatNumber(amount); }

} // namespace

std::vector<std::pair<std::string, std::string>> Paytable::Rows() {
    return {{"WildText", "Three wilds"},
            {"TripleSevenText", "Three triple sevens"},
            {"DoubleSevenText", "Three double sevens"},
            {"SevenText", "Three sevens"},
            {"TwoBarText", "Three double bars"},
            {"SevenMixedText", "Any three sevens"},
            {"BarText", "Three bars"},
            {"BarMixedText", "Any three bars"}};
}

Paytable::Paytable(Node& page, Node& whirlPage, const Managed::Client& parts, SlotManager& manager)
    : client(parts), slotManager(manager) {
    Slot::Heading(page, "LINE WINS AT THE CURRENT BET");
    // Rows(), sprites and rowSymbols are matched by index alone: a row that is added or moved must
    // change in all three, or a picture stands beside another row's payout.
    const std::vector rows = Rows();
    const std::array sprites{"symbol/1", "symbol/2",  "symbol/3", "symbol/4",
                             "symbol/5", "seven-mix", "symbol/6", "bar-mix"};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        Label& text = Slot::Illustrated(page, sprites[row], rows[row].second);
        text.GetNode().SetName(rows[row].first);
        amounts.emplace_back(text);
    }
    Slot::Paragraph(page, "A wild stands in for every symbol on a line. Each line pays its best win.");
    Slot::Heading(whirlPage, "COIN WHIRL");
    Slot::Illustrated(whirlPage, "symbol/7",
                      "Three <b>coins</b> start the <b>coin whirl</b>: its slice times your bet per line is paid. "
                      "The star sends you on to the <b>grand whirl</b>, whose slice is doubled.");
    // The amount is worked out when the card is asked for, so it follows the current bet. The coin
    // is answered first because it has no row in rowSymbols.
    client.card->describe = [this](int symbolId) {
        if (symbolId == CoinSymbolId) return Slot::CardContent{.text = "Three coins anywhere start the coin whirl."};
        const auto row = std::ranges::find(rowSymbols, symbolId);
        // The blank between symbols has nothing to tell, and opens no card.
        if (row == rowSymbols.end()) return Slot::CardContent{.isUnknown = true};
        return Slot::CardContent{
            .text = fmt::format("3  {}", PayAmount(PayoutOfRow(std::size_t(row - rowSymbols.begin()))))};
    };
    // New payouts may arrive while the bet stays the same; -1 makes the next LateUpdate differ
    // from the current index and rewrite the rows.
    slotManager->onSetup.Add(this, [this] { shownBet = -1; });
}

// Row 5 holds -1, so it pays the any-sevens amount: a payout of 5 at a bet of 0.2 gives 1. A bet
// index outside the list counts as a bet of 0, so the amount is 0 too.
double Paytable::PayoutOfRow(std::size_t row) const {
    const GameSetup& setup = slotManager->Setup();
    const std::vector<double>& bets = client.ui->InitialData().gameData.bets;
    const int bet = client.ui->BetCounter();
    const double betValue = bet >= 0 && bet < std::ssize(bets) ? bets[std::size_t(bet)] : 0;
    const int symbol = rowSymbols.at(row);
    const double payout = symbol == anySevens ? setup.anyPayouts.sevens
                          : symbol == anyBars ? setup.anyPayouts.bars
                                              : setup.PayoutOf(symbol);
    return payout * betValue;
}

void Paytable::LateUpdate() {
    if (client.ui->BetCounter() != shownBet) InitialisePayTable();
}

void Paytable::InitialisePayTable() {
    shownBet = client.ui->BetCounter();
    const std::vector rows = Rows();
    for (std::size_t row = 0; row < amounts.size(); ++row)
        amounts[row]->SetText(fmt::format("{}  <b>{}</b>", rows[row].second, PayAmount(PayoutOfRow(row))));
}

} // namespace Platform::Games::SL_WERN
