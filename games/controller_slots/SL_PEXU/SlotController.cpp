/*
 * Builds the five by three board and shows on it what a result brings: gold symbols, wild features
 * and win lines. Each cell has a strip view and a wild icon over it, and both carry a gold mark
 * that decides which effects touch them. The methods share the board's dark state, so one that
 * darkens relies on a later call to lift it: HideGoldIcons, ResetWildFeatureIcons or QuietBoard.
 * LayGold has to run before the wild animations, which skip gold wilds.
 */
#include "SlotController.h"

namespace Platform::Games::SL_PEXU {

constexpr int reelCount = 5;
constexpr int rowCount = 3;
constexpr Vec2 cellPitch{180, 176};
constexpr float boardScale = 1.3f;
constexpr float wildPerColumnDelay = 2;
constexpr StripMotion reelMotion{
    .SpinTopY = 1290.065f, .SpinBottomY = -1306.935f, .RestY = 150.0001f, .timed = TimedMotion{}, .overshoot = 0.8f};

SlotController& SlotController::Build(const Cabinet& cabinet) {
    // Unscaled, 900 by 528. The frame applies the scale itself and adds a 72 border, giving 1242
    // by 758.4, while the cells inside are scaled through `board`.
    const Vec2 window = cellPitch * Vec2(reelCount, rowCount);
    Node& frame =
        Picture(*cabinet.board, "Frame", {.at = {30, 0}, .size = window * boardScale + 72.0f, .sprite = "frame"})
            .GetNode();
    Node& board = frame.AddChild("Reels");
    board.SetScale(boardScale);
    SlotController& reels = board.Add<SlotController>(*cabinet.state, *cabinet.audio,
                                                      ReelOptions{.startSound = "spin_start",
                                                                  .landingSound = "spin_stop",
                                                                  .quickStopSound = QuickStopSound::Never,
                                                                  .quickStopCutsStagger = false});
    Node& strips = board.AddChild("Strips");
    Node& wildLayer = board.AddChild("WildLayer", {.size = window});
    wildLayer.Add<RectMask>(Vec2(-40, -10));
    Node& overlay = board.AddChild("Lifted");

    for (int col = 0; col < reelCount; ++col) {
        // The integer division makes column 2 the centre, so x runs from -360 to 360 in steps of
        // 180.
        const float x = float(col - reelCount / 2) * cellPitch.x;
        reels.AddStrip(strips,
                       {.at = {x, 0}, .window = {cellPitch.x, window.y}, .pitch = cellPitch.y, .motion = reelMotion},
                       [&](Node& node) -> SlotCell& { return SlotIconView::Build(node, overlay); });
        // Indexed by column, then row, the reverse of a Cell's order. The strip has to be added
        // first, because each wild is built with the view that At finds in it.
        auto& column = reels.WildMatrix.emplace_back();
        for (int row = 0; row < rowCount; ++row)
            column.emplace_back(WildIconView::Build(wildLayer, fmt::format("Wild{}Row{}", col, row),
                                                    {x, float(1 - row) * cellPitch.y},
                                                    *reels.At<SlotIconView>({row, col})));
    }
    reels.winLines = board.Add<WinLines>();
    reels.winLines->onLoopCell.Add(&reels, [audio = cabinet.audio] { audio->Play("blink"); });
    return reels;
}

// The win loop and the wild icons of the last result are cleared before the base class starts the
// reels.
Routine SlotController::StartSpin() {
    winLines->StopWinLoop();
    for (const auto& column : WildMatrix)
        for (const Ref<WildIconView>& wild : column) wild->Reset();
    co_await Controller::SlotController::StartSpin();
    ShuffleMatrix(true);
}

void SlotController::ToggleDarkFG(bool dark, bool forAll) {
    for (const Ref<Strip>& strip : strips)
        for (const Ref<SlotCell>& cell : strip->allImages) {
            // The cast holds because Build's factory fills the strips with SlotIconView cells.
            auto& view = static_cast<SlotIconView&>(*cell);
            // Without `forAll`, gold cells keep the state they are in, which lets them stand out
            // against a dark board.
            if (forAll || !view.IsGold()) view.AnimateDarkImage(dark);
        }
}

void SlotController::LayGold(const std::vector<GoldenPositions>& goldPositions) {
    if (goldPositions.empty()) return;
    if (goldPositions.size() >= 2) audio->Play("thunder");
    for (const auto& [symbolId, positions] : goldPositions) {
        const Sprite sprite = Assets::FindSprite(fmt::format("gold/{}", symbolId));
        for (const std::vector<int>& position : positions) {
            SlotIconView* view = At<SlotIconView>(CellOf(position));
            // Passes over a position off the board, such as the -1, -1 that CellOf gives for a
            // short pair, and a symbol that has no gold picture.
            if (!view || !sprite) continue;
            view->SetGoldIcon(sprite);
            if (symbolId == wildId) WildAt(CellOf(position)).SetGoldIcon();
        }
    }
    // Comes after the gold is laid, so that the new gold cells are left out of the dark.
    ToggleDarkFG(true, false);
}

Routine SlotController::HideGoldIcons() {
    for (int col = 0; col < reelCount; ++col)
        for (int row = 0; row < rowCount; ++row) {
            if (SlotIconView* view = At<SlotIconView>({row, col}); view->IsGold()) view->HideGoldIcon();
            if (WildIconView& wild = WildAt({row, col}); wild.IsGold()) wild.HideGoldIcon();
        }
    ToggleDarkFG(false, false);
    co_await WaitRealtime(1);
}

// Takes the first two parts and ignores the rest, so "1,2,x" is read as "1,2", while "1" alone is
// malformed. The tests go from empty to unparsed to off the board, because the last one needs a
// parsed cell. Each failure is logged and gives nullopt, so that one bad entry does not stop the
// others.
std::optional<Cell> SlotController::ReadWildPosition(const std::string& text) const {
    const std::vector<std::string> parts = Split(text, ",");
    const std::optional<Cell> cell = parts.size() < 2 ? std::nullopt : TryParsePosition(parts[0] + "," + parts[1]);
    if (text.empty()) Log::Error("Wild position is empty: '{}'", text);
    else if (!cell) Log::Error("Wild position malformed: '{}'", text);
    else if (!At(*cell)) Log::Error("Wild position out of range (row={}, col={}): '{}'", cell->row, cell->col, text);
    else return cell;
    return std::nullopt;
}

// The list is taken by value because the routine is suspended between wilds, and its own copy
// stays valid whatever happens to the caller's.
Routine SlotController::PlayWildFeatureAnimations(std::vector<std::string> wildPositions) {
    ToggleDarkFG(true, false);
    std::vector<Cell> cells;
    for (const std::string& text : wildPositions)
        if (const std::optional<Cell> cell = ReadWildPosition(text); cell && !WildAt(*cell).IsGold())
            cells.push_back(*cell);
    // By column, then row: as row and column, (0,3), (2,1), (0,1) become (0,1), (2,1), (0,3).
    std::ranges::sort(cells, {}, [](Cell cell) { return std::pair(cell.col, cell.row); });

    std::vector<RoutineHandle> playing;
    for (const Cell cell : cells) {
        // The pause falls between any two wilds, also in one column, but not before the first:
        // three wilds start at about 0, 2 and 4 seconds. Each goes on playing while the next
        // starts.
        if (!playing.empty()) co_await WaitRealtime(wildPerColumnDelay);
        activeWildFeatureIcons.emplace_back(WildAt(cell));
        playing.push_back(StartRoutine(WildAt(cell).PlayWildFeatureAnimation()));
    }
    // Waits for all of them, whichever finishes last.
    for (const RoutineHandle& wild : playing) co_await wild;
}

void SlotController::ResetWildFeatureIcons() {
    for (const Ref<WildIconView>& wild : std::exchange(activeWildFeatureIcons, {})) wild->ResetWildFeatureAnimation();
    // Without gold or a win, nothing else would lift the dark that the feature brought.
    ToggleDarkFG(false, false);
}

void SlotController::QuietBoard() {
    // Looping win lines keep their dark background; otherwise the dark is lifted from gold cells
    // too.
    if (!winLines->IsLooping()) ToggleDarkFG(false, true);
}

// Not a coroutine itself: the lines are set up during the call and WinLines' routine is returned,
// so `lineWins` is not needed once the call returns.
Routine SlotController::PlaySyncedPass(const std::vector<LineWin>& lineWins) {
    std::vector<WinLine> lines;
    for (const LineWin& won : lineWins) {
        WinLine& line = lines.emplace_back(WinLine{.amount = won.payout});
        for (std::size_t index = 0; index < won.positions.size(); ++index) {
            SlotIconView* view = At<SlotIconView>(CellOf(won.positions[index].position));
            // Overwritten at each position, so the amount ends up on the last one, or on no cell
            // if that one is off the board.
            line.amountCell = view;
            if (view) line.cells.emplace_back(view);
            // With five positions and a pattern of three entries, all five go into `cells` and the
            // first three into `resetCells`.
            if (view && index < won.pattern.size()) line.resetCells.emplace_back(view);
        }
    }
    winLines->SetLines(std::move(lines));
    ToggleDarkFG(true, true);
    return winLines->PlaySyncedPass();
}

} // namespace Platform::Games::SL_PEXU
