#include "kit/line_slot/PayoutCalculation.h"

namespace Kit::LineSlot {

PayoutCalculation& PayoutCalculation::Build(Reels& reels, LineLook look, const LineButtonOptions& buttons) {
    return Group(reels.GetNode(), "Lines").Add<PayoutCalculation>(reels, std::move(look), buttons);
}

PayoutCalculation::PayoutCalculation(Reels& reels, LineLook look, const LineButtonOptions& buttons)
    : reels(reels), look(std::move(look)) {
    Node& holder = Group(reels.GetNode(), "LineButtons");
    for (int line = 0; line < buttons.count; ++line) BuildButton(holder, line, buttons);
}

void PayoutCalculation::BuildButton(Node& holder, int line, const LineButtonOptions& options) {
    const int perSide = (options.count + 1) / 2;
    const int perColumn = (perSide + options.columns - 1) / options.columns;
    const int index = line % perSide;
    const Vec2 grid = holder.Size();
    // The numbers read from left to right on both sides.
    const int column = line < perSide ? options.columns - 1 - index / perColumn : index / perColumn;
    const float outward = grid.x / 2 + 42 + (options.size.x + 6) * (float(column) + 0.5f);
    const Vec2 at{line < perSide ? -outward : outward,
                  grid.y * (0.5f - (float(index % perColumn) + 0.5f) / float(perColumn))};

    const Color color = ColorOf(line);
    Node& button = Panel(holder, fmt::format("LineButton{}", line + 1),
                         {.at = at,
                          .size = options.size,
                          .fill = Gradient::Vertical(Darker(color, 0.62f), Darker(color, 0.86f)),
                          .radius = options.radius,
                          .border = color,
                          .borderWidth = 2.5f});
    Text(button, "Number",
         {.anchor = Anchor::Fill,
          .text = std::to_string(line + 1),
          .fontSize = options.size.y * 0.5f,
          .font = Font::Bold});
    button.SetActive(false);
    StaticLine_Objects.emplace_back(button);
    if (!options.previews || line + 1 > options.currrentLineIndex) return;
    PointerEvents& pointer = button.Add<PointerEvents>();
    pointer.onEnter.Add(this, [this, line, clears = options.previewClearsLines, log = options.enterLog] {
        if (!log.empty()) Log::Info(fmt::runtime(log), line + 1);
        if (clears) ResetLines();
        GenerateStaticLine(line);
    });
    pointer.onExit.Add(this, [this, line, log = options.exitLog] {
        if (!log.empty()) Log::Info(fmt::runtime(log), line + 1);
        ResetStaticLine();
    });
}

void PayoutCalculation::SetLines(std::vector<PayLine> payLines) {
    lines = std::move(payLines);
    for (std::size_t line = 0; line < StaticLine_Objects.size(); ++line)
        StaticLine_Objects[line]->SetActive(line < lines.size());
}

std::vector<Cell> LineCells(const Reels& reels, const PayLine& rows, std::size_t length) {
    std::vector<Cell> cells;
    for (std::size_t reel = 0; reel < std::min(length, rows.size()); ++reel)
        if (const Cell cell{rows[reel], int(reel)}; reels.Has(cell)) cells.push_back(cell);
    return cells;
}

std::vector<Cell> PayoutCalculation::CellsOf(int line, std::size_t length) const {
    if (line < 0 || line >= std::ssize(lines)) return {};
    return LineCells(*reels, lines[line], length);
}

Polyline& PayoutCalculation::AddLine(std::string name, Color color) {
    Polyline& drawn = GetNode().AddChild(std::move(name)).Add<Polyline>(std::vector<Vec2>{}, look.width, color);
    drawn.glow = look.width * 1.8f;
    return drawn;
}

Polyline& PayoutCalculation::DrawLine(int line) {
    Polyline& drawn = AddLine(fmt::format("Line{}", std::int64_t(line) + 1), ColorOf(line));
    for (const Cell cell : CellsOf(line)) drawn.points.push_back(reels->CentreOf(cell));
    return drawn;
}

void PayoutCalculation::GenerateStaticLine(int line) {
    ResetStaticLine();
    Polyline& drawn = DrawLine(line);
    drawn.SetColor(look.staticColor.value_or(ColorOf(line)));
    staticLine = drawn.GetNode();
}

void PayoutCalculation::ResetStaticLine() {
    if (staticLine) staticLine->Destroy();
}

} // namespace Kit::LineSlot
