/*
 * Presents the winning lines of an outcome, first all together and then one by one in an endless
 * routine. Both stages read the outcome kept in `shown`, and reach the look of cells and lines
 * through the virtual hooks that a game overrides. The amounts are labels built once and shown or
 * hidden through the plates they lie on.
 */
#include "kit/slot_manager/WinLines.h"

#include "kit/slot_manager/SpriteAmounts.h"

namespace Kit::Managed {
namespace {

constexpr std::array middleColumnRowByLine{1, 0, 2, 2, 0, 0, 2, 1, 1, 1};

bool Holds(const std::vector<Cell>& cells, Cell cell) { return std::ranges::count(cells, cell) > 0; }

/// A label on a soft shade that sets it off from the symbols, and is shown and hidden with it.
Label& ShadedAmount(Node& parent, std::string name, Vec2 at, Vec2 size) {
    const Shape shade{.radius = Shape::round, .fill = Color::Black.WithAlpha(0.6f), .softness = size.y * 0.2f};
    Node& plate = Panel(parent, std::move(name), {.at = at, .size = size, .style = shade});
    // The plate is what gets hidden, so ShowAmount and HideAmounts have to go through the label's
    // parent.
    plate.SetActive(false);
    return AmountLabel(plate, "Amount", {}, size * Vec2(0.9f, 1));
}

void ShowAmount(Label& label, double amount) {
    label.SetText(ToSpriteString(amount));
    label.GetNode().Parent()->SetActive(true);
}

} // namespace

std::optional<int> GetPerLineWinIndex(int lineIndex) {
    // The table has ten lines, so 9 gives row 1, while 10 or -1 gives nothing.
    if (lineIndex < 0 || lineIndex >= std::ssize(middleColumnRowByLine)) return std::nullopt;
    return middleColumnRowByLine[lineIndex];
}

WinLines::WinLines(Node& amounts, Reels& reels, GameAudio& audio)
    : reels(reels), audio(audio), winAmountBigText(ShadedAmount(amounts, "BigAmount", {}, {560, 180})) {
    for (int row = 0; row < reels.Options().rowCount; ++row) {
        // One label per row, so the row is also its index. It sits below the cell's centre: 52
        // lower for a cell 200 high.
        const Vec2 at{0, reels.CentreOf({row, 0}).y - reels.Options().cell.y * 0.26f};
        lineWinTexts.emplace_back(ShadedAmount(amounts, fmt::format("LineAmount{}", row), at, {280, 100}));
    }
}

void WinLines::ShowCombinedWinLinesHighlight(const Outcome& outcome) {
    shown = outcome;
    for (const Cell cell : reels->Cells()) SetAside(cell);
    ShowLines(shown.wins.lineWins);
    if (showsCombinedAmount) ShowAmount(*winAmountBigText, CombinedAmount(shown));
    for (const LineWin& line : shown.wins.lineWins)
        for (const Cell cell : line.matchedPositions) Animate(cell, shown.grid.At(cell));
}

void WinLines::StartWinLinesLoop() {
    // The loop reads its first line at once and takes the index modulo the count, so it must not
    // start without lines.
    if (!shown.wins.lineWins.empty()) RestartRoutine(winLinesLoop, LoopWinLines());
}

void WinLines::StartWinLinesLoop(const Outcome& outcome) {
    shown = outcome;
    StartWinLinesLoop();
}

Routine WinLines::LoopWinLines() {
    // A copy, because `shown` may be replaced while the routine waits between lines.
    const std::vector<LineWin> lines = shown.wins.lineWins;
    std::vector<Cell> previous;
    for (std::size_t index = 0;; index = (index + 1) % lines.size()) {
        ShowLine(lines[index], previous);
        previous = lines[index].matchedPositions;
        co_await Wait(lineSeconds);
    }
}

void WinLines::ShowLine(const LineWin& line, const std::vector<Cell>& previous) {
    ShowLines({&line, 1});
    for (const Cell cell : reels->Cells()) {
        const bool wins = Holds(line.matchedPositions, cell);
        // A cell in both lines is not reset, so its animation runs on without a jump. With a
        // single line, this holds for all its cells from the second pass on.
        if (wins && Holds(previous, cell)) {
            CarryOver(cell);
            continue;
        }
        SetAside(cell);
        if (wins) Animate(cell, shown.grid.At(cell));
    }
    audio->Play("paylineHighlight");
    OnLineHighlighted(line, shown.grid);
    HideAmounts();
    // A line may name a row that these reels lack: with two rows, row 2 has no label and no amount
    // is shown.
    if (const auto row = LineRow(line.lineIndex); row && *row < std::ssize(lineWinTexts))
        ShowAmount(*lineWinTexts.at(*row), line.winInCash);
}

void WinLines::Animate(Cell cell, std::optional<int> symbolId) {
    // A missing id is looked up as -1, which must not be a symbol of the reels, since the id is
    // dereferenced afterwards.
    if (reels->Has(cell) && reels->HasSymbol(symbolId.value_or(-1))) PlayWinSymbolAnimation(cell, *symbolId);
}

void WinLines::PlaySymbolAnimations(const SymbolGrid& grid, int symbolId) {
    for (const Cell cell : grid.FindSymbols(symbolId)) Animate(cell, symbolId);
}

void WinLines::StopWinLinesLoop() {
    // Without a loop nothing is reset, so a highlight that no loop has followed stays until
    // ResetOverlays.
    if (!winLinesLoop) return;
    winLinesLoop.Stop();
    ResetWinAnimations();
}

void WinLines::ResetOverlays() {
    // The loop is not stopped here: StopWinLinesLoop has to come first, or the next line would
    // show again.
    ResetWinAnimations();
    HideAmounts();
}

void WinLines::ResetWinAnimations() {
    ShowLines({});
    for (const Cell cell : reels->Cells()) ResetCell(cell);
}

void WinLines::HideAmounts() {
    winAmountBigText->GetNode().Parent()->SetActive(false);
    for (const Ref<Label>& text : lineWinTexts) text->GetNode().Parent()->SetActive(false);
}

} // namespace Kit::Managed
