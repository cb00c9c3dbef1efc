#pragma once

#include "kit/line_slot/LineButtons.h"
#include "kit/line_slot/Reels.h"

namespace Kit::LineSlot {

struct LineLook {
    /// Line after line takes the next of these.
    std::vector<Color> colors = {Rgb(0xffe066), Rgb(0x6ee7ff), Rgb(0xff8ad8), Rgb(0x9dff7a), Rgb(0xffa94d)};
    /// Of a previewed line, when that is not the line's own.
    std::optional<Color> staticColor = {};
    float width = 6;
};

/// The numbered buttons on both sides of the reels; the first half stands at the left.
struct LineButtonOptions {
    int count = 20;
    /// On each side.
    int columns = 1;
    Vec2 size{52, 52};
    float radius = Shape::round;
    /// Whether pointing at one draws its line.
    bool previews = true;
    /// Only the buttons numbered up to this one (from 1) preview their line; by default all of them.
    int currrentLineIndex = INT_MAX;
    /// Pointing at one first takes away the lines that are drawn, those of a win too.
    bool previewClearsLines = false;
    /// The previewed line stays while its button is pointed at, as win lines come and go (`ResetLines` leaves it);
    /// leaving the button and `ResetStaticLine` take it away.
    bool previewOutlivesLines = false;
    /// With one, logged as the pointer enters and leaves a button, and as it presses and releases one, whether the
    /// button previews or not; "{0}" is its number, from 1.
    std::string enterLog = {}, exitLog = {}, downLog = {}, upLog = {};
    /// The button shows and hides its line's one picture, which a win shows too: pointing away from the number of a
    /// line that won takes that line away as well.
    bool previewHidesWinLine = false;
    /// Every button stands from the start, whatever the line table holds; one whose line the table lacks draws
    /// nothing. By default a button shows once the table has its line.
    bool allStand = false;
};

/// The first `length` cells of a line that lie on the grid, reel by reel.
std::vector<Cell> LineCells(const Reels& reels, const PayLine& rows, std::size_t length = SIZE_MAX);

/// Draws pay lines over the reels: those that won, and the one whose button is pointed at. Lines count from 0 here;
/// the player reads them from 1.
class PayoutCalculation : public Component {
public:
    static PayoutCalculation& Build(Reels& reels, LineLook look = {}, const LineButtonOptions& buttons = {});
    PayoutCalculation(Reels& reels, LineLook look, const LineButtonOptions& buttons);

    /// Also shows a button for each; the cells of a win read them too.
    void SetLines(std::vector<PayLine> payLines);
    /// The table that the cells of a win read from now on, where the lines drawn and their buttons stay as they are
    /// (a later init's table, for a game that draws its lines from the first).
    void SetWinCellLines(std::vector<PayLine> payLines) {
        winCellLines = std::move(payLines);
        winLinesDrawn = false;
    }
    /// The table that the cells of a win and its lines drawn (`DrawLine`) read from now on, where the buttons and the
    /// lines that they show stay as they are.
    void SetWinLines(std::vector<PayLine> payLines) {
        winCellLines = std::move(payLines);
        winLinesDrawn = true;
    }
    /// The first `length` cells of a line, as a win lights them. What is not in the table or not on the grid is left
    /// out.
    std::vector<Cell> CellsOf(int line, std::size_t length = SIZE_MAX) const;

    /// Across all reels, as a win draws it.
    Polyline& DrawLine(int line);
    /// As its button shows it: from the table of `SetLines`.
    Polyline& DrawButtonLine(int line);
    /// Without points, for a game that shapes its lines itself.
    Polyline& AddLine(std::string name, Color color);
    /// The previewed one too, unless `LineButtonOptions::previewOutlivesLines`.
    void ResetLines();

    void GenerateStaticLine(int line);
    void ResetStaticLine();
    /// The line drawn for a win, where it is.
    void HideLine(int line);

private:
    Color ColorOf(int line) const { return look.colors.at(Wrap(line, int(look.colors.size()))); }
    Polyline& DrawFrom(const std::vector<PayLine>& table, int line);

    Ref<Reels> reels;
    LineLook look;
    std::vector<PayLine> lines;
    /// Unset, the cells of a win read `lines`.
    std::optional<std::vector<PayLine>> winCellLines;
    /// `DrawLine` reads `winCellLines` too.
    bool winLinesDrawn = false;
    std::vector<Ref<Node>> StaticLine_Objects;
    Ref<Node> staticLine;
    bool previewOutlivesLines = false;
    bool allStand = false;
};

} // namespace Kit::LineSlot
