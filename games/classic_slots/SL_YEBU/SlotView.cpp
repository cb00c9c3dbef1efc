/*
 * Draws the reels, turns and lands them, and shows winning cells and lines on them. StartSpin sets
 * the reels off and Update moves their strips, counting full cycles; Land stores the result and
 * starts StopSpinSequence, which waits for enough cycles and then starts one StopSingleReel per
 * column. The landings run side by side and report through landedReels, and the spin is over once
 * all have counted themselves. currentDisplayMatrix, indexed by column and then row, feeds both
 * the landing and the win cells, so it has to be set before either. A win cell hides the reel's
 * own picture until EndWinCell brings it back.
 */
#include "SlotView.h"

#include "kit/widgets/SpriteDigits.h"

namespace Platform::Games::SL_YEBU {
namespace {

constexpr int symbolPictures = 13;
/// Strip images from three symbols above the visible rows to three below them.
constexpr int firstImage = -3, lastImage = 5;
constexpr Vec2 symbolSize{236, 226};

/// A symbol's win loop without its first frame, the symbol at rest, which the still picture already shows.
std::vector<Sprite> LoopingFrames(int id) {
    // An unknown id gives an empty list, which BeginWinCell takes as a cell that cannot be shown.
    if (id < 0 || id >= symbolPictures) return {};
    std::vector<Sprite> frames = Frames::Named(fmt::format("win/{}", id)).textureArray;
    // A lone frame is kept, since an empty list would refuse the cell.
    if (frames.size() > 1) frames.erase(frames.begin());
    return frames;
}

Color LineColor(int index) {
    static const std::array palette{Rgb(0xffd34d), Rgb(0x7df9ff), Rgb(0xff7ab8), Rgb(0x9dff7a), Rgb(0xd0a2ff)};
    // Colours repeat after the fifth line: index 7 takes entry 2. A negative index takes the
    // first, as casting it to an unsigned type would give a huge number.
    return palette[std::size_t(std::max(index, 0)) % palette.size()];
}

} // namespace

SlotView& SlotView::Build(Node& board, GameAudio& audio, ViewOptions options) {
    Node& area = grid.AddArea(board);
    return area.Add<SlotView>(area, audio, options);
}

SlotView::SlotView(Node& area, GameAudio& sounds, ViewOptions chosen)
    : LineReelView({.loopSeconds = chosen.winSymbolLoopDuration, .lastStageAllCells = false}, symbolPictures),
      options(chosen), audio(sounds) {
    setup = {.reelCount = reelCount, .rowCount = rowCount};
    for (int column = 0; column < reelCount; ++column) {
        Node& window = Panel(area, fmt::format("Reel{}", column),
                             {.at = {grid.CellCentre(column, 1).x, 0},
                              .size = {reelWidth, rowCount * pitch},
                              .fill = Gradient::Vertical(Rgb(0x1d1630).WithAlpha(0.9f), Rgb(0x0c0a16).WithAlpha(0.9f)),
                              .clips = true});
        Reel& reel = reels.emplace_back();
        reel.strip = window.AddChild("Strip");
        for (int index = firstImage; index <= lastImage; ++index) {
            const bool visible = index >= 0 && index < rowCount;
            // Row 1 sits at the strip's centre, row 0 one pitch above it and row 2 one below;
            // index -3 lies four pitches up.
            Image& image = Picture(*reel.strip, visible ? fmt::format("Cell{}", index) : fmt::format("Filler{}", index),
                                   {.at = {0, float(1 - index) * pitch}, .size = symbolSize});
            reel.images.emplace_back(image);
            // Only visible cells take taps. The fillers' ids stay between 2 and 12: column 1 at
            // index -2 gives 2 + (4 + 3) % 11 = 9.
            if (visible) TakeTaps(image, column, index);
            // The strip's ends show a fixed run of symbols, never the wild or the scatter, that turning only moves.
            else image.SetSprite(SymbolSprite(2 + (column * 4 + (index - firstImage) * 3) % (symbolPictures - 2)));
        }
    }
    BuildTeaseFrames(area, grid, 30);
    winCells = WinCells(area, grid, symbolSize);
    // Boxes are added in position order, row by row, so that boxes[position] belongs to the win
    // cell of the same position.
    for (int position = 0; position < reelCount * rowCount; ++position) {
        Image& box =
            Picture(winCells.At(position).image->GetNode(), "Box", {.size = {reelWidth, pitch}, .sprite = "win-box"});
        box.raycastTarget = false;
        boxes.emplace_back(box.GetNode().Add<ImageAnimation>());
    }
    const auto style = [](UILineConnector& connector, int index) {
        connector.lineColor = LineColor(index);
        connector.thickness = 10;
        // Every bar reaches half a thickness past both of its ends, round.
        connector.roundCorners = connector.roundEdges = true;
    };
    payLines = PayLines(
        area,
        {.lineCount = lineCount, .style = style, .amountNames = {"WinAmountTop", "WinAmountMid", "WinAmountBottom"}},
        [](int column, int row) { return grid.CellCentre(column, row); });
    // Gives every cell a valid id from the start, since readers index the matrix with at(), which
    // throws on a missing entry.
    currentDisplayMatrix = Matrix(reelCount, std::vector<int>(rowCount, 2));
}

void SlotView::OnDestroy() {
    // The sequence and the tweens call back into this view, so they are stopped before it goes.
    stopSequence.Stop();
    for (Reel& reel : reels) reel.start.Kill(), reel.drop.Kill();
    StopWinPresentation();
}

void SlotView::OnConfigured() {
    payLines.Lay(round.config().paylines, reelCount, rowCount);
    SetInitialMatrix(RandomPayingGrid(2));
}

void SlotView::SetInitialMatrix(const Matrix& matrix) {
    // A matrix with another number of reels is ignored and the present symbols stay.
    if (int(matrix.size()) != reelCount) return;
    currentDisplayMatrix = matrix;
    for (int column = 0; column < reelCount; ++column) {
        SetResultSymbols(column, matrix[column]);
    }
}

// Images start at firstImage, so row 0 is entry 3 of its reel. A column or an entry out of range
// throws.
Image& SlotView::ResultCell(int column, int row) const { return *reels.at(column).images.at(row - firstImage); }

// Turning

float SlotView::LoopSeconds() const {
    switch (round.speed()) {
    // Each duration is held to at least 0.01 s because Update divides by it.
    case SpinSpeed::QuickSpin: return std::max(options.quickSpinCycleDuration, 0.01f);
    case SpinSpeed::Turbo:
        return std::max(options.normalSpinCycleDuration / std::max(0.01f, options.turboSpinSpeedMultiplier), 0.01f);
    default: return std::max(options.normalSpinCycleDuration, 0.01f);
    }
}

void SlotView::StartSpin() {
    if (isSpinning) return;
    stopSequence.Stop();
    EndTeases(*audio);
    StopWinPresentation();
    isSpinning = true;
    landedReels = 0;
    audio->Play("spin-loop");
    for (int column = 0; column < reelCount; ++column) {
        Reel& reel = reels[column];
        reel.drop.Kill();
        // Cycles left from the last spin would let StopSpinSequence pass its wait at once.
        reel.cycles = 0;
        reel.landed = false;
        reel.strip->SetY(0);
        // Reels set off from left to right: column 3 waits three staggers. The check keeps a late
        // callback from setting a reel going after the spin has ended.
        reel.start = Tweens::Delay(this, float(column) * options.reelStartStagger).OnComplete([this, column] {
            if (isSpinning) reels[column].looping = true;
        });
    }
}

void SlotView::Update() {
    if (!isSpinning) return;
    const float loop = LoopSeconds();
    for (int column = 0; column < reelCount; ++column) {
        Reel& reel = reels[column];
        if (!reel.looping) continue;
        // Quick speed overrides a tease, and the multiplier is held to at least 1, so a teased
        // reel does not slow down.
        const bool faster = IsTeasing(column) && round.speed() != SpinSpeed::QuickSpin;
        float y =
            reel.strip->Position().y - travel / loop * Clock::DeltaTime() *
                                           (faster ? std::max(1.0f, options.scatterAnticipationSpeedMultiplier) : 1);
        // Wrapping by whole travels keeps the remainder, so motion stays even. After a long frame,
        // a strip at -2.3 travels returns to -0.3 and counts two cycles.
        while (y <= -travel) {
            y += travel;
            ++reel.cycles;
        }
        reel.strip->SetY(y);
    }
}

Routine SlotView::Land(Matrix matrix, Landing landing) {
    const bool quick = round.speed() == SpinSpeed::QuickSpin;
    if (ShowStanding(matrix)) co_return;
    // A landing already under way keeps its own matrix; this later call returns at once and its
    // result is dropped.
    if (stopSequence.IsRunning()) co_return;
    // Stored before the sequence starts, because the sequence and each reel's landing read it from
    // here.
    currentDisplayMatrix = std::move(matrix);
    const bool together = landing == Landing::Quick && !quick;
    stopSequence = StartRoutine(StopSpinSequence(quick, together));
    // The wait holds its own copy of the handle, so it follows this sequence even if the member is
    // later given another.
    const RoutineHandle sequence = stopSequence;
    co_await WaitWhile([sequence] { return sequence.IsRunning(); });
}

Routine SlotView::StopSpinSequence(bool quick, bool together) {
    // A joint landing needs no full cycle and a quick one needs one. Every reel has to reach the
    // number, so the last to start decides when the landing may begin.
    const int required = together ? 0 : quick ? 1 : options.minSpinCyclesBeforeStop;
    co_await WaitUntil([this, required] {
        return std::ranges::all_of(reels, [required](const Reel& reel) { return reel.cycles >= required; });
    });
    const bool normal = !quick && !together;
    const float spacing = !normal                             ? 0
                          : round.speed() == SpinSpeed::Turbo ? turboReelStopStagger
                                                              : normalReelStopStagger;
    const int scatter = round.config().scatterSymbolId;
    double delay = 0;
    int scatters = 0;
    for (int column = 0; column < reelCount; ++column) {
        if (column > 0) delay += spacing;
        // Scatters are counted only after a reel's own hold is chosen, so the hold depends on the
        // reels to its left. Exactly two cause it; with a third already there, the next reel lands
        // without one.
        const float hold = normal && column > 0 && scatters == 2 ? options.scatterAnticipation.seconds : 0;
        StartRoutine(StopSingleReel(column, delay, hold, quick));
        // The hold is passed on to later reels. With a spacing of 0.3 s and a hold of 1 s on
        // column 3, that column begins its hold at 0.9 s and column 4 follows at 2.2 s.
        delay += hold;
        const std::vector<int>& ids = currentDisplayMatrix.at(column);
        if (scatter >= 0) scatters += int(std::count(ids.begin(), ids.begin() + std::min<int>(3, ids.size()), scatter));
    }
    // The single landings are started without being awaited, so this count is what tells that the
    // last drop has finished.
    co_await WaitUntil([this] { return landedReels >= reelCount; });
    isSpinning = false;
}

Routine SlotView::StopSingleReel(int column, double delay, float hold, bool quick) {
    double waited = 0;
    // Speed is read every frame, so a change to quick ends the remaining wait.
    while (waited < delay && round.speed() != SpinSpeed::QuickSpin) {
        co_await NextFrame();
        waited += Clock::DeltaTime();
    }
    if (hold > 0) co_await PlayScatterAnticipation(column, hold);
    Reel& reel = reels[column];
    // If the start delay were still pending, its callback could set looping again after the next
    // line, and Update would then move the strip against the landing tween.
    reel.start.Kill();
    reel.looping = false;
    // The strip is lifted by one travel and its symbols are replaced there; the tween then brings
    // the result down to rest at 0.
    reel.strip->SetY(travel);
    const std::vector<int> ids = currentDisplayMatrix.at(column);
    SetResultSymbols(column, ids);
    const float seconds = quick || round.speed() == SpinSpeed::QuickSpin
                              ? options.quickLandingDuration
                              : (options.reelLandingDuration > 0 ? options.reelLandingDuration : 0.25f);
    const int scatter = round.config().scatterSymbolId;
    // OutBack runs a little past 0 and returns; the filler images above the visible rows cover the
    // gap this opens. The ids are captured by value, so the callback does not depend on the matrix
    // staying unchanged.
    reel.drop = Tweens::MoveY(*reel.strip, 0, seconds).SetEase(Ease::OutBack).OnComplete([this, column, ids, scatter] {
        reels[column].landed = true;
        if (column == reelCount - 1) audio->Stop("spin-loop");
        audio->Play("reel-stop");
        if (scatter >= 0 && std::ranges::count(ids, scatter) > 0) audio->Play("scatter-land");
        ++landedReels;
    });
}

Routine SlotView::PlayScatterAnticipation(int column, float duration) {
    // The condition is checked against the live speed, so that the tease goes on only while the
    // speed is not quick.
    co_await Tease(*audio, column, duration, options.scatterAnticipation.fadeSeconds,
                   [this] { return round.speed() != SpinSpeed::QuickSpin; });
}

// Wins

bool SlotView::BeginWinCell(int position, int) {
    // Positions count along the rows: on five reels, position 7 is column 2, row 1.
    const int column = position % reelCount, row = position / reelCount;
    const int id = currentDisplayMatrix.at(column).at(row);
    std::vector<Sprite> frames = LoopingFrames(id);
    // Leaves before anything is changed, so a refused cell keeps its still picture and needs no
    // undoing.
    if (frames.empty()) return false;
    winCells.At(position).image->SetSprite(SymbolSprite(id));
    winCells.Begin(position, std::move(frames));
    ImageAnimation& box = *boxes.at(position);
    if (box.textureArray.empty()) box.textureArray = Frames::Named("box").textureArray;
    box.BeginSynchronizedPlayback();
    // The reel's own picture would otherwise show behind the animated one; EndWinCell sets it
    // opaque again.
    reels[column].images[row - firstImage]->SetAlpha(0);
    return true;
}

void SlotView::SetWinCellTime(int position, double elapsed, float loopSeconds) {
    winCells.SetTime(position, elapsed, loopSeconds);
    // The box takes two symbol loops for one of its own: with loops of 1 s, at 1.5 s the symbol is
    // halfway through its second loop and the box three quarters through its first.
    boxes.at(position)->SetSynchronizedTime(elapsed, 2 * loopSeconds);
}

void SlotView::EndWinCell(int position) {
    // Ending a cell that was not begun, or was already ended, does nothing.
    if (!winCells.Has(position)) return;
    boxes[position]->EndSynchronizedPlayback();
    boxes[position]->StopAnimation();
    winCells.End(position);
    reels[position % reelCount].images[position / reelCount - firstImage]->SetAlpha(1);
}

void SlotView::ShowLinePresentation(const WinLine& line) {
    // The former line goes first, so a line without positions leaves none on show.
    HideLinePresentation();
    if (line.positions.empty()) return;
    payLines.Show(line.lineId, WinAmountRow(line), ToSpriteText(PlainAmount(line.winAmount), "0123456789.,"));
}

} // namespace Platform::Games::SL_YEBU
