#include "PayTable.h"

namespace Platform::Games::SL_MIVA {
namespace {

struct Entry {
    int id;
    std::array<int, 3> shows;
    std::string caption = {};
};

// Nine rows of three alike, the jackpot, and the three faces of a mixed row; the last of these tells its amount.
std::vector<Entry> Entries() {
    std::vector<Entry> entries;
    for (int id = 0; id < cowbell; ++id) entries.push_back({id, {id, id, id}});
    entries.push_back({cableCar, {cableCar, cableCar, cableCar}, "JACKPOT"});
    // Two foxes: a pair that pays as one, with no animal in the middle to pay it instead.
    entries.push_back({mixed, {fox, fox, -1}, "PAIR"});
    entries.push_back({mixed, {-1, ox, -1}, "MIDDLE"});
    entries.push_back({mixed, {-1, goat, -1}, "ANY MIX"});
    return entries;
}

} // namespace

PayTable::PayTable(const Cabinet& cabinet) {
    // It stands low enough to leave the buttons of the top corner above it in a window of 16:9, where that corner
    // comes over the pays' right, and high enough to keep the turbo button below it.
    Node& table = Panel(*cabinet.game, "PayTable", {.at = {590, 0}, .size = {600, 780}});
    Title(table, "Title", {.anchor = Anchor::Top, .at = {0, -18}, .size = {520, 60}, .text = "PAYS", .fontSize = 48});
    Node& rows = Grid(table, "Rows", {.at = {0, -34}, .cell = {276, 88}, .columns = 2, .spacing = {12, 6}});
    const Vec2 size{276, 88};
    // A figure of the most bets, such as a jackpot of 250 of them, shrinks further than half size to stay in its row.
    TextStyle pay = ThemeOf(table).value;
    pay.minSize = pay.size * 0.3f;
    for (const Entry& entry : Entries()) {
        Node& row = Panel(rows, fmt::format("Entry{}", payoutHandlers.size()),
                          {.size = size, .fill = Rgb(0xffffff, 0.08f), .radius = 16});
        Image& light = Picture(row, "Light", {.anchor = Anchor::Fill, .sprite = "pay-light"});
        light.GetNode().SetActive(false);
        // Three pictures, overlapping a little, end a few units short of the figure at the row's right.
        float x = 6;
        for (const int id : entry.shows) {
            if (id >= 0)
                Picture(row, "Symbol",
                        {.anchor = Anchor::Left, .at = {x, 0}, .size = {48, 48}, .sprite = SymbolSprite(id)});
            x += 44;
        }
        Label& text = Readout(
            row, "Pay",
            {.anchor = Anchor::Right, .at = {-6, 0}, .size = {120, 84}, .caption = entry.caption, .style = pay});
        payoutHandlers.push_back({entry.id, text, light.GetNode()});
    }
    BuildPopup(cabinet);
}

// The symbols' multipliers on the first page, the cowbell's and the cable car's rules on the second. The arrows turn
// round at either end, and the popup opens again at the page last shown.
void PayTable::BuildPopup(const Cabinet& cabinet) {
    PaytablePages& pages =
        PaytablePages::Build(*cabinet.ui, *cabinet.audio, {.count = 2, .wraps = true, .keepsPage = true});
    const Vec2 card{340, 150};
    Node& pays = Grid(pages.Page(0), "Pays", {.anchor = Anchor::Top, .cell = card, .columns = 3, .spacing = {16, 14}});
    for (int id = 0; id < cowbell; ++id)
        SymbolsText.emplace_back(PayCard(pays, fmt::format("Pays{}", id), SymbolSprite(id), card));
    Node& rules = Column(pages.Page(1), "Rules", {.anchor = Anchor::Top, .spacing = 24});
    Bonus_Text = PayCard(rules, "AboutCowbell", SymbolSprite(cowbell), {700, 160}, true);
    Jackpot_Text = PayCard(rules, "AboutCableCar", SymbolSprite(cableCar), {700, 160}, true);
}

void PayTable::FillPopup(const std::vector<PaySymbol>& symbols) const {
    for (std::size_t k = 0; k < std::min(symbols.size(), SymbolsText.size()); ++k)
        SymbolsText[k]->SetText(fmt::format("{}x", symbols[k].payout));
    Bonus_Text->SetText(symbols.at(cowbell).description);
    Jackpot_Text->SetText(symbols.at(cableCar).description);
}

void PayTable::Fill(const std::vector<PaySymbol>& symbols, double anyPayout, double bet) const {
    FillPopup(symbols);
    const auto amount = [bet](double pay) { return FormatNumber(pay * bet, "F3"); };
    for (const PaySymbol& symbol : symbols) {
        // The cowbell's place in the list brings the mixed rows' pay, which their last entry alone shows.
        if (symbol.id == cowbell) {
            if (payoutHandlers.size() > mixedEntry) payoutHandlers[mixedEntry].text->SetText(amount(anyPayout));
            continue;
        }
        if (symbol.id == mixed) continue;
        for (const PayoutHandler& handler : payoutHandlers)
            if (handler.id == symbol.id) handler.text->SetText(amount(symbol.payout));
    }
}

void PayTable::Light(int id) {
    for (const PayoutHandler& handler : payoutHandlers) {
        if (handler.id != id) continue;
        handler.imageAnimation->SetActive(true);
        coinsAnim.push_back(handler.imageAnimation);
    }
}

void PayTable::Unlight() {
    for (const Ref<Node>& light : std::exchange(coinsAnim, {})) light->SetActive(false);
}

int GetWinAnimId(const std::array<int, 3>& row) {
    const auto [a, b, c] = row;
    if (a == b && b == c) return a;
    if (a == b) return mixed;
    if (b == goat || b == eagle || b == ox) return mixed;
    return -1;
}

} // namespace Platform::Games::SL_MIVA
