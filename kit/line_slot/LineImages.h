#pragma once

#include "kit/line_slot/PayoutCalculation.h"

namespace Kit::LineSlot {

struct LineImagesOptions {
    /// One picture and one button for each; the buttons stand at both sides of the reels, the first half at the left.
    int count = 9;
    LineLook look = {};
    /// Of the overlay that dims a cell which is not part of the win being shown.
    Color dim = Rgb(0x000000, 0.55f);
    /// With one, logged as the pointer enters and leaves a button; "{0}" is its line, from 0.
    std::string enterLog = {}, exitLog = {};
};

/// Win lines shown as pictures made once: one for each line, which the button "Button1", "Button2", ... shows while it
/// is pointed at, and over each cell an overlay that dims it and the frame of its symbol. A game shows them in the
/// order it likes; the pictures stay as it leaves them until it clears them.
class LineImages : public Component {
public:
    static LineImages& Build(Reels& reels, LineImagesOptions options = {});
    LineImages(Node& node, Reels& reels, LineImagesOptions options);

    /// Draws a picture for each line; the lines past `count` have no button.
    void SetLines(std::vector<PayLine> payLines);
    bool HasLine(int line) const { return line >= 0 && line < std::ssize(PayoutLines); }
    /// The cell of each position of a win on that line, in their order; positions that the line or the grid lacks are
    /// left out, and no positions give no cells.
    std::vector<Cell> CellsOf(int line, const std::vector<Json>& positions) const;

    void ShowLine(int line, bool on);
    /// A showing of the line of its own, beside that of `ShowLine` and the buttons: its picture stands while either
    /// shows it, so that a button's pointer leaving hides only what the button showed.
    void ShowLineApart(int line, bool on);
    void ResetPayoutLines();
    /// Every overlay and every frame hidden.
    void DisableFrameHideLayout();
    /// Every overlay shown: the whole board is dimmed.
    void DimBoard();
    /// A cell of the win being shown: bright, its symbol animating in its frame; or dimmed again and still.
    void LightCell(Cell cell, bool on);

private:
    std::vector<Cell> LineCells(int line) const;
    void ApplyLine(int line);
    Color ColorOf(int line) const { return options.look.colors.at(Wrap(line, int(options.look.colors.size()))); }

    Ref<Reels> reels;
    LineImagesOptions options;
    std::vector<PayLine> lines;
    std::vector<Ref<Node>> PayoutLines;
    /// By line: shown by `ShowLine` or a button, and by `ShowLineApart`.
    std::vector<bool> shownLines, linesApart;
    /// By reel, then row.
    std::vector<std::vector<Ref<Node>>> ReelsHideObject;
    Ref<Node> pictures;
};

} // namespace Kit::LineSlot
