/*
 * Draws pay lines as polylines through cell centres and drives the numbered buttons that preview
 * them. `SetLines` fills the main table and shows the buttons; a second table, when set, serves
 * the cells of a win and, if asked, the lines drawn for it. Lines are child nodes named from 1,
 * which is how `HideLine` finds them, while the previewed one is also kept in `staticLine` so that
 * it can be replaced or spared.
 */
#include "kit/line_slot/PayoutCalculation.h"

namespace Kit::LineSlot {

PayoutCalculation& PayoutCalculation::Build(Reels& reels, LineLook look, const LineButtonOptions& buttons) {
    return Group(reels.GetNode(), "Lines").Add<PayoutCalculation>(reels, std::move(look), buttons);
}

PayoutCalculation::PayoutCalculation(Reels& reels, LineLook look, const LineButtonOptions& buttons)
    : reels(reels), look(std::move(look)), previewOutlivesLines(buttons.previewOutlivesLines),
      allStand(buttons.allStand) {
    Node& holder = Group(reels.GetNode(), "LineButtons");
    const LineButtonFace face{.panel = [this, &buttons](int line) -> PanelOptions {
        const Color color = ColorOf(line);
        return {.fill = Gradient::Vertical(Darker(color, 0.62f), Darker(color, 0.86f)),
                .radius = buttons.radius,
                .border = color,
                .borderWidth = 2.5f};
    }};
    // The two flags are copied, since the callback runs when a button is pointed at, after the
    // options passed in may be gone.
    const auto pointed = [this, clears = buttons.previewClearsLines,
                          hidesWinLine = buttons.previewHidesWinLine](int line, bool on) {
        if (!on) {
            ResetStaticLine();
            if (hidesWinLine) HideLine(line);
        } else {
            // Clearing comes before drawing, or the new preview could be swept away with the rest.
            if (clears) ResetLines();
            GenerateStaticLine(line);
        }
    };
    StaticLine_Objects = BuildLineButtons(
        holder, {}, holder.Size(), {.count = buttons.count, .columns = buttons.columns, .size = buttons.size}, face,
        pointed, buttons.previews ? buttons.currrentLineIndex : 0,
        {.enter = buttons.enterLog, .exit = buttons.exitLog, .down = buttons.downLog, .up = buttons.upLog});
    for (const Ref<Node>& button : StaticLine_Objects) button->SetActive(allStand);
}

void PayoutCalculation::SetLines(std::vector<PayLine> payLines) {
    lines = std::move(payLines);
    // A new main table drops the separate win table, so the cells of a win read `lines` again
    // until another is set.
    winCellLines.reset();
    winLinesDrawn = false;
    // With 20 buttons and a table of 9 lines, the buttons at 0 to 8 show and the rest hide, unless
    // all stand.
    for (std::size_t line = 0; line < StaticLine_Objects.size(); ++line)
        StaticLine_Objects[line]->SetActive(allStand || line < lines.size());
}

std::vector<Cell> LineCells(const Reels& reels, const PayLine& rows, std::size_t length) {
    std::vector<Cell> cells;
    // `length` counts reels, not cells kept: a cell off the grid is skipped and no later one takes
    // its place.
    for (std::size_t reel = 0; reel < std::min(length, rows.size()); ++reel)
        if (const Cell cell{rows[reel], int(reel)}; reels.Has(cell)) cells.push_back(cell);
    return cells;
}

std::vector<Cell> PayoutCalculation::CellsOf(int line, std::size_t length) const {
    // The win table is read here whenever it is set; `winLinesDrawn` matters only to `DrawLine`.
    const std::vector<PayLine>& table = winCellLines ? *winCellLines : lines;
    if (line < 0 || line >= std::ssize(table)) return {};
    return LineCells(*reels, table[std::size_t(line)], length);
}

Polyline& PayoutCalculation::AddLine(std::string name, Color color) {
    Polyline& drawn = GetNode().AddChild(std::move(name)).Add<Polyline>(std::vector<Vec2>{}, look.width, color);
    drawn.glow = look.width * 1.8f;
    return drawn;
}

Polyline& PayoutCalculation::DrawFrom(const std::vector<PayLine>& table, int line) {
    // Widened before adding 1, so that the largest int does not overflow.
    Polyline& drawn = AddLine(fmt::format("Line{}", std::int64_t(line) + 1), ColorOf(line));
    // A line outside the table still gets its node, but without points.
    if (line >= 0 && line < std::ssize(table))
        for (const Cell cell : LineCells(*reels, table[std::size_t(line)]))
            drawn.points.push_back(reels->CentreOf(cell));
    return drawn;
}

Polyline& PayoutCalculation::DrawLine(int line) {
    return DrawFrom(winLinesDrawn && winCellLines ? *winCellLines : lines, line);
}

Polyline& PayoutCalculation::DrawButtonLine(int line) { return DrawFrom(lines, line); }

void PayoutCalculation::GenerateStaticLine(int line) {
    // Takes away the earlier preview first, so that one at most is kept.
    ResetStaticLine();
    Polyline& drawn = DrawButtonLine(line);
    drawn.SetColor(look.staticColor.value_or(ColorOf(line)));
    staticLine = drawn.GetNode();
}

void PayoutCalculation::ResetLines() {
    // The preview is a child of this node too, so it has to be picked out to survive.
    for (const Ref<Node>& child : GetNode().Children())
        if (child && !(previewOutlivesLines && child == staticLine)) child->Destroy();
}

void PayoutCalculation::ResetStaticLine() {
    if (staticLine) staticLine->Destroy();
}

void PayoutCalculation::HideLine(int line) {
    const std::string name = fmt::format("Line{}", std::int64_t(line) + 1);
    // Matches by name, so a preview of the same line goes along with the one drawn for a win.
    for (const Ref<Node>& child : GetNode().Children())
        if (child && child->Name() == name) child->Destroy();
}

} // namespace Kit::LineSlot
