#include "kit/slot_manager/Paytable.h"

#include "kit/slot_client/InfoPage.h"

namespace Kit::Managed {
namespace {

constexpr int shortestMatch = 3;
constexpr int longestMatch = 5;
constexpr int diagramRows = 3;
constexpr int mostDiagrams = 50;
/// Rows enough for any board of these games.
constexpr int mostDiagramRows = 6;

/// One line of text for each multiplier that is not 0, from the last entry to the first, or down to the first 0.
std::string ListPayouts(const Symbol& symbol, const std::function<std::string(int entry, double multiplier)>& write,
                        bool stopsAtZero = false) {
    std::string text;
    for (int entry = int(symbol.multiplier.size()) - 1; entry >= 0; --entry) {
        const double multiplier = symbol.multiplier[entry];
        if (multiplier == 0 && stopsAtZero) break;
        if (multiplier != 0) text += (text.empty() ? "" : "\n") + write(entry, multiplier);
    }
    return text;
}

/// The rows that the diagrams draw: at least three, and as many as the lowest row that a line passes through.
int DiagramRows(const std::vector<std::vector<int>>& lines) {
    int rows = diagramRows;
    for (const std::vector<int>& line : lines)
        for (const int row : line) rows = std::max(rows, row + 1);
    // A damaged init's row far below any board draws no column of thousands of cells.
    return std::min(rows, mostDiagramRows);
}

/// A taller board draws smaller cells in the same space, so that no row falls off the card.
void BuildLineDiagram(Node& grid, int number, const std::vector<int>& rows, int rowCount) {
    constexpr float space = 32 * diagramRows, middle = -16;
    const float pitch = space / float(rowCount);
    Node& card = Panel(grid, "Line", {.fill = Color::Black.WithAlpha(0.3f), .radius = 18});
    Text(card, "Number", {.at = {0, 54}, .size = {80, 32}, .text = std::to_string(number), .fontSize = 26});
    const int reels = std::min(int(rows.size()), longestMatch);
    for (int reel = 0; reel < reels; ++reel)
        for (int row = 0; row < rowCount; ++row)
            Panel(card, "Cell",
                  {.at = {(reel - (reels - 1) / 2.0f) * pitch, middle + ((rowCount - 1) / 2.0f - row) * pitch},
                   .size = Vec2(pitch - 4),
                   .fill = rows[reel] == row ? Assets::GetColor("accent") : Color::White.WithAlpha(0.14f),
                   .radius = 6});
}

} // namespace

std::string RuleText(const Symbol& symbol, const std::string& payLine) {
    return RuleText(symbol, PaytableOptions{.payLine = payLine, .firstRuleCount = shortestMatch});
}

std::string RuleText(const Symbol& symbol, const PaytableOptions& options) {
    return ListPayouts(
        symbol,
        [&](int entry, double multiplier) {
            return fmt::format(fmt::runtime(options.payLine), entry + options.firstRuleCount,
                               FormatNumber(multiplier, "0.##"));
        },
        options.rulesStopAtZero);
}

Label& LineCountRow(Node& page) {
    Node& strip = Slot::InfoStrip(page, "LineCount", 92);
    Text(strip, "Caption",
         {.anchor = Anchor::Left,
          .at = {28, 0},
          .size = {520, 60},
          .text = "Lines played on every spin",
          .fontSize = 34,
          .align = Align::Left});
    return Title(strip, "Count",
                 {.anchor = Anchor::Right, .at = {-28, 0}, .size = {200, 64}, .fontSize = 48, .align = Align::Right});
}

Slot::CardContent SetupCardContent(const InitData& init, int symbolId, int betIndex, const PaytableOptions& options) {
    const Symbol* symbol = init.FindSymbol(symbolId);
    if (!symbol) return {};
    if (const auto found = options.DescriptionOnlySymbols.find(symbolId); found != options.DescriptionOnlySymbols.end())
        return {options.cardTakesDescription && !symbol->description.empty() ? symbol->description : found->second,
                true};
    const std::vector<double>& bets = init.gameData.bets;
    if (betIndex < 0 || betIndex >= std::ssize(bets)) return {};
    const int firstCount = options.cardCountsByPlace ? 1 : longestMatch + 1 - int(symbol->multiplier.size());
    return {ListPayouts(
        *symbol,
        [&](int entry, double multiplier) {
            return fmt::format("x{0} {1}", firstCount + entry, FormatNumber(bets[betIndex] * multiplier, "0.##"));
        },
        options.cardCountsByPlace)};
}

Paytable::Paytable(Node& page, PaytableOptions chosen) : options(std::move(chosen)) {
    // A game without symbol entries tells its payouts elsewhere, and writes neither the heading nor the grid of a list
    // that is not there: the pay lines open its page.
    if (options.lastSymbolId >= 0) {
        Slot::Paragraph(page, "Payouts are multiples of the bet per line.");
        Node& grid = Slot::PayGrid(page, options.entrySize);
        for (int id = 0; id <= options.lastSymbolId; ++id)
            ruleSymbolTexts.emplace_back(
                Slot::PayCard(grid, fmt::format("Pays{}", id), {fmt::format("symbol/{}", id)}));
    }
    linesHeading = Slot::Heading(page, "PAY LINES").GetNode();
    if (options.showsLineCount) totalLineCountText = LineCountRow(page);
    lineDiagrams = Slot::PayGrid(page, {176, 156});
}

void Paytable::UpdateGameRulesDynamicTexts(const InitData& init) const {
    // An init without its symbol table leaves the rules as they read.
    if (init.uiData.paylines.symbols.empty()) return;
    // A symbol that the init leaves out, or lists without multipliers, keeps the pays that it showed.
    for (int id = 0; id <= options.lastSymbolId; ++id)
        if (const Symbol* symbol = init.FindSymbol(id); symbol && !symbol->multiplier.empty())
            ruleSymbolTexts[id]->SetText(RuleText(*symbol, options));
    lineDiagrams->DestroyChildren();
    const std::vector<std::vector<int>>& lines = init.gameData.lines;
    // An init without lines pays otherwise, and its page shows no heading over an empty grid.
    linesHeading->SetActive(!lines.empty());
    if (totalLineCountText) {
        totalLineCountText->SetText(std::to_string(lines.size()));
        totalLineCountText->GetNode().Parent()->SetActive(!lines.empty());
    }
    lineDiagrams->SetActive(!lines.empty());
    const int rowCount = DiagramRows(lines);
    for (int index = 0; index < std::min(int(lines.size()), mostDiagrams); ++index)
        BuildLineDiagram(*lineDiagrams, index + 1, lines[index], rowCount);
}

} // namespace Kit::Managed
