/*
 * Runs a grid of six columns and five rows on pooled cells: it drops in a new grid, plays tumble
 * steps, reveals bombs and celebrates scatters. activeCells says which cell stands in which slot;
 * cells that leave their slot finish their animation and return to cellPool through RecycleCell.
 * The sequences are routines that start many cell animations in one frame, then wait for fixed
 * times or for counters raised by the cells' callbacks. RequestSlamStop may come while they wait:
 * it puts the shown cells at rest at once and sets a flag that shortens the waits still to come.
 */
#include "GridView.h"

#include "../AudioManager.h"

namespace Platform::Games::SL_TOKRA {
namespace {

const Vec2 PoolParkingPosition{0, 3000};
constexpr float WaitSlamStopEnd = 0.04f;
constexpr float WaitSlamExplode = 0.05f;
constexpr float WaitSlamMicro = 0.08f;
constexpr float WaitInitialDropEnd = 0.1f;
constexpr float WaitTumbleEnd = 0.22f;
constexpr float WaitBombStep = 0.2f;
constexpr float WaitBombEnd = 0.25f;
constexpr float WaitScatterHold = 1.2f;
constexpr float WaitScatterSettle = 0.25f;
// Enough for thirty old cells still falling out while thirty new ones drop in; beyond that
// GetOrCreateCell builds more.
constexpr int prewarmedCells = 60;

/// Listed per column from the bottom row up.
Grid DefaultStartingMatrix() {
    using enum SymbolType;
    return {{{Apple, GreenPentagon, GreenPentagon, Banana, Banana},
             {RedHeart, Lollipop, PurpleSquare, PurpleSquare, Watermelon},
             {Grapes, Watermelon, Watermelon, Apple, Apple},
             {BlueOval, GreenPentagon, GreenPentagon, Banana, Banana},
             {Grapes, Plum, Plum, BlueOval, BlueOval},
             {Watermelon, Watermelon, RedHeart, RedHeart, PurpleSquare}}};
}

void Stop(bool last) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    audio->PlayReelStop();
    if (last) audio->StopReelSpinLoop();
}

FrameStrip Strip(std::string_view name) { return Assets::FindSequence(name); }

} // namespace

GridView::GridView(Node& mask, Node& container, Node& slotFrame)
    : gridMask(mask), gridContainer(container), slotFrameTransform(slotFrame) {}

void GridView::Awake() {
    // The pictures come first, since the initial grid is set up from them, and the pool comes
    // before the clipping, which is switched cell by cell over allCells.
    InitializeSpriteLookup();
    PrewarmCellPool();
    SetGridClipping(false);
    InitializeInitialGrid();
}

void GridView::OnDestroy() {
    SetGridClipping(false);
    ClearGrid();
    cellPool.clear();
    allCells.clear();
}

void GridView::InitializeSpriteLookup() {
    for (int symbol = 0; symbol < SymbolCount; ++symbol) {
        // Pictures are found by the number of the enumerator, so reordering SymbolType would give
        // symbols each other's pictures.
        spriteLookup[std::size_t(symbol)] = SpriteOrName(fmt::format("symbol/{}", symbol));
        if (symbol != int(SymbolType::MultiplierBomb))
            animationLookup[std::size_t(symbol)] = Strip(fmt::format("win/{}", symbol));
    }
    // The scatter turns on its stick when it has a strip for that; otherwise it swings.
    if (FrameStrip turning = Strip("scatter-spin"); !turning.empty())
        animationLookup[std::size_t(SymbolType::Lollipop)] = std::move(turning);
    multiplierBombSprite = spriteLookup[std::size_t(SymbolType::MultiplierBomb)];
    bombEffectFrames = Strip("bomb-effect");
    colorfulBombBlastFrames = Strip("bomb-blast");
    glassEffectFrames = Strip("glass");
}

const Sprite* GridView::GetSymbolSprite(SymbolType symbol) const {
    const auto index = std::size_t(symbol);
    return index < spriteLookup.size() && spriteLookup[index] ? &spriteLookup[index] : nullptr;
}

const FrameStrip* GridView::GetSymbolAnimationFrames(SymbolType symbol) const {
    const auto index = std::size_t(symbol);
    return index < animationLookup.size() && !animationLookup[index].empty() ? &animationLookup[index] : nullptr;
}

Vec2 GridView::GetCellPosition(int column, int row) const {
    const Vec2 pitch = cellSize + cellSpacing;
    // The grid is centred on its container: column 0 lies 2.5 pitches to the left, column 5 as far
    // to the right, and row 0 is the lowest, two pitches down.
    return {pitch.x * (float(column) - 2.5f), pitch.y * (float(row) - 2)};
}

Vec2 GridView::GetSpawnPosition(int column, int spawnIndex) const {
    const Vec2 pitch = cellSize + cellSpacing;
    // Row r starts r + 1 pitches and 220 units above the top row, so all cells of a column fall
    // the same five pitches and 220 units and keep their spacing.
    return {pitch.x * (float(column) - 2.5f), 2 * pitch.y + 220 + pitch.y * float(spawnIndex + 1)};
}

CellView* GridView::CellAt(int column, int row) const {
    // A position outside the grid gives null just as an empty slot does, so callers need a single
    // test.
    if (column < 0 || column >= GameConfig::COLUMNS || row < 0 || row >= GameConfig::ROWS) return nullptr;
    return activeCells[std::size_t(column)][std::size_t(row)].Get();
}

template <class Each> void GridView::ForEachShown(Each each) const {
    for (int column = 0; column < GameConfig::COLUMNS; ++column)
        for (int row = 0; row < GameConfig::ROWS; ++row)
            if (CellView* cell = CellAt(column, row)) each(*cell, column, row);
}

void GridView::SetQuickSpinMode(bool isQuick) {
    // The sequences read these times as they go, so a switch during a spin changes the animations
    // still to start, not those already running.
    isQuickSpinMode = isQuick;
    initialDropDuration = isQuick ? 0.22f : 0.46f;
    columnStaggerDelay = isQuick ? 0.04f : 0.11f;
    winPulseDuration = isQuick ? 0.4f : 0.9f;
    explodeDuration = isQuick ? 0.15f : 0.35f;
    tumbleFallDuration = isQuick ? 0.16f : 0.24f;
}

// The pool

void GridView::PrewarmCellPool() {
    if (std::exchange(isPoolPrewarmed, true)) return;
    while (std::ssize(cellPool) < prewarmedCells) {
        CellView& cell = CellView::Build(*gridContainer, fmt::format("Cell{}", cellNumber++), cellSize);
        allCells.emplace_back(cell);
        cell.ResetCell();
        cell.GetNode().SetPosition(PoolParkingPosition);
        cellPool.emplace_back(cell);
    }
}

// A pooled cell comes out invisible and parked, so the caller must place it and run Setup. It
// already has the current clipping, because SetGridClipping reaches pooled cells too; a newly
// built one is given it here.
CellView& GridView::GetOrCreateCell() {
    if (!cellPool.empty()) {
        Ref<CellView> cell = cellPool.back();
        cellPool.pop_back();
        cell->GetNode().SetActive(true);
        return *cell;
    }
    CellView& cell = CellView::Build(*gridContainer, fmt::format("Cell{}", cellNumber++), cellSize);
    allCells.emplace_back(cell);
    cell.SetClipRect(isClippingActive);
    return cell;
}

void GridView::RecycleCell(CellView* cell) {
    if (!cell) return;
    std::erase(clearingCells, Ref(cell));
    cell->ResetCell();
    cell->GetNode().SetPosition(PoolParkingPosition);
    // A cell listed twice in the pool would be handed out for two slots, so it is added only when
    // absent. Emptying its slot in activeCells is left to the caller.
    if (std::ranges::find(cellPool, Ref(cell)) == cellPool.end()) cellPool.emplace_back(*cell);
}

void GridView::ClearGrid() {
    ForEachShown([this](CellView& cell, int, int) { RecycleCell(&cell); });
    activeCells = {};
}

void GridView::SetGridClipping(bool on) {
    isClippingActive = on;
    for (const Ref<CellView>& cell : allCells)
        if (cell) cell->SetClipRect(on);
}

void GridView::SetupCell(CellView& cell, SymbolType symbol, const std::vector<BombMultiplierInfo>& bombs, int column) {
    if (symbol == SymbolType::MultiplierBomb)
        cell.Setup(symbol, &multiplierBombSprite, TakeNextBombMultiplier(bombs, column));
    else cell.Setup(symbol, GetSymbolSprite(symbol), 0);
}

void GridView::ShowMatrix(const Grid& matrix) {
    for (int column = 0; column < GameConfig::COLUMNS; ++column)
        for (int row = 0; row < GameConfig::ROWS; ++row) {
            CellView& cell = GetOrCreateCell();
            // The slot is overwritten, so the grid must have been cleared before; otherwise the
            // old cells would stay on screen with no slot pointing to them.
            activeCells[std::size_t(column)][std::size_t(row)] = cell;
            cell.GetNode().SetPosition(GetCellPosition(column, row));
            cell.GetNode().SetScale(1);
            const SymbolType symbol = matrix[std::size_t(column)][std::size_t(row)];
            cell.Setup(symbol, GetSymbolSprite(symbol), 0);
        }
    BringScattersAndBombsToFront();
}

void GridView::InitializeInitialGrid(const std::optional<Grid>& matrix) {
    // Without a matrix, a grid already shown is kept; its first slot stands for all of them.
    if (!matrix && CellAt(0, 0)) return;
    ClearGrid();
    PrewarmCellPool();
    ShowMatrix(matrix.value_or(DefaultStartingMatrix()));
}

int GridView::TakeNextBombMultiplier(const std::vector<BombMultiplierInfo>& bombs, int column) {
    if (bombs.empty() || column < 0 || column >= GameConfig::COLUMNS) return 0;
    // Values go out in list order per column, whatever the row. If column 2 has a 5 and then a 10
    // in the list, the first bomb set up there gets 5, the second skips one entry and gets 10, and
    // a third gets 0, which shows no number. The count runs on through the tumble steps, so each
    // step's list must still hold the bombs already shown, in the same order.
    int& shown = bombsShownPerCol[std::size_t(column)];
    int skipped = 0;
    for (const BombMultiplierInfo& bomb : bombs) {
        if (bomb.Position.Column != column) continue;
        if (skipped++ < shown) continue;
        ++shown;
        return bomb.MultiplierValue;
    }
    return 0;
}

// Both kinds are drawn larger than the other symbols, 1.75 and 1.15 times, so neighbours later in
// the order would overlap them.
void GridView::BringScattersAndBombsToFront() {
    ForEachShown([](CellView& cell, int, int) {
        if (cell.CurrentSymbol() == SymbolType::Lollipop || cell.CurrentSymbol() == SymbolType::MultiplierBomb)
            cell.GetNode().SetAsLastSibling();
    });
}

void GridView::FinishAndPlaceAll() {
    ForEachShown([this](CellView& cell, int column, int row) {
        cell.CompleteAnimation();
        cell.GetNode().SetPosition(GetCellPosition(column, row));
    });
}

// A slam stop drops the cells' callbacks, so the counters behind `landed` may stay short of their
// goal; the flag is then the way out of the loop. The cells are finished here as well, because a
// request made before this drop began couldn't reach them.
Routine GridView::LandCells(std::function<bool()> landed) {
    while (!landed()) {
        if (isSlamStopRequested) {
            FinishAndPlaceAll();
            break;
        }
        co_await NextFrame();
    }
    BringScattersAndBombsToFront();
    SetGridClipping(false);
}

void GridView::RequestSlamStop() {
    if (std::exchange(isSlamStopRequested, true)) return;
    // RecycleCell would erase from clearingCells while this loop walks through it, so its steps
    // are done here and the list is emptied afterwards. ResetCell also drops the callback that
    // would have recycled the cell later.
    for (auto cell = clearingCells.rbegin(); cell != clearingCells.rend(); ++cell) {
        if (!*cell) continue;
        (*cell)->ResetCell();
        (*cell)->GetNode().SetPosition(PoolParkingPosition);
        if (std::ranges::find(cellPool, *cell) == cellPool.end()) cellPool.push_back(*cell);
    }
    clearingCells.clear();
    SetGridClipping(false);
    FinishAndPlaceAll();
}

void GridView::PlayColumnStop(bool last) {
    if (!isSlamStopRequested) Stop(last);
}

// The drop of a new grid

Routine GridView::PlayInitialDropSequence(Grid matrix, std::vector<BombMultiplierInfo> bombs) {
    SetGridClipping(true);
    std::array<std::vector<Ref<CellView>>, GameConfig::COLUMNS> oldCellsByCol;
    bool hadOldCells = false;
    ForEachShown([&](CellView& cell, int column, int) {
        oldCellsByCol[std::size_t(column)].emplace_back(cell);
        hadOldCells = true;
    });
    // The old cells give up their slots, so a slam stop finds them in clearingCells and places
    // just the new ones. No co_await stands between here and the filling of the slots, so no frame
    // passes with an empty grid.
    activeCells = {};

    const float clearDuration = isQuickSpinMode ? 0.18f : 0.28f;
    const float clearStagger = isQuickSpinMode ? 0.025f : 0.055f;
    const float rowStagger = isQuickSpinMode ? 0.02f : 0.065f;
    for (int column = 0; column < GameConfig::COLUMNS; ++column)
        for (const Ref<CellView>& old : oldCellsByCol[std::size_t(column)]) {
            if (isSlamStopRequested) {
                RecycleCell(old.Get());
                continue;
            }
            clearingCells.push_back(old);
            old->PlayClearDropAnimation(clearStagger * float(column), clearDuration,
                                        [this](CellView& cell) { RecycleCell(&cell); });
        }

    std::array<int, GameConfig::COLUMNS> scattersPerCol{};
    for (int column = 0; column < GameConfig::COLUMNS; ++column)
        for (const SymbolType symbol : matrix[std::size_t(column)])
            scattersPerCol[std::size_t(column)] += symbol == SymbolType::Lollipop;

    std::array<float, GameConfig::COLUMNS> columnDelays{}, columnDurations{};
    // The new grid sets off while the last old column is 40% through its fall: 5 × 0.055 + 0.4 ×
    // 0.28 = 0.387 s at normal speed. With nothing to clear it starts at 0.
    float time = hadOldCells && !isSlamStopRequested ? 5 * clearStagger + 0.4f * clearDuration : 0;
    int scatters = 0;
    bool anticipated = false;
    for (int column = 0; column < GameConfig::COLUMNS; ++column) {
        columnDelays[std::size_t(column)] = time;
        columnDurations[std::size_t(column)] = anticipated ? initialDropDuration * 1.35f : initialDropDuration;
        time += anticipated ? columnStaggerDelay + 0.55f : columnStaggerDelay;
        scatters += scattersPerCol[std::size_t(column)];
        // From the third scatter on, the remaining columns come later and fall more slowly; in the
        // last column there is nothing left to slow. With the third scatter in column 2, normal
        // speed and no old cells, columns 0 to 2 start at 0, 0.11 and 0.22 s. Then 0.33 + 0.45
        // puts column 3 at 0.78 s, and steps of 0.11 + 0.55 put columns 4 and 5 at 1.44 and 2.10
        // s, each with a duration of 0.46 × 1.35 = 0.62 s.
        if (scatters >= 3 && column < GameConfig::COLUMNS - 1 && !anticipated && !isQuickSpinMode) {
            anticipated = true;
            // Raised while the delays are still being worked out, before the new cells move, with
            // the first slowed column as its value.
            OnScatterAnticipationTriggered.Raise(column + 1);
            Tweens::Kill(*slotFrameTransform);
            slotFrameTransform->SetScale(1);
            Tweens::PunchScale(*slotFrameTransform, 0.02f, 0.45f, 4, 0.5f);
            time += 0.45f;
        }
    }

    bombsShownPerCol = {};
    completedDropsCount = 0;
    for (int column = 0; column < GameConfig::COLUMNS; ++column)
        for (int row = 0; row < GameConfig::ROWS; ++row) {
            CellView& cell = GetOrCreateCell();
            activeCells[std::size_t(column)][std::size_t(row)] = cell;
            cell.GetNode().SetPosition(GetSpawnPosition(column, row));
            const SymbolType symbol = matrix[std::size_t(column)][std::size_t(row)];
            SetupCell(cell, symbol, bombs, column);
            cell.GetNode().SetSiblingIndex(column * GameConfig::ROWS + row);
            std::function<void()> onImpact;
            // The lowest cell of a column lands first, so it sounds the stop for the whole column.
            if (row == 0) onImpact = [this, last = column == GameConfig::COLUMNS - 1] { PlayColumnStop(last); };
            cell.PlayDropInAnimation(
                GetCellPosition(column, row), columnDelays[std::size_t(column)] + rowStagger * float(row),
                columnDurations[std::size_t(column)], [this] { ++completedDropsCount; }, nullptr, std::move(onImpact));
        }
    SetGridClipping(true);

    co_await LandCells([this] { return completedDropsCount >= GameConfig::TOTAL_CELLS; });
    if (isSlamStopRequested) {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayReelStop();
        co_await Wait(WaitSlamStopEnd);
    } else {
        co_await Wait(WaitInitialDropEnd);
    }
}

// A tumble step

Routine GridView::PlayTumbleStepSequence(TumbleStep step, std::vector<BombMultiplierInfo> bombs) {
    AudioManager* audio = AudioManager::Instance();
    if (audio) audio->PlayWinLinePhase1Start();
    if (!step.Wins.empty()) {
        for (const SymbolWin& win : step.Wins) {
            const FrameStrip* frames = GetSymbolAnimationFrames(win.Symbol);
            // The amount appears once per win, on the middle entry of its list: index 4 of eight
            // positions. The others get 0, which shows no label.
            const std::size_t labelIndex = win.Positions.size() / 2;
            for (std::size_t index = 0; index < win.Positions.size(); ++index) {
                const GridPosition at = win.Positions[index];
                CellView* cell = CellAt(at.Column, at.Row);
                if (!cell) continue;
                cell->GetNode().SetAsLastSibling();
                cell->PlayWinAnimation(frames, winPulseDuration, index == labelIndex ? win.WinAmount : 0, {});
            }
        }
    } else {
        for (const GridPosition at : step.ExplodedPositions)
            if (CellView* cell = CellAt(at.Column, at.Row)) {
                cell->GetNode().SetAsLastSibling();
                cell->PlayWinAnimation(GetSymbolAnimationFrames(cell->CurrentSymbol()), winPulseDuration, 0, {});
            }
    }
    // The time is chosen as the wait begins; a slam stop during it shortens the waits that follow,
    // not this one.
    co_await Wait(isSlamStopRequested ? WaitSlamMicro : winPulseDuration);

    if (!step.ExplodedPositions.empty()) {
        if (audio) audio->PlaySymbolPop();
        for (const GridPosition at : step.ExplodedPositions) {
            CellView* cell = CellAt(at.Column, at.Row);
            if (!cell) continue;
            cell->PlayExplodeAnimation(&glassEffectFrames, [this](CellView& done) { RecycleCell(&done); });
            // The slot is free at once, but the cell joins the pool when its burst is over, after
            // 0.44 s. The wait below is shorter, so falls and spawns start while it still bursts.
            activeCells[std::size_t(at.Column)][std::size_t(at.Row)] = nullptr;
        }
        co_await Wait(isSlamStopRequested ? WaitSlamExplode : explodeDuration);
    }

    explodedCountPerCol = {};
    for (const GridPosition at : step.ExplodedPositions)
        if (at.Column >= 0 && at.Column < GameConfig::COLUMNS) ++explodedCountPerCol[std::size_t(at.Column)];
    scratchGrid = {};
    completedFallsCount = 0;
    const int expectedFalls = int(step.FallingSymbols.size());
    const float fall = isQuickSpinMode ? 0.16f : tumbleFallDuration;
    for (const SymbolFallInfo& moved : step.FallingSymbols) {
        CellView* cell = CellAt(moved.Column, moved.FromRow);
        // An entry that can't be played counts as fallen, or LandCells would wait for it. CellAt
        // has already tested the column and the source row, which leaves the target row.
        if (!cell || moved.ToRow < 0 || moved.ToRow >= GameConfig::ROWS) {
            ++completedFallsCount;
            continue;
        }
        // The new layout grows in scratchGrid while sources are read from activeCells, so the
        // order of the falls doesn't matter. The source slot is emptied so that the copy below
        // doesn't keep the cell in its old row as well.
        scratchGrid[std::size_t(moved.Column)][std::size_t(moved.ToRow)] = *cell;
        activeCells[std::size_t(moved.Column)][std::size_t(moved.FromRow)] = nullptr;
        cell->PlayFallAnimation(GetCellPosition(moved.Column, moved.ToRow), fall, [this] { ++completedFallsCount; });
    }
    ForEachShown([this](CellView& cell, int column, int row) {
        Ref<CellView>& slot = scratchGrid[std::size_t(column)][std::size_t(row)];
        if (!slot) slot = cell;
    });

    completedSpawnsCount = 0;
    const int expectedSpawns = int(step.NewSpawns.size());
    for (const NewSpawnInfo& spawn : step.NewSpawns) {
        if (spawn.Column < 0 || spawn.Column >= GameConfig::COLUMNS || spawn.TargetRow < 0 ||
            spawn.TargetRow >= GameConfig::ROWS) {
            ++completedSpawnsCount;
            continue;
        }
        CellView& cell = GetOrCreateCell();
        scratchGrid[std::size_t(spawn.Column)][std::size_t(spawn.TargetRow)] = cell;
        // New cells start as many rows up as their column lost: with two exploded, targets 3 and 4
        // start at rows 5 and 6, just above the top row 4, and each falls two rows.
        cell.GetNode().SetPosition(
            GetCellPosition(spawn.Column, spawn.TargetRow + explodedCountPerCol[std::size_t(spawn.Column)]));
        SetupCell(cell, spawn.Symbol, bombs, spawn.Column);
        cell.PlayFallAnimation(GetCellPosition(spawn.Column, spawn.TargetRow), fall,
                               [this] { ++completedSpawnsCount; });
    }
    if (expectedSpawns > 0) SetGridClipping(true);
    // Must come before LandCells: a slam stop places the cells by activeCells, and with the old
    // layout in force it would send them back to where they came from.
    std::swap(activeCells, scratchGrid);
    ForEachShown(
        [](CellView& cell, int column, int row) { cell.GetNode().SetSiblingIndex(column * GameConfig::ROWS + row); });

    co_await LandCells([this, expectedFalls, expectedSpawns] {
        return completedFallsCount >= expectedFalls && completedSpawnsCount >= expectedSpawns;
    });
    if (audio) audio->PlayReelStop();
    co_await Wait(isSlamStopRequested ? WaitSlamStopEnd : WaitTumbleEnd);
}

// The bombs

Routine GridView::PlayMultiplierBombRevealSequence(std::vector<BombMultiplierInfo> bombs,
                                                   std::function<void(int, Vec2, int)> onBombDetonated) {
    if (bombs.empty()) co_return;
    int runningTotal = 0;
    for (const BombMultiplierInfo& bomb : bombs) {
        // Added before the cell is looked up, so a bomb without a cell still counts in the totals
        // that follow: values 5 and 10 report 5, then 15.
        runningTotal += bomb.MultiplierValue;
        CellView* cell = CellAt(bomb.Position.Column, bomb.Position.Row);
        if (!cell) continue;
        cell->GetNode().SetAsLastSibling();
        cell->Setup(SymbolType::MultiplierBomb, &multiplierBombSprite, bomb.MultiplierValue);
        const Vec2 where = cell->GetNode().WorldPosition();
        // The flag is shared because the callback is kept in the cell and may outlive this turn of
        // the loop. The wait also ends when the cell itself is gone.
        auto done = std::make_shared<bool>(false);
        cell->PlayMultiplierBombRevealAnimation(
            bomb.MultiplierValue, [done] { *done = true; }, &bombEffectFrames, &colorfulBombBlastFrames,
            [onBombDetonated, value = bomb.MultiplierValue, where, runningTotal] {
                if (onBombDetonated) onBombDetonated(value, where, runningTotal);
            });
        co_await WaitUntil([done, cell = Ref(cell)] { return *done || !cell; });
        co_await Wait(WaitBombStep);
    }
    co_await Wait(WaitBombEnd);
}

Routine GridView::PlayScatterCelebrationSequence() {
    std::vector<Ref<CellView>> scatters;
    ForEachShown([&](CellView& cell, int, int) {
        if (cell.CurrentSymbol() == SymbolType::Lollipop) scatters.emplace_back(cell);
    });
    if (scatters.size() <= 2) co_return;
    const FrameStrip* frames = GetSymbolAnimationFrames(SymbolType::Lollipop);
    for (const Ref<CellView>& cell : scatters) {
        cell->GetNode().SetAsLastSibling();
        cell->PlayScatterTriggerAnimation(frames, 1.4f);
        // Has to follow PlayScatterTriggerAnimation, whose KillActiveTweens would stop a tween on
        // the cell's node. It enlarges the cell on top of the symbol's own 1.75.
        Tweens::Scale(cell->GetNode(), 1.75f, 0.25f).SetEase(Ease::OutBack);
    }
    co_await Wait(WaitScatterHold);
    // Time has passed since the cells were collected, so each is tested again before it shrinks
    // back.
    for (const Ref<CellView>& cell : scatters)
        if (cell) Tweens::Scale(cell->GetNode(), 1.0f, 0.2f).SetEase(Ease::InOutQuad);
    co_await Wait(WaitScatterSettle);
}

} // namespace Platform::Games::SL_TOKRA
