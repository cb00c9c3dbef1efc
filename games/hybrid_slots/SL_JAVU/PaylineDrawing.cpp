/*
 * Draws a connector through the cells of each shown win line that its line table knows, and
 * removes the connectors when the wins are cleared or others are shown.
 */
#include "PaylineDrawing.h"

namespace Platform::Games::SL_JAVU {

PaylineDrawing::PaylineDrawing(SlotBehaviour& board, GameAudio&) : board(board) {}

void PaylineDrawing::Awake() {
    board->Wins().onLinesShown.Add(this, [this](const std::vector<WinLine>& shown) { Show(shown); });
    board->Wins().onCleared.Add(this, [this] {
        Clear();
        board->HideReelWinAmounts();
    });
}

void PaylineDrawing::Show(const std::vector<WinLine>& shown) {
    Clear();
    if (!layer) {
        layer = board->GetNode().AddChild("Paylines", {.anchor = Anchor::Fill});
        // Over the symbols and Santa, under the amounts.
        if (const Node* amounts = board->GetNode().Find("WinAmounts")) layer->SetSiblingIndex(amounts->SiblingIndex());
    }
    const int reels = std::min<int>(5, board->DisplayMatrix().size());
    for (const WinLine& line : shown) {
        // An id outside the table has no shape to draw and is skipped.
        if (line.lineId < 0 || line.lineId >= int(lines.size())) continue;
        const std::vector<int>& rows = lines[line.lineId];
        LineConnector& connector = layer->AddChild(fmt::format("Line{}", line.lineId)).Add<LineConnector>();
        connector.rounded = false;
        connector.lineColor = Assets::GetColor("accent");
        // Cells are numbered row by row, five to a row: row 2 in column 3 is cell 13. A row
        // outside 0 to 2 adds no point.
        for (int column = 0; column < std::min<int>(reels, rows.size()); ++column)
            if (rows[column] >= 0 && rows[column] < 3)
                connector.customPoints.emplace_back(board->CellNode(rows[column] * 5 + column));
        drawn.emplace_back(connector);
    }
}

void PaylineDrawing::Clear() {
    // A connector may already be gone, so each reference is tested first.
    for (const Ref<LineConnector>& line : drawn)
        if (line) line->GetNode().Destroy();
    drawn.clear();
}

} // namespace Platform::Games::SL_JAVU
