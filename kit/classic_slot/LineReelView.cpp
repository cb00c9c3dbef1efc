/*
 * Puts symbols on a line slot's visible cells, answers taps on them, animates winning cells and
 * holds reels under tension frames. A spin's wins go from `ShowWins` through
 * `PlayTwoPhaseWinLines` to `PlayWinLineCycleRoutine`, and each run of cells passes through
 * `AnimateWinPositions`, which drives the cell hooks of the derived view. `winRoutine` holds the
 * one presentation under way, and `StopWinPresentation` comes before another starts. Win positions
 * count row by row across the reels, while matrices are indexed by reel first. The tease routines
 * share the set `teasing`; a reel taken out of it stops waiting.
 */
#include "kit/classic_slot/LineReelView.h"

namespace Kit::Classic {

Sprite SymbolPicture(int id, int pictureCount, bool quiet) {
    if (id < 0 || id >= pictureCount) {
        if (!quiet)
            Log::Warning("[SlotView] Invalid symbolId {}, using default sprite 0. Total sprites: {}", id, pictureCount);
        id = 0;
    }
    return Assets::GetSprite(fmt::format("symbol/{}", id));
}

Slot::CardContent SymbolCard(const SymbolInfo* symbol, double bet, int reelCount, const SymbolCardTexts& texts) {
    // The scatter is asked first, so a symbol flagged as both gets the scatter's text. A null
    // symbol passes both tests, has a count of 0 and yields an empty card.
    if (symbol && symbol->isScatter) return {.text = texts.scatter, .isProse = true};
    if (symbol && symbol->isWild) return {.text = texts.wild, .isProse = true};
    std::vector<std::string> lines;
    const int count = symbol ? int(symbol->multipliers.size()) : 0;
    for (int step = 0; step < count; ++step) {
        // `multipliers` may start at either end, but the lines come out longest run first. With
        // `minMatch` 3, multipliers {0.5, 1, 2.5} and a bet of 2, step 0 takes index 2: run 3 + 2
        // = 5, pay 5. Stored longest first on five reels, step 0 takes index 0 and run 5 - 0 = 5.
        const int index = texts.paysLongestFirst ? step : count - 1 - step;
        const int run = texts.paysLongestFirst ? reelCount - index : symbol->minMatch + index;
        lines.push_back(
            fmt::format("<color=#FFC700>X{}</color>   {}", run, PlainAmount(bet * symbol->multipliers[index])));
    }
    return {.text = Join(lines, "\n")};
}

Sprite LineReelView::SymbolSprite(int id) const { return SymbolPicture(id, pictureCount); }

void LineReelView::SetResultSymbols(int column, const std::vector<int>& ids) {
    if (column < 0 || column >= setup.reelCount) return Log::Error("SetResultSymbols: Invalid column index {}", column);
    if (int(ids.size()) != setup.rowCount)
        return Log::Error("SetResultSymbols: Invalid visibleSymbolIds count {}, expected {}", ids.size(),
                          setup.rowCount);
    for (int row = 0; row < setup.rowCount; ++row) {
        Image& image = ResultCell(column, row);
        image.SetSprite(SymbolSprite(ids[row]));
        // Alpha, scale and activity are set along with the picture, so a cell that was faded,
        // scaled or hidden before shows plainly again.
        image.SetAlpha(1);
        image.GetNode().SetScale(1);
        image.GetNode().SetActive(true);
    }
}

Matrix LineReelView::RandomPayingGrid(int firstPaying) const {
    Matrix grid(setup.reelCount, std::vector<int>(setup.rowCount));
    // Each cell is drawn on its own, so equal symbols may well line up.
    for (std::vector<int>& reel : grid)
        for (int& id : reel) id = Random::Range(firstPaying, pictureCount);
    return grid;
}

bool LineReelView::ShowStanding(const Matrix& matrix) {
    if (isSpinning) return false;
    // Stored along with the pictures, because `ShownId` answers taps from this matrix and must
    // agree with what the cells show.
    currentDisplayMatrix = matrix;
    for (int column = 0; column < std::min(int(matrix.size()), setup.reelCount); ++column) {
        SetResultSymbols(column, matrix[column]);
        RestReel(column);
    }
    return true;
}

void LineReelView::TapCell(int column, int row) {
    // While the reels turn no symbol belongs to the cell yet, so the event carries only the place.
    // At rest a tap off the matrix raises nothing.
    if (isSpinning) return onSymbolTapped.Raise({.column = column, .row = row});
    if (const std::optional<SymbolTap> tap = TappedSymbol(column, row)) onSymbolTapped.Raise(*tap);
}

void LineReelView::TakeTaps(Image& image, int column, int row) {
    image.GetNode().Add<PointerEvents>().onClick.Add(this, [this, column, row] { TapCell(column, row); });
}

std::optional<SymbolTap> LineReelView::TappedSymbol(int column, int row) const {
    // The id is looked up first, so `ResultCell` is asked only for a cell that the matrix covers.
    const std::optional<int> id = ShownId(column, row);
    if (!id) return {};
    return SymbolTap{.column = column, .row = row, .symbolId = *id, .cell = ResultCell(column, row).GetNode()};
}

std::optional<int> LineReelView::ShownId(int column, int row) const {
    // With `firstShownRow` 1, visible row 0 reads index 1 of the reel's list. Before the first
    // matrix the column test fails and there is no id.
    const int index = firstShownRow + row;
    if (column < 0 || column >= int(currentDisplayMatrix.size()) || index < 0 ||
        index >= int(currentDisplayMatrix[column].size()))
        return std::nullopt;
    return currentDisplayMatrix[column][index];
}

Routine LineReelView::ShowWins(std::vector<WinLine> lines, WinShow) {
    HideLinePresentation();
    // Kept before the empty check, so a spin without wins clears the old lines and
    // `PlayWinLineCycle` has nothing to replay.
    lastWinLines = lines;
    if (lines.empty()) co_return;
    StopWinPresentation();
    const Future<bool> phaseOne;
    winRoutine = StartRoutine(PlayTwoPhaseWinLines(std::move(lines), phaseOne));
    const RoutineHandle presentation = winRoutine;
    // A presentation that is stopped early never sets `phaseOne`; without the second condition the
    // caller would wait forever.
    co_await WaitUntil([phaseOne, presentation] { return phaseOne.IsSet() || !presentation.IsRunning(); });
}

Routine LineReelView::PlayTwoPhaseWinLines(std::vector<WinLine> lines, Future<bool> phaseOne) {
    std::vector<int> all;
    // Lines cross, so a cell shared by several is listed once and keeps the order of its first
    // appearance.
    for (const WinLine& line : lines)
        for (const int position : line.positions)
            if (std::ranges::find(all, position) == all.end()) all.push_back(position);
    Log::Info("[PlayTwoPhaseWinLines] Phase 1: Showing all {} winning icons at once for {} win lines", all.size(),
              lines.size());
    OnPhaseOneStarted(lines);
    if (round.featureTriggered()) {
        co_await AnimateWinPositions(all, Loops(timing.triggerLoops), -1, false);
        Log::Info("[PlayTwoPhaseWinLines] Free-spin trigger animation complete. Continuing game flow.");
        OnPhaseOneEnded();
        // Set after `OnPhaseOneEnded`, so the view has finished its phase before the waiting
        // `ShowWins` can go on.
        phaseOne.Set(true);
        co_return;
    }
    co_await AnimateWinPositions(all, Loops(timing.phaseOneLoops), -1, false);
    HideLinePresentation();
    OnPhaseOneEnded();
    phaseOne.Set(true);
    // Both are asked again here, since the answers may have changed while the loops ran.
    if (round.featureTriggered() || round.isUnattended()) co_return;
    co_await PlayWinLineCycleRoutine(std::move(lines));
}

Routine LineReelView::PlayWinLineCycleRoutine(std::vector<WinLine> lines) {
    std::vector<int> all;
    std::vector<WinLine> shown;
    for (const WinLine& line : lines) {
        if (line.positions.empty()) continue;
        shown.push_back(line);
        for (const int position : line.positions)
            if (std::ranges::find(all, position) == all.end()) all.push_back(position);
    }
    // Needed for more than speed: with no lines the endless loop at the end would never suspend
    // and would freeze the frame.
    if (shown.empty()) co_return;
    const int loops = Loops(timing.lineLoops);
    for (int pass = 0; timing.linesCycleEndlessly || pass < timing.linePasses; ++pass)
        for (const WinLine& line : shown) {
            ShowLinePresentation(line);
            co_await AnimateWinPositions(line.positions, loops, line.lineId, false);
        }
    HideLinePresentation();
    // With a cell that plays, this run ends only when the presentation is stopped. If no cell has
    // anything to play it returns after its loops, and the loop below takes over.
    if (timing.lastStageAllCells) co_await AnimateWinPositions(all, loops, -1, true);
    while (true)
        for (const WinLine& line : shown) co_await AnimateWinPositions(line.positions, loops, -1, false);
}

void LineReelView::PlayWinLineCycle() {
    // `StopWinPresentation` sets back cells that a finished run may have left, but a running
    // presentation is left alone.
    if (lastWinLines.empty() || winRoutine.IsRunning()) return;
    StopWinPresentation();
    winRoutine = StartRoutine(PlayWinLineCycleRoutine(lastWinLines));
}

int LineReelView::Loops(int attended) const {
    return timing.unattendedLoops > 0 && round.isUnattended() ? timing.unattendedLoops : attended;
}

Routine LineReelView::AnimateWinPositions(std::vector<int> positions, int loops, int lineId, bool endless) {
    // The floor here and the one on `loops` keep a run above zero seconds, so it waits at least
    // one frame and the endless callers always suspend.
    const float loop = std::max(timing.loopSeconds, 0.01f);
    std::vector<int> active;
    for (const int position : positions) {
        // Out-of-range and repeated positions are dropped, so each cell is begun, timed and ended
        // once per run.
        if (position < 0 || position >= CellCount() || std::ranges::find(active, position) != active.end()) continue;
        if (BeginWinCell(position, lineId)) active.push_back(position);
    }
    if (timing.runStartDelay > 0) co_await Wait(timing.runStartDelay);
    // A run whose cells are all missing lasts as long all the same, so that the round's timing keeps to the loops.
    const double phase = double(loop) * std::max(loops, 1);
    double elapsed = 0;
    while (elapsed < phase || (endless && !active.empty())) {
        for (const int position : active) SetWinCellTime(position, elapsed, loop);
        co_await NextFrame();
        elapsed += Clock::DeltaTime();
    }
    // Frames overshoot the end, so the cells are put exactly on it: two loops of 1.5 seconds
    // finish at 3, not at 3.01.
    for (const int position : active) SetWinCellTime(position, phase, loop);
    for (const int position : active) EndWinCell(position);
}

void LineReelView::AnimateAllScatters(int loopCount) {
    // Stops the win presentation even where the config has no scatter, which a negative id marks.
    StopWinPresentation();
    const int scatter = round.config().scatterSymbolId;
    if (scatter < 0) return;
    std::vector<int> positions;
    for (int column = 0; column < std::min(setup.reelCount, int(currentDisplayMatrix.size())); ++column)
        for (int row = 0; row < std::min(setup.rowCount, int(currentDisplayMatrix[column].size())); ++row)
            if (currentDisplayMatrix[column][row] == scatter) positions.push_back(row * setup.reelCount + column);
    winRoutine = StartRoutine(AnimateWinPositions(positions, loopCount, -1, false));
}

void LineReelView::StopWinPresentation() {
    // The routine stops first, so it can't set another cell time afterwards. A stopped run never
    // reaches its own `EndWinCell` calls, so all cells are ended here, begun or not.
    winRoutine.Stop();
    winRoutine = {};
    for (int position = 0; position < CellCount(); ++position) EndWinCell(position);
    HideLinePresentation();
}

int LineReelView::WinAmountRow(const WinLine& line) const {
    const GameConfig& config = round.config();
    const int rows = setup.rowCount, reels = std::max(setup.reelCount, 1);
    const int centre = config.reelCount / 2;
    // The pay line's own row counts first, and is clamped to the grid in case the line reaches
    // outside it.
    if (line.lineId >= 0 && line.lineId < int(config.paylines.size()) &&
        centre < int(config.paylines[line.lineId].size()))
        return std::clamp(config.paylines[line.lineId][centre], 0, rows - 1);
    // Position 7 on five reels is 7 % 5 = 2, the centre reel, and 7 / 5 = 1, the second row.
    for (const int position : line.positions)
        if (position >= 0 && position % reels == centre) return std::clamp(position / reels, 0, rows - 1);
    return line.positions.empty() ? 0 : std::clamp(line.positions.front() / reels, 0, rows - 1);
}

void LineReelView::BuildTeaseFrames(Node& area, const std::function<float(int)>& reelX, Vec2 size) {
    // The first reel gets no frame, so the frame of reel n is at index n - 1, as `TeaseFrame`
    // reads it.
    for (int column = 1; column < setup.reelCount; ++column) {
        Node& frame = Picture(area, fmt::format("Anticipation{}", column),
                              {.at = {reelX(column), 0}, .size = size, .sprite = "tease"})
                          .GetNode();
        frame.SetActive(false);
        teaseFrames.emplace_back(frame);
    }
}

void LineReelView::BuildTeaseFrames(Node& area, const LineGrid& grid, float margin) {
    // For three rows at a pitch of 180, reels 200 wide and a margin of 20, each frame is 220 by
    // 560.
    BuildTeaseFrames(area, [grid](int column) { return grid.CellCentre(column, 0).x; },
                     {grid.reelWidth + margin, float(grid.rowCount) * grid.pitch + margin});
}

Routine LineReelView::Tease(GameAudio& audio, int column, float seconds, float fadeSeconds, std::function<bool()> holds,
                            std::function<void(Node&)> onShown) {
    if (column < 1 || column > int(teaseFrames.size()) || seconds <= 0 || !holds()) co_return;
    teasing.insert(column);
    Node& frame = TeaseFrame(column);
    frame.SetActive(true);
    if (onShown) onShown(frame);
    // `EndTeases` empties `teasing`, so the wait sees its reel gone at the next frame and ends
    // early.
    co_await HoldTension(audio, seconds, fadeSeconds,
                         [this, column, holds] { return teasing.contains(column) && holds(); });
    frame.SetActive(false);
    teasing.erase(column);
}

void LineReelView::EndTeases(GameAudio& audio) {
    // Read before the set is cleared. A frame still showing counts too, and with neither the sound
    // is left alone.
    bool any = !teasing.empty();
    teasing.clear();
    for (const Ref<Node>& frame : teaseFrames) {
        any = any || frame->IsActiveSelf();
        frame->SetActive(false);
    }
    if (any) audio.Stop("tension");
}

Routine LineReelView::HoldTension(GameAudio& audio, float seconds, float fadeSeconds, std::function<bool()> holds) {
    audio.Play("tension");
    AudioSource& tension = audio.Source("tension");
    const float loud = tension.volume;
    // A fade longer than the hold is cut to it, so the sound starts at full volume. For 3 seconds
    // with a fade of 0.4, at 2.8 there is 0.2 left and the volume is half.
    const float fade = std::min(fadeSeconds, seconds);
    double elapsed = 0;
    while (elapsed < seconds && holds()) {
        if (const double left = seconds - elapsed; fade > 0 && left <= fade)
            tension.volume = loud * float(std::max(left, 0.0) / fade);
        co_await NextFrame();
        elapsed += Clock::RealDeltaTime();
    }
    audio.Stop("tension");
}

} // namespace Kit::Classic
