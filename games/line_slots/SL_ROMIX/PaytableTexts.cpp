/*
 * Builds the rows of pays on two paytable slides and on a chart beside the reels, and rewrites
 * their amounts for a given total bet. Build comes first, as it creates the component and the
 * pinball label that SetBet writes to. Both kinds of row go into one shared list, and SetBet walks
 * it, asks Payout for each amount and writes it to a label or to picture digits. Amounts stay
 * blank until SetBet runs, so a chart built after it waits for the next call.
 */
#include "PaytableTexts.h"

namespace Platform::Games::SL_ROMIX {
namespace {

constexpr double doubleSevenLineBets = 2000;
constexpr double pinballTotalBets = 500;

} // namespace

PaytableTexts& PaytableTexts::Build(Node& pays, Node& mixes) {
    // The component sits on the pays slide, yet it also holds the labels that are built on the
    // mixes slide.
    PaytableTexts& texts = pays.Add<PaytableTexts>();
    // Two full rows of four, and the last two centred under them.
    Node& grid = Grid(pays, "Pays", {.cell = {370, 124}, .spacing = {26, 18}, .columns = 4, .centresLastLine = true});
    // This row has fixed line bets and no symbol id, so its pay does not depend on the paytable's
    // symbols.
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
    // The keys are tried in this order, so "defaults" wins when the init has both.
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
    // The name takes the count of rows so far, so the mixes carry on from the first grid as Row10
    // to Row12.
    Node& cell = Panel(grid, fmt::format("Row{}", rows.size()), {.fill = Rgb(0x120a36, 0.7f), .radius = 20});
    // Pictures stand at -130, -56 and 18, and rise by 12 when a caption needs the room below. The
    // caption is centred at -56, under the middle one.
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
    // The total bet over baseCoinValue is the line bet: at a total bet of 5 and a baseCoinValue of
    // 50 it is 0.1, which pays 200. A value of zero or less counts as 1, which avoids a division
    // by zero.
    return doubleSevenLineBets * totalBet / (features.baseCoinValue > 0 ? features.baseCoinValue : 1);
}

std::string PaytableTexts::FormatPayout(double amount, bool sprites) {
    if (!sprites) return FormatNumber(amount, "F2");
    // Fifteen significant digits drop the noise of most binary fractions, and reading the text
    // back shows whether anything was lost.
    const std::string general = fmt::format("{:.15g}", amount);
    if (std::strtod(general.c_str(), nullptr) == amount) return general;
    return FormatNumber(amount, "F2");
}

void PaytableTexts::BuildMachineChart(Node& content) {
    // At the left of the reels, clear of the line numbers and of the line's win, in the machine's own colours; a
    // little smaller than made, so that it keeps the bar's margin from the window's side.
    Node& chart = Panel(content, "MachinePays",
                        {.at = {-824, 10},
                         .size = {246, 600},
                         .fill = Rgb(0x120a36, 0.82f),
                         .radius = 30,
                         .border = Rgb(0xff4fd8),
                         .borderWidth = 3});
    // Scales the rows and digits along with the panel, so the positions below are in unscaled
    // units.
    chart.SetScale(0.88f);
    Title(chart, "Caption", {.at = {0, 258}, .size = {200, 48}, .text = "PAYS", .fontSize = 38});
    AddMachineRow(chart, "MachineDouble7PayoutText", {.pictures = {6, 6, 6}, .lineBets = doubleSevenLineBets});
    AddMachineRow(chart, "MachineRed7PayoutText", {.pictures = {1, 1, 1}, .symbol = 1});
    AddMachineRow(chart, "MachineBlue7PayoutText", {.pictures = {2, 2, 2}, .symbol = 2});
    AddMachineRow(chart, "MachineYellow7PayoutText", {.pictures = {3, 3, 3}, .symbol = 3});
    AddMachineRow(chart, "Machine5BarPayoutText", {.pictures = {4, 4, 4}, .symbol = 4});
    AddMachineRow(chart, "MachineBarPayoutText", {.pictures = {5, 5, 5}, .symbol = 5});
    AddMachineRow(chart, "MachineMixedBarsPayoutText", {.pictures = {4, 5, 4}, .mixKeys = {"bars"}});
    AddMachineRow(chart, "MachineMixedSevensBarsPayoutText",
                  {.pictures = {1, 5, 2}, .mixKeys = {"defaults", "default"}});
}

void PaytableTexts::AddMachineRow(Node& chart, std::string name, Row row) {
    // Counts machine rows alone, because the list already holds the paytable's thirteen. It must
    // run before the push below, so that the first row gets 0 and stands at 196, and the eighth
    // gets 7 and stands at -252.
    const int index = int(std::ranges::count_if(rows, [](const Row& each) { return each.machine; }));
    Node& line = Group(chart, std::move(name), {Anchor::Center, {0, 196 - index * 64.0f}, {236, 60}});
    for (int place = 0; place < int(row.pictures.size()); ++place)
        Picture(line, fmt::format("Symbol{}", place),
                {.at = {-92 + place * 33.0f, 0}, .size = {38, 38}, .sprite = SymbolSprite(row.pictures[place])});
    row.digits = SpriteDigits(Title(line, "Amount", {.at = {54, 0}, .size = {124, 40}, .fontSize = 30}), "digits");
    // SetBet picks the output by this flag: a machine row has its digits set and its amount label
    // left empty.
    row.machine = true;
    rows.push_back(std::move(row));
}

// The kinds are tested in order: fixed line bets, then a symbol, then the mix keys. A symbol's
// payout of 3 at a total bet of 5 gives 15, while a mix of 5 line bets at a total bet of 10 and a
// baseCoinValue of 50 gives 1.
std::optional<double> PaytableTexts::Payout(const Row& row, double totalBet, const std::vector<PaySymbol>& symbols,
                                            const RomixFeatures& features) {
    const double base = features.baseCoinValue > 0 ? features.baseCoinValue : 1;
    // The row's own number only selects this case; the amount comes from the constant in
    // DoubleSevenPayout.
    if (row.lineBets > 0) return DoubleSevenPayout(totalBet, features);
    if (row.symbol >= 0) {
        // The last of a repeated id counts.
        for (auto each = symbols.rbegin(); each != symbols.rend(); ++each)
            if (each->id == row.symbol) return each->payout * totalBet;
        return std::nullopt;
    }
    if (!features.anyPayouts.IsObject()) return std::nullopt;
    for (const std::string& key : row.mixKeys) {
        // An entry that is not a number is passed over, and the next key gets its turn.
        const Json& pay = features.anyPayouts[key];
        if (pay.IsNumber()) return pay.AsDouble() * totalBet / base;
    }
    return std::nullopt;
}

void PaytableTexts::SetBet(double totalBet, const std::vector<PaySymbol>& symbols, const RomixFeatures& features) {
    pinballPayout->SetText(FormatNumber(PinballPayout(totalBet), "F2"));
    for (Row& row : rows) {
        const std::optional<double> pay = Payout(row, totalBet, symbols, features);
        // A row without a pay keeps the text it had, which is blank if none was ever set.
        if (!pay) continue;
        if (row.machine) row.digits.SetText(FormatPayout(*pay, true));
        else row.amount->SetText(FormatNumber(*pay, "F2"));
    }
}

} // namespace Platform::Games::SL_ROMIX
