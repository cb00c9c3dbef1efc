/*
 * Shows wins in two ways: by cell, with dimming, a frame and an animation, and by line, with a
 * path across the reels and a number beside them. SetPayLines has to build the paths and numbers
 * before ShowLines can light one. It fills both lists in step, so one line index picks from both.
 * Line wins and Highlight both end in PlaySymbol, at different speeds, and work on the same cells.
 */
#include "BlazeWins.h"

#include "kit/widgets/LineConnector.h"

namespace Platform::Games::SL_KOJY {
namespace {

/// The row at which each of the 25 lines crosses the middle reel.
constexpr std::array middleColumnRowByLine{1, 0, 2, 2, 0, 0, 2, 1, 1, 1, 1, 1, 1, 0, 2, 0, 2, 2, 0, 2, 0, 1, 1, 1, 1};
// Indexed by symbol id; PlaySymbol falls back to a scale of 1 for an id outside the table.
constexpr std::array animationScales{1.0f, 1.29f, 0.95f, 0.91f, 0.95f, 1.06f, 1.0f, 1.21f, 0.88f, 0.94f, 0.94f, 1.0f};
/// A won line's symbols play at 31, a symbol picked out by a feature at 55.
constexpr float lineWinSpeed = 31;
constexpr float highlightSpeed = 55;
constexpr std::array lineColors{Rgb(0xffd23c), Rgb(0xff6b3d), Rgb(0x3ce0ff), Rgb(0xff4fa3), Rgb(0x9dff5a)};

} // namespace

BlazeWins::BlazeWins(Node& board, Managed::Reels& reels, GameAudio& audio)
    : WinLines(board.AddChild("Amounts"), reels, audio), cells(board, reels, Color::Black.WithAlpha(0.6f)),
      lineLayer(board.AddChild("PayLines")) {
    lineSeconds = 2;
    showsCombinedAmount = false;
    // The base class gets this node before the cells and the lines are made, so it is moved to the
    // end to lie in front of them.
    board["Amounts"].SetAsLastSibling();
}

void BlazeWins::SetPayLines(const std::vector<std::vector<int>>& lines) {
    if (!payLines.empty()) return;
    const Managed::ReelOptions& layout = reels->Options();
    const float halfWidth = layout.cell.x * float(layout.reelCount) / 2;
    for (int index = 0; index < std::ssize(lines); ++index) {
        Node& line = lineLayer->AddChild(fmt::format("Line{}", index));
        LineConnector& connector = line.Add<LineConnector>();
        connector.thickness = 9;
        // The five colours repeat: the line with index 5 has the colour of index 0 again.
        connector.lineColor = lineColors[std::size_t(index) % lineColors.size()];
        const std::vector<int>& rows = lines[std::size_t(index)];
        for (int reel = 0; reel < std::min(int(rows.size()), layout.reelCount); ++reel) {
            Vec2 at = reels->CentreOf({rows[std::size_t(reel)], reel});
            // The points are joined in the order they are added, so the left edge comes before the
            // first reel's centre and the right edge after the last one's. Both take the height of
            // the nearest reel. A line with fewer rows than there are reels ends at its last
            // centre.
            if (reel == 0) connector.customPoints.emplace_back(line.AddChild("Start", {.at = {-halfWidth, at.y}}));
            connector.customPoints.emplace_back(line.AddChild(fmt::format("Point{}", reel), {.at = at}));
            if (reel == layout.reelCount - 1)
                connector.customPoints.emplace_back(line.AddChild("End", {.at = {halfWidth, at.y}}));
        }
        line.SetActive(false);
        payLines.emplace_back(line);

        // The numbers stand beside the reels, the first half on the left.
        const bool left = index < (std::ssize(lines) + 1) / 2;
        // Both sides count their slots from the top. With 25 lines, indices 0 to 12 stand on the
        // left in slots 0 to 12, and 13 to 24 on the right in slots 0 to 11.
        const int slot = left ? index : index - int(lines.size() + 1) / 2;
        // A slot is a thirteenth of the height of the reels, so a side has room for 13 numbers,
        // enough for a table of up to 26 lines.
        const float pitch = layout.cell.y * float(layout.rowCount) / 13;
        const Vec2 at{(halfWidth + 20) * (left ? -1.0f : 1.0f),
                      layout.cell.y * float(layout.rowCount) / 2 - pitch * (float(slot) + 0.5f)};
        Node& block = Panel(*lineLayer, fmt::format("Block{}", index),
                            {.at = at, .size = {40, pitch - 6}, .fill = connector.lineColor, .radius = 10});
        Text(block, "Number",
             {.size = {38, pitch - 10},
              .text = std::to_string(index + 1),
              .fontSize = pitch * 0.6f,
              .color = Color::Black});
        block.SetActive(false);
        PayBlockHighlights.emplace_back(block);
    }
}

void BlazeWins::PlayWinSymbolAnimation(Cell cell, int symbolId) { PlaySymbol(cell, symbolId, lineWinSpeed); }

void BlazeWins::PlaySymbol(Cell cell, int symbolId, float speed) {
    // Undoes the dimming that SetAside may have left on the cell.
    cells.SetDimmed(cell, false);
    cells.SetFramed(cell, true);
    const float scale =
        symbolId >= 0 && symbolId < std::ssize(animationScales) ? animationScales[std::size_t(symbolId)] : 1;
    cells.Play(cell, Assets::GetSprite(fmt::format("symbol/{}", symbolId)), scale, fmt::format("win/{}", symbolId),
               true, speed);
}

// The reset comes first, so that dimming is the state the cell is left in.
void BlazeWins::SetAside(Cell cell) {
    cells.Reset(cell);
    cells.SetDimmed(cell, true);
}

void BlazeWins::ResetCell(Cell cell) { cells.Reset(cell); }

// Draws a path only when exactly one line is passed. For none or several, the paths and numbers
// are just hidden. The index counts from 0 while the printed number counts from 1, so index 4
// lights the number 5.
void BlazeWins::ShowLines(std::span<const Managed::LineWin> lines) {
    for (const Ref<Node>& line : payLines) line->SetActive(false);
    for (const Ref<Node>& block : PayBlockHighlights) block->SetActive(false);
    if (lines.size() != 1) return;
    const int index = lines.front().lineIndex;
    if (index < 0 || index >= std::ssize(payLines)) return;
    payLines[std::size_t(index)]->SetActive(true);
    PayBlockHighlights[std::size_t(index)]->SetActive(true);
}

void BlazeWins::OnLineHighlighted(const Managed::LineWin& line, const Managed::SymbolGrid& grid) {
    // Every line of the cycle draws its cells anew, also those that the one before had.
    for (const Cell cell : line.matchedPositions)
        if (const std::optional<int> symbol = grid.At(cell); symbol && reels->Has(cell) && reels->HasSymbol(*symbol))
            PlayWinSymbolAnimation(cell, *symbol);
}

// Dims the whole grid first and then brings back the cells of the symbol. An id that the reels
// don't know therefore leaves every cell dimmed.
void BlazeWins::Highlight(const Managed::SymbolGrid& grid, int symbolId) {
    for (const Cell cell : reels->Cells()) SetAside(cell);
    if (!reels->HasSymbol(symbolId)) return;
    for (const Cell cell : grid.FindSymbols(symbolId))
        if (reels->Has(cell)) PlaySymbol(cell, symbolId, highlightSpeed);
}

void BlazeWins::HideWinAnimations() {
    for (const Cell cell : reels->Cells()) cells.Stop(cell);
}

// The base class clears its own state first, then each cell is reset, whether or not it took part
// in a win.
void BlazeWins::ResetOverlays() {
    WinLines::ResetOverlays();
    for (const Cell cell : reels->Cells()) ResetCell(cell);
}

// Always gives a row: index 1 gives 0 from the table, while -1 or 25 lies outside it and gives 2.
std::optional<int> BlazeWins::LineRow(int lineIndex) const {
    if (lineIndex < 0 || lineIndex >= std::ssize(middleColumnRowByLine)) return 2;
    return middleColumnRowByLine[std::size_t(lineIndex)];
}

} // namespace Platform::Games::SL_KOJY
