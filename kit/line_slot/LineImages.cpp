/*
 * Draws win lines over the reels and dims the cells round a win. The constructor makes one hidden
 * overlay for each cell and the line buttons, while `SetLines` makes the pictures, so until it is
 * called a button shows nothing. A picture's state comes from two flags, one set by `ShowLine` and
 * the buttons and one by `ShowLineApart`, which `ApplyLine` joins. Overlays and pictures are
 * independent: `DimBoard`, `LightCell` and `DisableFrameHideLayout` leave the lines alone, and
 * `ResetPayoutLines` leaves the cells.
 */
#include "kit/line_slot/LineImages.h"

namespace Kit::LineSlot {

/// Of each line's button beside the reels.
constexpr Vec2 lineButtonSize{60, 60};

LineImages& LineImages::Build(Reels& reels, LineImagesOptions options) {
    Node& node = Group(reels.GetNode(), "LineImages");
    return node.Add<LineImages>(node, reels, std::move(options));
}

// `chosen` is moved from here, so the body reads the member `options`.
LineImages::LineImages(Node& node, Reels& reels, LineImagesOptions chosen) : reels(reels), options(std::move(chosen)) {
    const ReelOptions& grid = reels.Options();
    Node& overlays = Group(node, "Dim");
    ReelsHideObject.resize(grid.reels);
    for (int reel = 0; reel < grid.reels; ++reel)
        for (int row = 0; row < grid.rows; ++row) {
            // Names and `ReelsHideObject` go by reel and then row, but a `Cell` is written row
            // first: "Hide2_1" covers the cell {1, 2}.
            Node& overlay = Panel(overlays, fmt::format("Hide{}_{}", reel, row),
                                  {.at = reels.CentreOf({row, reel}), .size = grid.cell, .fill = options.dim});
            overlay.SetActive(false);
            ReelsHideObject[reel].emplace_back(overlay);
        }
    pictures = Group(node, "Pictures");
    Node& buttons = Group(node, "LineButtons");
    const LineButtonFace face{.name = "Button", .panel = [this](int line) -> PanelOptions {
                                  const Color color = ColorOf(line);
                                  return {.fill = Gradient::Vertical(Darker(color, 0.55f), Darker(color, 0.85f)),
                                          .radius = Shape::round,
                                          .border = color,
                                          .borderWidth = 3};
                              }};
    BuildLineButtons(buttons, {}, reels.GetNode().Size(),
                     {.count = options.count, .size = lineButtonSize, .margin = 44, .spreadsShortSide = true}, face,
                     [this](int line, bool on) { ShowLine(line, on); }, INT_MAX,
                     {.enter = options.enterLog, .exit = options.exitLog, .firstNumber = 0});
}

void LineImages::SetLines(std::vector<PayLine> payLines) {
    lines = std::move(payLines);
    pictures->DestroyChildren();
    PayoutLines.clear();
    // Both flag lists keep the length of `PayoutLines`, because `HasLine` checks only that one
    // before they are indexed.
    shownLines.assign(lines.size(), false);
    linesApart.assign(lines.size(), false);
    // The picture runs 20 past the reels at either side: on reels 600 wide, from x = -320 to 320,
    // level with its first and last cells.
    const float edge = reels->GetNode().Size().x / 2 + 20;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        Node& picture = pictures->AddChild(fmt::format("PayoutLine{}", line + 1));
        std::vector<Vec2> points;
        for (const Cell cell : LineCells(int(line))) points.push_back(reels->CentreOf(cell));
        if (!points.empty()) {
            points.insert(points.begin(), {-edge, points.front().y});
            points.push_back({edge, points.back().y});
        }
        Polyline& drawn = picture.Add<Polyline>(std::move(points), options.look.width, ColorOf(int(line)));
        drawn.glow = options.look.width * 1.8f;
        picture.SetActive(false);
        // A line with no cell on the grid still gets its node, so that an index in `PayoutLines`
        // stays the line's number.
        PayoutLines.emplace_back(picture);
    }
}

std::vector<Cell> LineImages::CellsOf(int line, const std::vector<Json>& positions) const {
    std::vector<Cell> cells;
    if (line < 0 || line >= std::ssize(lines)) return cells;
    const PayLine& rows = lines[line];
    for (const Json& position : positions) {
        if (!position.IsInteger()) continue;
        const int reel = position.AsInt();
        if (reel < 0 || reel >= std::ssize(rows)) continue;
        // The position gives the reel and the line gives the row: on the line {0, 1, 2, 1, 0},
        // position 3 is the cell {1, 3}. A position given twice yields its cell twice.
        if (const Cell cell{rows[reel], reel}; reels->Has(cell)) cells.push_back(cell);
    }
    return cells;
}

// The whole line, for its picture: a win with no positions lights nothing, so this is not `CellsOf` of every reel.
std::vector<Cell> LineImages::LineCells(int line) const {
    std::vector<Cell> cells;
    const PayLine& rows = lines.at(std::size_t(line));
    for (int reel = 0; reel < std::ssize(rows); ++reel)
        if (const Cell cell{rows[reel], reel}; reels->Has(cell)) cells.push_back(cell);
    return cells;
}

void LineImages::ShowLine(int line, bool on) {
    if (!HasLine(line)) return;
    // A flag and not a count: one hide undoes however many shows came before it.
    shownLines[line] = on;
    ApplyLine(line);
}

void LineImages::ShowLineApart(int line, bool on) {
    if (!HasLine(line)) return;
    linesApart[line] = on;
    ApplyLine(line);
}

void LineImages::ApplyLine(int line) { PayoutLines[line]->SetActive(shownLines[line] || linesApart[line]); }

void LineImages::ResetPayoutLines() {
    shownLines.assign(PayoutLines.size(), false);
    // Both flags have to go: with one left set, the next `ApplyLine`, as when a pointer leaves the
    // button, would bring the picture back.
    linesApart.assign(PayoutLines.size(), false);
    for (const Ref<Node>& picture : PayoutLines) picture->SetActive(false);
}

void LineImages::DisableFrameHideLayout() {
    for (const std::vector<Ref<Node>>& column : ReelsHideObject)
        for (const Ref<Node>& overlay : column) overlay->SetActive(false);
    reels->StopAnimations();
}

void LineImages::DimBoard() {
    for (const std::vector<Ref<Node>>& column : ReelsHideObject)
        for (const Ref<Node>& overlay : column) overlay->SetActive(true);
}

void LineImages::LightCell(Cell cell, bool on) {
    // Checked first, because the overlay is looked up below by plain indexing.
    if (!reels->Has(cell)) return;
    ReelsHideObject[cell.reel][cell.row]->SetActive(!on);
    SymbolCell& symbol = reels->At(cell);
    if (on) symbol.StartAnimation();
    else symbol.StopAnimation();
}

} // namespace Kit::LineSlot
