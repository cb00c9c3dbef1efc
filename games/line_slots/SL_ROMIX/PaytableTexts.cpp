#include "PaytableTexts.h"

namespace Platform::Games::SL_ROMIX {
namespace {

constexpr double doubleSevenLineBets = 2000;
constexpr double pinballTotalBets = 500;

} // namespace

PaytableTexts& PaytableTexts::Build(Node& pays, Node& mixes) {
    PaytableTexts& texts = pays.Add<PaytableTexts>();
    Node& grid = Grid(pays, "Pays", {.cell = {370, 124}, .spacing = {26, 18}, .columns = 4});
    texts.AddRow(grid, {.pictures = {6, 6, 6}, .lineBets = doubleSevenLineBets}, "");
    texts.AddRow(grid, {.pictures = {1, 1, 1}, .symbol = 1}, "");
    texts.AddRow(grid, {.pictures = {2, 2, 2}, .symbol = 2}, "");
    texts.AddRow(grid, {.pictures = {3, 3, 3}, .symbol = 3}, "");
    texts.AddRow(grid, {.pictures = {4, 4, 4}, .symbol = 4}, "");
    texts.AddRow(grid, {.pictures = {5, 5, 5}, .symbol = 5}, "");
    texts.AddRow(grid, {.pictures = {10, 10, 10}, .symbol = 10}, "");
    texts.AddRow(grid, {.pictures = {9, 9, 9}, .symbol = 9}, "");
    texts.AddRow(grid, {.pictures = {8, 8, 8}, .symbol = 8}, "");
    texts.AddRow(grid, {.pictures = {7, 7, 7}, .symbol = 7}, "");
    Node& mixGrid = Grid(mixes, "Mixes", {.at = {0, 120}, .cell = {370, 124}, .spacing = {26, 18}, .columns = 3});
    texts.AddRow(mixGrid, {.pictures = {1, 2, 3}, .mixKeys = {"sevens"}}, "ANY SEVENS");
    texts.AddRow(mixGrid, {.pictures = {4, 5, 4}, .mixKeys = {"bars"}}, "ANY BARS");
    texts.AddRow(mixGrid, {.pictures = {1, 5, 2}, .mixKeys = {"defaults", "default"}}, "SEVENS AND BARS");
    Node& bonus =
        Panel(mixes, "PinballBonus", {.at = {0, -140}, .size = {1400, 90}, .fill = Rgb(0x120a36, 0.8f), .radius = 45});
    for (int index = 0; index < 3; ++index)
        Picture(bonus, fmt::format("Ball{}", index),
                {.at = {-600 + index * 70.0f, 0}, .size = {70, 70}, .sprite = SymbolSprite(11)});
    Text(bonus, "Caption",
         {.at = {-80, 0}, .size = {640, 50}, .text = "ON A LINE: THE PINBALL BONUS, UP TO", .fontSize = 30});
    texts.pinballPayout = Title(bonus, "Amount", {.at = {480, 0}, .size = {360, 70}, .fontSize = 50});
    return texts;
}

void PaytableTexts::AddRow(Node& grid, Row row, std::string caption) {
    Node& cell = Panel(grid, fmt::format("Row{}", rows.size()), {.fill = Rgb(0x120a36, 0.7f), .radius = 20});
    for (int index = 0; index < int(row.pictures.size()); ++index)
        Picture(cell, fmt::format("Symbol{}", index),
                {.at = {-130 + index * 74.0f, caption.empty() ? 0.0f : 12.0f},
                 .size = {70, 70},
                 .sprite = SymbolSprite(row.pictures[index])});
    if (!caption.empty()) Text(cell, "Caption", {.at = {-56, -46}, .size = {240, 28}, .text = caption, .fontSize = 22});
    row.amount = Title(cell, "Amount", {.at = {118, 0}, .size = {124, 56}, .fontSize = 42});
    rows.push_back(std::move(row));
}

double PaytableTexts::PinballPayout(double totalBet) { return totalBet * pinballTotalBets; }

double PaytableTexts::DoubleSevenPayout(double totalBet, const RomixFeatures& features) {
    return doubleSevenLineBets * totalBet / (features.baseCoinValue > 0 ? features.baseCoinValue : 1);
}

void PaytableTexts::SetBet(double totalBet, const std::vector<PaySymbol>& symbols, const RomixFeatures& features) {
    const double base = features.baseCoinValue > 0 ? features.baseCoinValue : 1;
    pinballPayout->SetText(TwoDecimals(PinballPayout(totalBet)));
    for (Row& row : rows) {
        if (row.lineBets > 0) {
            row.amount->SetText(TwoDecimals(DoubleSevenPayout(totalBet, features)));
        } else if (row.symbol >= 0) {
            // The last of a repeated id counts.
            for (auto each = symbols.rbegin(); each != symbols.rend(); ++each) {
                if (each->id != row.symbol) continue;
                row.amount->SetText(TwoDecimals(each->payout * totalBet));
                break;
            }
        } else if (features.anyPayouts.IsObject()) {
            for (const std::string& key : row.mixKeys) {
                const Json& pay = features.anyPayouts[key];
                if (!pay.IsNumber()) continue;
                row.amount->SetText(TwoDecimals(pay.AsDouble() * totalBet / base));
                break;
            }
        }
    }
}

} // namespace Platform::Games::SL_ROMIX
