/*
 * Lays out the paytable's plates and later writes their amounts. Build hangs the component on the
 * pays node and keeps references to the labels it makes, so it has to run before either of the
 * other two methods. Those take the server's multipliers with a bet and overwrite the texts, so
 * they can be called again whenever the bet changes.
 */
#include "PaytableTexts.h"

namespace Platform::Games::SL_TRAX {
namespace {

/// The symbols that pay, as they stand in the paytable; text k shows symbol k + 1.
constexpr int paying = 8;
constexpr std::array<const char*, 3> prizeNames{"MINOR", "MAJOR", "GRAND"};

Node& Plate(Node& parent, std::string name, Vec2 at, Vec2 size) {
    return Panel(parent, std::move(name),
                 {.at = at, .size = size, .fill = Rgb(0x0d1233, 0.85f), .radius = 22, .border = Rgb(0x7fe8ff, 0.6f)});
}

} // namespace

PaytableTexts& PaytableTexts::Build(Node& pays, Node& rules, Node& topPanel) {
    PaytableTexts& texts = pays.Add<PaytableTexts>();
    for (int index = 0; index < paying; ++index) {
        // Four plates to a row, the integer division giving the row: index 5 falls in column 1 of
        // row 1, at x = -200 and y = 10.
        const float x = -600 + float(index % 4) * 400;
        const float y = 170 - float(index / 4) * 160;
        Node& plate = Plate(pays, fmt::format("Pay{}", index + 1), {x, y}, {360, 130});
        Picture(plate, "Symbol", {.at = {-100, 0}, .size = {120, 120}, .sprite = SymbolSprite(index + 1)});
        // The order of these labels matters, as PopulateSymbolsPayout finds a symbol's label by
        // position alone.
        texts.SymbolsText.emplace_back(Title(plate, "Amount", {.at = {70, 0}, .size = {180, 70}, .fontSize = 52}));
    }
    const auto line = [&rules](std::string name, int id, float y) -> Label& {
        Node& plate = Plate(rules, std::move(name), {0, y}, {1560, 112});
        Picture(plate, "Symbol", {.at = {-700, 0}, .size = {96, 96}, .sprite = SymbolSprite(id)});
        return Text(plate, "Description", {.at = {70, 0}, .size = {1360, 96}, .fontSize = 30, .wrap = true});
    };
    texts.BlueFS_Text = line("BlueScatter", 9, 170);
    texts.PurpleFS_Text = line("PurpleScatter", 10, 40);
    line("Joker", 11, -90)
        .SetText("The joker plays three wheels, blue, green and red: three jokers on a wheel win its prize, MINOR, "
                 "MAJOR or GRAND, and lead on to the next.");

    for (int tier = 0; tier < 3; ++tier) {
        Node& plate =
            Plate(topPanel, fmt::format("{}Prize", prizeNames.at(tier)), {0, 130 - float(tier) * 130}, {300, 112});
        Text(plate, "Caption", {.at = {0, 30}, .size = {260, 32}, .text = prizeNames.at(tier), .fontSize = 28});
        texts.prizeTexts.at(tier) = Title(plate, "Amount", {.at = {0, -16}, .size = {260, 58}, .fontSize = 48});
    }
    return texts;
}

void PaytableTexts::PopulateSymbolsPayout(const std::vector<PaySymbol>& symbols, double bet) {
    for (int index = 0; index < int(SymbolsText.size()); ++index) {
        // Entry 0 of the list is skipped, so label 0 reads entry 1. A list too short for a label
        // counts as a payout of 0, which blanks the text instead of showing a zero.
        const double payout = index + 1 < int(symbols.size()) ? symbols.at(index + 1).payout : 0;
        SymbolsText.at(index)->SetText(payout == 0 ? std::string() : FormatNumber(payout * bet));
    }
    for (const PaySymbol& symbol : symbols) {
        // The scatters are found by name, so their place in the list is free; without a match the
        // old text stays.
        if (symbol.name == "ScatterBlue") BlueFS_Text->SetText(symbol.description);
        if (symbol.name == "ScatterPurple") PurpleFS_Text->SetText(symbol.description);
    }
}

void PaytableTexts::SetLargePayoutUI(const std::vector<double>& prizes, double bet) {
    // Prizes past the third are ignored, and with fewer than three the remaining labels keep their
    // text.
    for (int tier = 0; tier < 3 && tier < int(prizes.size()); ++tier) {
        const std::string text = FormatNumber(bet * prizes.at(tier));
        prizeTexts.at(tier)->SetText(text);
        for (const auto& labels : mirrors)
            if (labels.at(tier)) labels.at(tier)->SetText(text);
    }
}

} // namespace Platform::Games::SL_TRAX
