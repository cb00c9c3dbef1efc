/*
 * Runs a grid of reels through spin and landing and hands its wins to `TwoPhaseWins`.
 * `currentDisplayMatrix`, indexed by column and then row, holds the symbols to show, and
 * `SetReelSymbols` copies a column of it to that reel's strip. `StartSpin` sets the strips
 * cycling; `Land` stores the result and runs `StopSpinSequence`, which stops each reel in a
 * routine of its own. `isSpinning` stays true from the start until the last reel has settled, and
 * decides whether `Land` has anything to stop.
 */
#include "kit/reels/StripReels.h"

namespace Kit {

// The layers are made from back to front: boxes, reels, frames, amounts. The reels themselves are
// built later, in `Awake`, for the counts stored here.
StripReels::StripReels(Node& area, GameAudio& audio, const StripOptions& options)
    : options(options), audio(audio), symbolSprites(Assets::GetSprites("symbol")), boxLayer(Group(area, "WinBoxes")),
      window(Group(area, "Window")), frameLayer(Group(area, "WinAnimations")), amountLayer(Group(area, "WinAmounts")) {
    // Only the window is masked, so the strips' spare images are cut off while frames and amounts
    // may reach past it.
    window->Add<RectMask>();
    wins = area.Add<TwoPhaseWins>(area, *this, audio, options.wins);
    setup.reelCount = options.reelCount;
    setup.rowCount = options.rowCount;
}

void StripReels::Configure(const ReelSetup& newSetup) {
    // Compared before `setup` is overwritten; a setup of the same size is taken over without
    // touching the strips.
    const bool isResized = newSetup.reelCount != setup.reelCount || newSetup.rowCount != setup.rowCount;
    setup = newSetup;
    if (isResized) BuildReels();
}

// Rows count downward while y points up. With 5 reels and 3 rows, column 0, row 0 lies 2 cells
// left of the centre and 1 above it.
Vec2 StripReels::PositionOf(int column, int row) const {
    return CellSize() *
           Vec2(float(column) - float(setup.reelCount - 1) / 2, float(setup.rowCount - 1) / 2 - float(row));
}

void StripReels::BuildReels() {
    // Tweens and routines work on the nodes destroyed below, so they have to end first.
    wins->KillWinTweens();
    StopAllRoutines();
    isSpinning = false;
    for (const Ref<Node>& layer : {boxLayer, window, frameLayer, amountLayer}) layer->DestroyChildren();
    strips.clear();
    currentDisplayMatrix.assign(setup.reelCount, std::vector<int>(setup.rowCount));
    for (int column = 0; column < setup.reelCount; ++column) {
        Node& reel = window->AddChild(fmt::format("Reel{}", column), {.at = {PositionOf(column, 0).x, 0}});
        const Strip::Symbols symbols{.spriteOf = [this, column](int id) { return GetSymbolSprite(column, id); },
                                     .filler = [this] { return RandomFiller(); }};
        strips.emplace_back(reel.Add<Strip>(reel, setup.rowCount, CellSize(), options, symbols));
        // Until a matrix arrives, the reel shows random fillers, stored in the matrix so that it
        // agrees with the strip.
        std::ranges::generate(currentDisplayMatrix[column], symbols.filler);
        SetReelSymbols(column);
    }
    // Last, because each cell takes its symbol's image from a finished strip.
    BuildCells();
}

void StripReels::BuildCells() {
    std::vector<Ref<StripCell>> cells;
    for (int position = 0; position < setup.reelCount * setup.rowCount; ++position) {
        // Flat positions run along the rows: with 5 reels, position 7 is column 2, row 1.
        const int column = position % setup.reelCount;
        const int row = position / setup.reelCount;
        const auto spotIn = [&](const Ref<Node>& layer) -> Node& {
            return layer->AddChild(fmt::format("Cell{}", position),
                                   {.at = PositionOf(column, row), .size = CellSize()});
        };
        const StripCell::Layers layers{spotIn(boxLayer), spotIn(frameLayer), spotIn(amountLayer)};
        Image& symbol = strips[column]->ImageAt(row);
        StripCell& cell = layers.box.Add<StripCell>(layers, symbol);
        cell.holdsPassEnd = options.wins.holdsPassEnd;
        cells.emplace_back(cell);
        Node& target = symbol.GetNode();
        // The symbol is looked up at the time of the tap, so it is the one in the matrix then, not
        // the one from the build.
        target.Add<PointerEvents>().onClick.Add(this, [this, column, row, cell = Ref(target)] {
            onSymbolTapped.Raise({column, row, currentDisplayMatrix.at(column).at(row), cell});
        });
    }
    wins->SetCells(std::move(cells));
}

Sprite StripReels::GetSymbolSprite(int, int id) const {
    if (id >= 0 && id < int(symbolSprites.size())) return symbolSprites[id];
    Log::Warning("[SlotView] Invalid symbolId {0}, using default sprite 0. Total sprites: {1}", id,
                 symbolSprites.size());
    // With no symbol sprites at all, `at` throws.
    return symbolSprites.at(0);
}

void StripReels::SetReelSymbols(int column) { strips[column]->SetReelSymbols(currentDisplayMatrix[column]); }

bool StripReels::IsWhole(const Matrix& matrix) const {
    const auto isWhole = [this](const std::vector<int>& column) { return int(column.size()) == setup.rowCount; };
    return matrix.size() == strips.size() && std::ranges::all_of(matrix, isWhole);
}

// Also cuts short a spin or landing under way, and puts each strip at rest with its new symbols.
void StripReels::SetInitialMatrix(const Matrix& matrix) {
    if (!IsWhole(matrix)) return;
    wins->KillWinTweens();
    StopAllRoutines();
    isSpinning = false;
    currentDisplayMatrix = matrix;
    for (int column = 0; column < setup.reelCount; ++column) {
        SetReelSymbols(column);
        strips[column]->Rest();
    }
}

void StripReels::StartSpin() {
    if (std::exchange(isSpinning, true)) return;
    // A hurry lasts from its request to the next spin, so it is cleared here.
    isHurried = false;
    wins->KillWinTweens();
    PlaySpinSound();
    for (int column = 0; column < setup.reelCount; ++column)
        strips[column]->StartCycle(float(column) * options.reelStartStagger);
}

Routine StripReels::Land(Matrix matrix, Landing landing) {
    if (!IsWhole(matrix)) throw std::invalid_argument("the matrix does not fit the reels");
    // With nothing turning, the matrix is shown at once, and only a quick landing still plays the
    // wilds.
    if (!isSpinning) {
        SetInitialMatrix(matrix);
        if (landing != Landing::Quick) co_return;
        for (int column = 0; column < setup.reelCount; ++column) PlayStopAnimationsForColumn(column);
        co_return;
    }
    currentDisplayMatrix = std::move(matrix);
    // Must come before any use of the stagger, since `StaggerOf` reads `turboStopStagger` without
    // checking it.
    if (landing == Landing::Turbo && !options.turboStopStagger) landing = Landing::Normal;
    RestartRoutine(stopping, StopSpinSequence(landing));
    // The landing already runs during this wait, so the round goes on after the longer of the two,
    // not their sum.
    if (landing == Landing::Quick && options.leastQuickStop > 0) co_await Wait(options.leastQuickStop);
    co_await stopping;
}

Routine StripReels::StopSpinSequence(Landing landing) {
    const auto hasTurned = [this] {
        for (int column = 0; column < int(strips.size()); ++column)
            if (strips[column]->Cycles() < LeastCycles(column)) return false;
        return true;
    };
    // No reel begins to land until every one has made its least number of cycles.
    co_await WaitUntil(hasTurned);
    std::vector<RoutineHandle> landings;
    for (int column = 0; column < setup.reelCount; ++column)
        landings.push_back(StartRoutine(StopSingleReel(column, landing)));
    // The reels land side by side, so awaiting them in turn lasts as long as the slowest.
    for (const RoutineHandle& reel : landings) co_await reel;
    StopSpinSound();
    isSpinning = false;
}

void StripReels::HurryLanding() {
    if (isSpinning) isHurried = true;
}

float StripReels::StaggerOf(Landing landing) const {
    if (landing == Landing::Normal) return options.reelStopStagger;
    return landing == Landing::Quick ? options.quickStopStagger : *options.turboStopStagger;
}

// At a stagger of 0.12 s, column 3 waits 0.36 s and column 0 not at all.
float StripReels::StopDelay(int column, Landing landing) const { return float(column) * StaggerOf(landing); }

Routine StripReels::WaitStopDelay(int column, Landing landing) {
    const float delay = StopDelay(column, landing);
    if (delay > 0) co_await Wait(delay);
}

// The delay is counted down frame by frame so that a hurry can take effect midway. With staggers
// of 0.12 and 0.06 s, 0.24 s left at the hurry pass in 0.12 s.
Routine StripReels::WaitHurriableStopDelay(int column, Landing landing) {
    float remaining = StopDelay(column, landing);
    const float scheduled = StaggerOf(landing), quick = options.quickStopStagger;
    while (remaining > 0) {
        // Without a quick stagger the rest of the wait is dropped, which also keeps the division
        // below from a zero.
        if (isHurried && quick <= 0) break;
        // Hurried, the wait runs as many times faster as the quick stagger is shorter than the scheduled one.
        const float rate = isHurried && scheduled > quick ? scheduled / quick : 1;
        co_await NextFrame();
        remaining -= Clock::DeltaTime() * rate;
    }
}

Routine StripReels::StopSingleReel(int column, Landing landing) {
    co_await WaitStopDelay(column, landing);
    // The result is written before the strip lands, so that it is what drops into view.
    SetReelSymbols(column);
    OnReelStopping(column);
    // The hurry is read after the delay: it changes a reel still waiting, while one already
    // dropping keeps its motion.
    co_await strips[column]->Land(landing != Landing::Normal || isHurried);
    PlayStopAnimationsForColumn(column);
}

void StripReels::OnReelStopping(int column) {
    audio->Play("reel-stop");
    // One extra sound, however many wilds the reel holds.
    if (std::ranges::count(currentDisplayMatrix[column], setup.wildSymbolId) > 0) audio->Play("reel-stop");
}

void StripReels::PlayStopAnimationsForColumn(int column) {
    if (!options.wildsPlayAsTheyLand) return;
    // Turns column and row back into the flat position of `BuildCells`: row 1, column 2 of 5 reels
    // is 7.
    for (int row = 0; row < setup.rowCount; ++row)
        if (currentDisplayMatrix[column][row] == setup.wildSymbolId)
            wins->AnimateSymbolSingleLoop(row * setup.reelCount + column);
}

Routine StripReels::ShowWins(std::vector<WinLine> lines, WinShow show) {
    return wins->ShowWinLineAnimation(std::move(lines), show);
}

} // namespace Kit
