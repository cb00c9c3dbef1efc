/*
 * Lays out the two paytable pages and fills in their amounts for the current total bet. Build
 * creates the plates and keeps the labels whose text changes, InitialiseUI reduces each symbol's
 * pays to one multiplier, and SetBet multiplies and writes the text. InitialiseUI writes no label
 * itself, so its values show only after a following SetBet. The wild combinations pay from
 * constants here, not from the init.
 */
#include "PaytableTexts.h"

namespace Platform::Games::SL_ZUQI {
namespace {

/// Of three wilds that together multiply by 3, 5 and 10 or more, in total bets.
constexpr std::array<double, 3> wildComboPayouts{8, 15, 50};
// Pays, pictures and captions are read by the same index, so a row moved in one array must move in
// all three.
constexpr std::array<std::array<int, 3>, 3> wildComboPictures{
    {{wild2, wild2, wild3}, {wild5, wild2, wild3}, {wild10, wild5, wild10}}};
constexpr std::array<const char*, 3> wildComboCaptions{"ANY WILDS x3", "ANY WILDS x5", "ANY WILDS x10"};

Node& Plate(Node& parent, std::string name, Vec2 at, Vec2 size) {
    return Panel(parent, std::move(name),
                 {.at = at, .size = size, .fill = Rgb(0x0b2416, 0.82f), .radius = 22, .border = Rgb(0xe8c15a, 0.7f)});
}

} // namespace

PaytableTexts& PaytableTexts::Build(Node& symbolPage, Node& wildPage) {
    PaytableTexts& texts = symbolPage.Add<PaytableTexts>();
    Node& header = Plate(symbolPage, "Header", {0, 330}, {1100, 96});
    texts.TotalBetAmountText =
        Readout(header, "PaytableTotalBet", {.at = {-260, 0}, .size = {380, 84}, .caption = "TOTAL BET"});
    texts.PayoutText = Readout(header, "TopPay", {.at = {260, 0}, .size = {380, 84}, .caption = "TOP PAY"});
    // Fills a grid of three columns, row by row: index 4, the single bar, lands at x = -540 + 540
    // = 0 and y = 170 - 170 = 0. The blank has no plate, and the scatter is shown on the second
    // page.
    constexpr std::array<int, 9> order{redSeven, bell, tripleBar, doubleBar, singleBar, wild10, wild5, wild3, wild2};
    for (int index = 0; index < int(order.size()); ++index) {
        const int id = order.at(index);
        const float x = -540 + float(index % 3) * 540;
        const float y = 170 - float(index / 3) * 170;
        Node& plate = Plate(symbolPage, fmt::format("Pay{}", id), {x, y}, {500, 150});
        // Side by side rather than overlapping, so that a wild's ribbon reads whole.
        for (int copy = 0; copy < 3; ++copy)
            Picture(plate, fmt::format("Symbol{}", copy),
                    {.at = {-192 + copy * 88.0f, 0}, .size = {88, 88}, .sprite = SymbolSprite(id)});
        // Keyed by symbol id, which is how SetBet matches a label with its multiplier.
        texts.symbolTexts[id] = Title(plate, "Amount", {.at = {130, 0}, .size = {200, 70}, .fontSize = 54});
    }
    Text(symbolPage, "Rule",
         {.at = {0, -340},
          .size = {1400, 60},
          .text = "Three of a kind on a line. Wilds stand in for any symbol and multiply the win by 2, 3, 5 or 10.",
          .fontSize = 30});

    for (int index = 0; index < 3; ++index) {
        Node& plate = Plate(wildPage, fmt::format("WildCombo{}", index), {-520 + float(index) * 520, 150}, {480, 280});
        for (int copy = 0; copy < 3; ++copy)
            Picture(plate, fmt::format("Symbol{}", copy),
                    {.at = {-120 + copy * 120.0f, 50},
                     .size = {120, 120},
                     .sprite = SymbolSprite(wildComboPictures.at(index).at(copy))});
        Text(plate, "Caption",
             {.at = {0, -40}, .size = {420, 40}, .text = wildComboCaptions.at(index), .fontSize = 30});
        texts.wildComboTexts.at(index) = Title(plate, "Amount", {.at = {0, -96}, .size = {300, 64}, .fontSize = 54});
    }
    Node& scatters = Plate(wildPage, "FreeSpins", {0, -200}, {1500, 220});
    for (int copy = 0; copy < 3; ++copy)
        Picture(scatters, fmt::format("Scatter{}", copy),
                {.at = {-620 + copy * 110.0f, 0}, .size = {120, 120}, .sprite = SymbolSprite(scatter)});
    Text(scatters, "Caption",
         {.at = {160, 0},
          .size = {1020, 170},
          .text = "Three scatters in the middle rows start the free spins. The middle reel turns into the wild reel "
                  "until they are over, and no spin of them costs a bet.",
          .fontSize = 32,
          .wrap = true});
    return texts;
}

// Starts from nothing, so a later init leaves no symbol of the earlier one behind. Missing values
// are passed over: pays of none, 2 and 5 give 5, and a list of missing values alone gives 0. A
// symbol with an empty list gets no entry.
void PaytableTexts::InitialiseUI(const std::vector<PaySymbol>& symbols) {
    maxPayoutMultiplier = 0;
    symbolPayoutMultipliers.clear();
    for (const PaySymbol& symbol : symbols) {
        if (symbol.multiplier.empty()) continue;
        double largest = 0;
        for (const std::optional<double>& value : symbol.multiplier)
            if (value && *value > largest) largest = *value;
        symbolPayoutMultipliers[symbol.id] = largest;
        maxPayoutMultiplier = std::max(maxPayoutMultiplier, largest);
    }
}

// At a bet of 0.5, a multiplier of 10 shows as 5.00 and the wild combinations as 4.00, 7.50 and
// 25.00. A symbol without a multiplier keeps the text it has, since the lookup does not add a zero
// for it.
void PaytableTexts::SetBet(double totalBet) {
    TotalBetAmountText->SetText(FormatNumber(totalBet, "F2"));
    PayoutText->SetText(FormatNumber(maxPayoutMultiplier * totalBet, "F2"));
    for (const auto& [id, text] : symbolTexts)
        if (const auto found = symbolPayoutMultipliers.find(id); found != symbolPayoutMultipliers.end())
            text->SetText(FormatNumber(found->second * totalBet, "F2"));
    for (int index = 0; index < 3; ++index)
        wildComboTexts.at(index)->SetText(FormatNumber(wildComboPayouts.at(index) * totalBet, "F2"));
}

} // namespace Platform::Games::SL_ZUQI
