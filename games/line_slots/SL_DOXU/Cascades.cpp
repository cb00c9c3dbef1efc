/*
 * Plays the steps of a cascade on the reels' own cells: a winning line is shown, its symbols
 * shake, they burst, and the rest fall while new ones drop in. The steps are separate routines
 * that do not call one another, so the caller awaits them in turn. A burst leaves its cells
 * inactive, and the fall that follows gives them a symbol and makes them active again. All the
 * tweens are owned by the board, which lets ResetLines end them together and put the cells back at
 * rest.
 */
#include "Cascades.h"

namespace Platform::Games::SL_DOXU {
namespace {

/// A wild on a winning line stands out of its cell by this much.
constexpr float wildGrowth = 1.22f;
/// The shake of a symbol about to burst: out and back twice.
constexpr float shakeWidth = 10;
// One leg of the shake. Four legs take 0.4 s, less than even the hurried shake time of 0.75 s.
constexpr float shakeSeconds = 0.1f;
/// New symbols drop in from a little more than a cell above their places.
constexpr float dropCells = 1.05f;
/// The end of a line reaches this far past half a reel beyond the last.
constexpr float tailPast = 25;

} // namespace

// Reel 0 stands for all the reels, as a row is taken to have the same height in each.
float HomeOf(const Reels& reels, int row) { return reels.CentreOf({row, 0}).y; }

// `rows` holds the line's row for each reel, so five reels give seven points: the five cells and
// the two ends. With cells 200 wide the line starts 100 before the first centre and ends 125 past
// the last.
std::vector<Vec2> LeadInPoints(const Reels& reels, const PayLine& rows) {
    std::vector<Vec2> points;
    // Without this the first point would read `rows[0]` of an empty line.
    if (rows.empty()) return points;
    const float half = reels.Options().cell.x / 2;
    const auto at = [&](std::size_t reel) { return reels.CentreOf({rows[reel], int(reel)}); };
    points.push_back(at(0) - Vec2(half, 0));
    for (std::size_t reel = 0; reel < rows.size(); ++reel) points.push_back(at(reel));
    points.push_back(at(rows.size() - 1) + Vec2(half + tailPast, 0));
    return points;
}

CascadeBoard& CascadeBoard::Build(Reels& reels, PayoutCalculation& lines, std::vector<Color> colors, int wild) {
    Node& node = Group(reels.GetNode(), "Cascades");
    return node.Add<CascadeBoard>(node, reels, lines, std::move(colors), wild);
}

CascadeBoard::CascadeBoard(Node& node, Reels& reels, PayoutCalculation& lines, std::vector<Color> chosen, int wild)
    : reels(reels), PayCalculator(lines), colors(std::move(chosen)), wild(wild) {
    const ReelOptions& grid = reels.Options();
    ReelBlastAnimParent = Group(node, "Blasts");
    // One picture per cell is made here and used again by each blast, so a burst creates no nodes.
    BlastsAnimationimages = PicturesOverCells(
        *ReelBlastAnimParent, reels, {.size = Vec2(grid.cell.y * 1.15f), .sprite = "blast", .blend = Blend::Additive});
    ReelBlastAnimParent->SetActive(false);
    // A slim tag along the lower edge of the line's cell, so that the symbol it pays for shows above it.
    constexpr float tagHeight = 52;
    // The offset sits on this parent, so the plate itself can be moved straight to a row's centre.
    // For a cell 200 high it is 26 - 100 = -74, which puts the tag's lower edge at -100, the edge
    // of the cell.
    Node& spot = node.AddChild("LineWinSpot", {.at = {0, tagHeight / 2 - grid.cell.y / 2}});
    Node& plate = Panel(spot, "LineWin",
                        {.size = {200, tagHeight},
                         .fill = Gradient::Vertical(Rgb(0x1d6b45, 0.94f), Rgb(0x0b3d27, 0.94f)),
                         .radius = tagHeight / 2,
                         .border = Rgb(0xffd95e),
                         .borderWidth = 3});
    LineWin_Text = Title(plate, "Value", {.anchor = Anchor::Fill, .fontSize = 36, .color = Rgb(0xfff3b8)});
    plate.SetActive(false);
    LineWin_Plate = plate;
}

// Writes the text alone; the plate appears when CheckPayoutLineBackend makes it active.
void CascadeBoard::ShowLineWin(double win) { LineWin_Text->SetText(FormatNumber(win, "F3")); }

void CascadeBoard::GeneratePayoutLinesBackend(const PayLine& rows, int line) {
    const Color color = colors.empty() ? Rgb(0xffd95e) : colors[std::size_t(Wrap(line, int(colors.size())))];
    PayCalculator->AddLine(fmt::format("Line{}", line + 1), color).points = LeadInPoints(*reels, rows);
}

// The arguments are taken by value because the routine goes on after its caller's temporaries may
// be gone.
Routine CascadeBoard::CheckPayoutLineBackend(PayLine rows, int line, std::vector<Cell> cells, float seconds) {
    GeneratePayoutLinesBackend(rows, line);
    Node& label = *LineWin_Plate;
    // `rows[2]` is the third reel's row. A line over fewer than three reels leaves the tag at its
    // last height.
    if (rows.size() > 2) label.SetPosition({0, reels->CentreOf({rows[2], 2}).y});
    label.SetActive(true);
    for (const Cell cell : cells) {
        SymbolCell& symbol = reels->At(cell);
        // The growth outlasts the line; SetSymbolValues or ResetLines brings the scale back to 1.
        if (symbol.Id() == wild) CellNode(cell).SetScale(Vec2(wildGrowth));
        symbol.StartAnimation();
    }
    co_await Wait(seconds);
    label.SetActive(false);
    PayCalculator->ResetLines();
    reels->StopAnimations();
    co_await NextFrame();
}

Routine CascadeBoard::EleminateSymbols(std::vector<Cell> cells, float seconds) {
    for (const Cell cell : cells) {
        reels->At(cell).StartAnimation(false);
        Node& node = CellNode(cell);
        // Four yoyo legs go 10 out, back, out and back, so the symbol ends where it began. An odd
        // number would leave it 10 to the side.
        Tweens::MoveX(node, node.Position().x + shakeWidth, shakeSeconds)
            .SetLoops(4, Loop::Yoyo)
            .SetEase(Ease::InOutSine)
            .SetOwner(this);
    }
    // The length is the caller's and does not depend on the tweens, which may end sooner.
    co_await Wait(seconds);
}

Routine CascadeBoard::BlastSymbols(std::vector<Cell> cells) {
    ReelBlastAnimParent->SetActive(true);
    for (const Cell cell : cells) {
        // The pictures are indexed by reel and then row, the other way round from the symbol grid.
        Image& blast = *BlastsAnimationimages[cell.reel][cell.row];
        Node& burst = blast.GetNode();
        burst.SetActive(true);
        // Scale and alpha are set afresh because the last blast left this picture at 1.25 and
        // transparent.
        burst.SetScale(Vec2(0.45f));
        blast.SetAlpha(1);
        Tweens::Scale(burst, 1.25f, times.blast).SetEase(Ease::OutCubic).SetOwner(this);
        // The fade waits 0.2 s of the 0.5 and runs for the other 0.3, so it ends together with the
        // growth.
        Tweens::Fade(blast, 0, times.blast * 0.6f).SetDelay(times.blast * 0.4f).SetEase(Ease::InQuad).SetOwner(this);
        reels->At(cell).StopAnimation();
        CellNode(cell).SetActive(false);
    }
    co_await Wait(times.blast);
    for (const std::vector<Ref<Image>>& column : BlastsAnimationimages)
        for (const Ref<Image>& blast : column) blast->GetNode().SetActive(false);
    ReelBlastAnimParent->SetActive(false);
}

Routine CascadeBoard::ShiftSymbolsDownWithTween(std::vector<Cell> removed, SymbolGrid matrix) {
    const ReelOptions& grid = reels->Options();
    // Marks the emptied cells by reel and row. A cell listed twice counts once, and one outside
    // the reels is passed over.
    std::vector<std::vector<bool>> gone(std::size_t(grid.reels), std::vector<bool>(std::size_t(grid.rows), false));
    for (const Cell cell : removed)
        if (reels->Has(cell)) gone[std::size_t(cell.reel)][std::size_t(cell.row)] = true;
    const auto falls = [&](int reel) { return std::ranges::any_of(gone[std::size_t(reel)], std::identity{}); };
    const auto key = [](int row, int reel) { return fmt::format("{}{}", row, reel); };
    for (const Cell cell : removed) {
        // A cell the grid does not reach counts as kept, so it is never read out of range and
        // writes nothing to the map.
        const bool named = cell.row < std::ssize(matrix) && cell.reel < std::ssize(matrix[std::size_t(cell.row)]);
        const int symbol = named ? matrix[std::size_t(cell.row)][std::size_t(cell.reel)] : keptCell;
        if (symbol != keptCell) SymbolsToFillDictonary[key(cell.row, cell.reel)] = symbol;
    }
    // Turns true once a first reel has fallen. If only reel 2 falls, reels 0 and 1 are set after
    // its frame, and reel 3 as soon as its turn comes. If none falls, no symbol is changed.
    bool applied = false;
    for (int reel = 0; reel < grid.reels; ++reel) {
        if (!falls(reel)) {
            if (applied) SetSymbolValues(matrix, reel);
            continue;
        }
        // The lowest kept symbol falls to the bottom, the next above it, and so on; the places left at the top take
        // new symbols from above the window.
        SetSymbolValues(matrix, reel);
        for (int row = 0; row < grid.rows; ++row)
            if (!gone[std::size_t(reel)][std::size_t(row)])
                Log::Info(" non eliminated symbol : col {}   Row :{}", reel, row);
        // `target` is the lowest place still to be filled. With three rows and row 1 gone, row 2
        // stays at 2, row 0 falls to 1, and `target` ends at 0, the one place for a new symbol.
        int target = grid.rows - 1;
        for (int row = grid.rows - 1; row >= 0; --row) {
            if (gone[std::size_t(reel)][std::size_t(row)]) continue;
            Log::Info(" non eliminated symbol  downwordd : col {}   Row :{}", reel, target);
            // The cell at the target does the moving, not the one the symbol left. It already
            // shows the symbol from the new grid, so it is lifted to the old height and falls home
            // from there.
            Node& node = CellNode({target, reel});
            node.SetY(HomeOf(*reels, row));
            Tweens::MoveY(node, HomeOf(*reels, target), times.fall).SetEase(Ease::InOutQuad).SetOwner(this);
            --target;
        }
        // The places left at the top, from the top down.
        for (int place = 0; place <= target; ++place) {
            const std::string RowCol = key(place, reel);
            Log::Info("Row Col :{}", RowCol);
            // The lookup serves the log; the cell got its symbol from `matrix` above.
            if (const auto found = SymbolsToFillDictonary.find(RowCol); found != SymbolsToFillDictonary.end()) {
                Log::Info("Row Col : 1   {}", RowCol);
                Log::Info(" Set New Symbol value : {}", found->second);
            }
            Log::Info("  eliminated symbol  downwordd : col {}   Row :{}", reel, place);
            Node& node = CellNode({place, reel});
            // Each new symbol starts the same distance above its own place: 210 for a cell 200
            // high.
            node.SetY(HomeOf(*reels, place) + grid.cell.y * dropCells);
            Tweens::MoveY(node, HomeOf(*reels, place), times.fall).SetEase(Ease::OutBack).SetOwner(this);
        }
        // The falls start one frame apart, and nothing here waits for them to end. The routine
        // finishes a frame after the last falling reel has started, while its tweens still have
        // most of `times.fall` to run.
        co_await NextFrame();
        // Logged once for every reel that falls.
        Log::Info("Setting symbol values from result matrix...");
        Log::Info("[Column {0}] cascade complete.", reel);
        // The reels that keep every symbol take theirs from the new grid once the first has begun to fall.
        if (!std::exchange(applied, true))
            for (int each = 0; each < reel; ++each) SetSymbolValues(matrix, each);
    }
}

// Puts one reel's column of the grid on its cells and undoes what earlier steps left on them: a
// wild's growth and a burst cell's hiding. Rows beyond either the grid or the reels are not
// touched.
void CascadeBoard::SetSymbolValues(const SymbolGrid& matrix, int reel) {
    for (int row = 0; row < std::min(int(matrix.size()), reels->Options().rows); ++row) {
        // A cell that the grid does not name is left as it is, a blasted one too.
        if (reel >= std::ssize(matrix[row]) || matrix[row][reel] == keptCell) continue;
        Node& node = CellNode({row, reel});
        node.SetScale(Vec2(1));
        node.SetActive(true);
        reels->At({row, reel}).SetSymbol(matrix[row][reel]);
    }
}

void CascadeBoard::ResetLines() {
    PayCalculator->ResetLines();
    LineWin_Plate->SetActive(false);
    // The tweens must go before the cells are placed, or one still running would move its cell
    // away again.
    Tweens::Kill(this, true);
    const ReelOptions& grid = reels->Options();
    for (int reel = 0; reel < grid.reels; ++reel)
        for (int row = 0; row < grid.rows; ++row) {
            Node& node = CellNode({row, reel});
            node.SetScale(Vec2(1));
            node.SetActive(true);
            // An x of 0 undoes a broken-off shake, and the home height a broken-off fall.
            node.SetPosition({0, HomeOf(*reels, row)});
        }
    ReelBlastAnimParent->SetActive(false);
}

} // namespace Platform::Games::SL_DOXU
