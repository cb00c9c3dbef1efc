/*
 * Draws the reels in one of three grid layouts and moves them from one result to the next. Build
 * makes the nodes for the layout and fills them with random pictures; a matrix is then applied at
 * once, by a full spin, or by a respin in which single cells turn. In a spin, Update advances each
 * moving reel's displacement until Land starts StopReels, which runs one StopSingleReel per
 * column, and a landing tween takes the reel over from Update. currentDisplayMatrix, indexed by
 * column and then row, holds the ids on show, and isSpinning bars a second start until the landing
 * is over.
 */
#include "SlotView.h"

#include "SlotFeatureController.h"

namespace Platform::Games::SL_YUXI {
namespace {

// `reels` counts the columns of the whole grid and `boardReels` those of one board, so their
// quotient is the number of boards: 2 for Ultimate, 1 otherwise.
struct Grid {
    int reels;
    Vec2 cell;
    /// Of one board, and the frame's picture.
    int boardReels;
    std::string_view frame;
    /// The place and scale of the whole in a portrait window, where two boards stand one above the other.
    float portraitScale;
    float portraitY = 0;
};

Grid GridOf(GridLayout layout) {
    switch (layout) {
    case GridLayout::Mega: return {boardReels, {180, 172}, boardReels, "frame-7x3", 0.8f};
    case GridLayout::Ultimate: return {2 * boardReels, {118, 128}, boardReels, "frame-board", 0.78f, -60};
    default: return {5, {236, 210}, 5, "frame-5x3", 0.78f};
    }
}

// Added on each side of a board: the base frame is 5 * 236 + 2 * 36 = 1252 wide.
constexpr float frameMargin = 36;
// Measured between the reel windows, not the frames: with a margin of 36 on each, 96 leaves 24
// between the frames, the same 24 that Place adds when the boards are stacked.
constexpr float boardGap = 96;
/// How long the round waits after it has asked for a quick stop, before the result is presented.
constexpr float leastQuickStop = 0.5f;

} // namespace

// An entry's position is the index of its picture in `pictures`, so the order here must follow
// that of the "symbol" sprites. A name that normalizes to "helmet" is found in the third entry and
// gets pictures[2].
const std::vector<std::vector<std::string>> SlotView::symbolNames = {
    {"miner"},
    {"donkey"},
    {"goldhelmet", "helmet"},
    {"boots", "boot"},
    {"lantern"},
    {"ace", "a"},
    {"king", "k"},
    {"queen", "q"},
    {"jack", "j"},
    {"wild"},
    {"freegame", "freegamescatter"},
    {"zazuvudor", "zazuvudorscatter"},
    {"megazazuvudor", "megazazuvudorscatter"},
    {"ultimatezazuvudor", "ultimatezazuvudorscatter"},
};

SlotView::SlotView(Node& area, GameAudio& audio, OCController& layout, ReelMotion motion)
    : motion(motion), audio(audio), layoutController(layout), area(area), pictures(Assets::GetSprites("symbol")) {
    authoredBaseRigs = baseCellRigs;
    animSpritesZazuVudorScatter = Frames::Named("win-zazu");
    animSpritesMegaZazuVudorScatter = Frames::Named("win-zazu-mega");
    animSpritesUltimateZazuVudorScatter = Frames::Named("win-zazu-ultimate");
    redSingleSlotBarrelBlastFrames = Frames::Named("barrel-blast-red");
    yellowSingleSlotBarrelBlastFrames = Frames::Named("barrel-blast-yellow");
    doubleYellowSingleSlotBarrelBlastFrames = Frames::Named("barrel-blast-double-yellow");
    twoSlotBarrelBlastFrames = Frames::Named("barrel-blast-2");
    threeSlotBarrelBlastFrames = Frames::Named("barrel-blast-3");
    twoSlotBarrelIdleFrames = Frames::Named("barrel-idle-2");
    threeSlotBarrelIdleFrames = Frames::Named("barrel-idle-3");
    // A change of window shape only moves and scales what is there; nothing is rebuilt, so a
    // running spin goes on.
    layout.onChanged.Add(this, [this](LayoutKind) { Place(); });
    setup.reelCount = 5;
    setup.rowCount = boardRows;
    Build();
}

// Grids

void SlotView::Configure(const ReelSetup& newSetup) {
    // Only the two symbol ids are taken over. The reel count follows the layout and is set in
    // Build.
    setup.wildSymbolId = newSetup.wildSymbolId;
    setup.scatterSymbolId = newSetup.scatterSymbolId;
}

void SlotView::SetConfig(const GameConfig& newConfig) {
    config = newConfig;
    hasConfig = true;
    // Silent here; SetInitialMatrix and StartSpin repeat the mapping through EnsureConfiguration,
    // and those runs log what they find.
    BuildServerSymbolMapping(false);
}

void SlotView::EnsureConfiguration() {
    if (hasConfig) BuildServerSymbolMapping(true);
}

// Every run starts from nothing; `tells` logs what it found.
void SlotView::BuildServerSymbolMapping(bool tells) {
    spritesByServerId.clear();
    mappedServerSymbolIds.clear();
    // Emptied with the tables, so an id without a picture is reported once per mapping run instead
    // of once for each cell that draws it.
    reportedUnknownSymbolIds.clear();
    winAnimationFramesByServerId.clear();
    winSkeletalAnimationsByServerId.clear();
    winSkeletalAliasesByServerId.clear();
    if (config.symbols.empty()) {
        if (tells) Log::Warning("[SlotView] Init did not provide symbol definitions.");
        return;
    }
    bool failed = false;
    for (const Slot::SymbolInfo& symbol : config.symbols) {
        const std::string name = NormalizeSymbolName(symbol.name);
        MapWinAnimation(symbol.id, name);
        const auto named = std::ranges::find_if(
            symbolNames, [&](const auto& names) { return std::ranges::find(names, name) != names.end(); });
        // With no match this equals symbolNames.size(); the test below then rejects the symbol
        // before the index is used. The second half of that test covers a bundle with fewer
        // pictures than names.
        const std::size_t index = std::size_t(named - symbolNames.begin());
        if (named == symbolNames.end() || index >= pictures.size()) {
            if (tells) Log::Error("[SlotView] Assign a sprite for init symbol {0} ('{1}').", symbol.id, symbol.name);
            failed = true;
            continue;
        }
        if (spritesByServerId.contains(symbol.id)) {
            if (tells) Log::Error("[SlotView] Init contains a null or duplicate symbol entry.");
            failed = true;
            continue;
        }
        spritesByServerId[symbol.id] = pictures[index];
        // Filled together with spritesByServerId and in the order of the init, so the first entry
        // is a stable fallback picture for GetSymbolSprite.
        mappedServerSymbolIds.push_back(symbol.id);
    }
    if (tells && !failed) Log::Info("[SlotView] Mapped all {0} init symbols.", mappedServerSymbolIds.size());
}

Sprite SlotView::GetSymbolSprite(int symbolId) const {
    if (const auto found = spritesByServerId.find(symbolId); found != spritesByServerId.end()) return found->second;
    // Before the init any picture will do; after it, an id that the table lacks shows the first mapped one.
    if (spritesByServerId.empty())
        return symbolId >= 0 && symbolId < int(pictures.size()) ? pictures[symbolId] : pictures.at(0);
    if (reportedUnknownSymbolIds.insert(symbolId).second)
        Log::Error("[SlotView] Symbol id {0} is missing a sprite mapping.", symbolId);
    // The list cannot be empty here: the table is not, and both are filled in the same step.
    return spritesByServerId.at(mappedServerSymbolIds.front());
}

void SlotView::SetLayout(GridLayout wanted) {
    // Asking for the current layout keeps the nodes and the symbols on show. A real change
    // discards both, and the reels show random pictures until a matrix is applied.
    if (wanted == layout) return;
    layout = wanted;
    Build();
}

void SlotView::Build() {
    // Routines and tweens end before the nodes are destroyed, because both write to the reels'
    // strips and images.
    StopAllRoutines();
    for (Reel& reel : reels) reel.stopTween.Kill();
    for (Cell& cell : cells) cell.motion.Kill();
    StopWinAnimations();
    isSpinning = false;
    area->DestroyChildren();
    reels.clear();
    cells.clear();
    anticipationFrames.clear();

    const Grid grid = GridOf(layout);
    // Set before anything is placed: BuildBoard, Place and CellCenter all work from the size of
    // the current layout.
    cellSize = grid.cell;
    setup.reelCount = grid.reels;
    window = Group(*area, "ReelWindow", {});
    Node& frames = Group(*window, "Frames", {});
    winLayer = Group(*window, "WinBoxes", {});
    Node& reelsLayer = Group(*window, "Reels", {});
    animationLayer = Group(*window, "SymbolAnimations", {});
    overlay = Group(*window, "FeatureLayer", {});
    const int boards = grid.reels / grid.boardReels;
    for (int board = 0; board < boards; ++board) {
        Node& holder = frames.AddChild(fmt::format("Board{}", board));
        Picture(holder, "Frame",
                {.size = Vec2(float(grid.boardReels) * cellSize.x, float(boardRows) * cellSize.y) + 2 * frameMargin,
                 .sprite = grid.frame});
        Node& masked = reelsLayer.AddChild(fmt::format("Window{}", board),
                                           {.size = Vec2(float(grid.boardReels) * cellSize.x, 3 * cellSize.y)});
        // The window is three rows high and clips the strip, whose images reach far above it.
        masked.Add<RectMask>();
        BuildBoard(masked, board * grid.boardReels, grid.boardReels, cellSize, grid.frame);
    }
    currentDisplayMatrix.assign(grid.reels, std::vector<int>(boardRows, 0));
    for (int column = 0; column < grid.reels; ++column)
        for (int row = 0; row < boardRows; ++row) currentDisplayMatrix[column][row] = RandomSymbol();
    for (int column = 0; column < grid.reels; ++column) {
        ApplyColumn(column, currentDisplayMatrix[column]);
        ApplyLoopCopies(column, currentDisplayMatrix[column]);
    }
    // Comes last because it looks up, by name, the frames, windows and win boxes made above.
    Place();
}

void SlotView::BuildBoard(Node& parent, int firstColumn, int columns, Vec2 cell, std::string_view) {
    const Vec2 symbolSize(std::min(cell.x, cell.y) * 0.94f);
    // A strip holds the travelling images first and the result cells last. Its first boardRows
    // images are the loop copies: each lies exactly motion.travelSymbols pitches above the result
    // cell of the same row, so a strip moved down by that distance looks the same as one at rest.
    const int images = motion.travelSymbols + boardRows;
    for (int index = 0; index < columns; ++index) {
        const int column = firstColumn + index;
        const float x = (float(index) - float(columns - 1) / 2) * cell.x;
        Node& reelNode = parent.AddChild(fmt::format("Reel{}", column), {.at = {x, 0}});
        Reel reel{.strip = reelNode.AddChild("Strip")};
        for (int image = 0; image < images; ++image) {
            // The result cells come out around the window's centre: image travelSymbols + 0 lies
            // one cell above it, + 1 on it and + 2 one cell below.
            const float y = float(1 + motion.travelSymbols - image) * cell.y;
            reel.images.emplace_back(
                Picture(*reel.strip, fmt::format("Symbol{}", image), {.at = {0, y}, .size = symbolSize}));
        }
        for (int row = 0; row < boardRows; ++row) {
            Image& image = *reel.images[motion.travelSymbols + row];
            // Names number the cells row by row over the whole grid: row 1, column 2 of the base
            // grid is 1 * 5 + 2 = "Cell7".
            image.GetNode().SetName(fmt::format("Cell{}", row * GridOf(layout).reels + column));
            Node& window = reelNode.AddChild(fmt::format("Turn{}", row * GridOf(layout).reels + column),
                                             {.at = {0, (1 - float(row)) * cell.y}, .size = cell});
            // Each cell has a small window of its own, in which a respin turns the cell without
            // moving the strip. It stays hidden until StartZazuVudorRespin.
            window.Add<RectMask>();
            window.SetActive(false);
            // Stored column by column, unlike the row-by-row numbers in the node names; the two
            // are not interchangeable as indices.
            cells.push_back({column, row, image, Picture(window, "Picture", {.size = symbolSize})});
            const auto tapped = [this, column, row, node = Ref(image.GetNode())] {
                // Taps count only on the base grid at rest. The id is read at the time of the tap,
                // so it is that of the symbol then on show, not the one the cell was built with.
                if (layout != GridLayout::Base || isSpinning) return;
                onSymbolTapped.Raise({column, row, currentDisplayMatrix.at(column).at(row), node});
            };
            image.GetNode().Add<PointerEvents>().onClick.Add(this, tapped);
            // Place finds the box again by this name, so both must use the same numbering.
            Node& box = winLayer->AddChild(fmt::format("WinBox{}", row * GridOf(layout).reels + column));
            box.SetActive(false);
            Picture(box, "Box", {.size = cell - 6.0f, .sprite = "win-box"});
            Node& animated = animationLayer->AddChild(fmt::format("Animation{}", row * GridOf(layout).reels + column));
            Image& rig = Picture(animated, "Rig", {.size = symbolSize, .sprite = image.GetSprite()});
            // An animation that stands in the symbol's place, a scatter's idle train among them, opens its card too.
            rig.GetNode().Add<PointerEvents>().onClick.Add(this, tapped);
            cells.back().animationCell = animated;
            cells.back().rig = animated.Add<SkeletalGraphic>(rig);
            animated.SetActive(false);
        }
        Image& glow = Picture(parent, fmt::format("Anticipation{}", column),
                              {.at = {x, 0}, .size = {cell.x + 24, 3 * cell.y + 24}, .sprite = "anticipation"});
        glow.GetNode().SetActive(false);
        glow.GetNode().Add<SkeletalGraphic>(glow).SetAsset("Anticipation");
        anticipationFrames.emplace_back(glow.GetNode());
        // Boards are built from left to right, so a reel's index in `reels` is its column in the
        // whole grid; anticipationFrames follows the same order.
        reels.push_back(std::move(reel));
    }
}

void SlotView::Place() {
    const Grid grid = GridOf(layout);
    const bool isPortrait = layoutController->IsPortrait();
    const int boards = grid.reels / grid.boardReels;
    const Vec2 boardSize(float(grid.boardReels) * cellSize.x, 3 * cellSize.y);
    // Two boards stand side by side, or one above the other where the window is narrow.
    const auto boardAt = [&](int board) -> Vec2 {
        if (boards == 1) return {};
        // Board 0 goes to the left, or on top in portrait. For Ultimate in portrait the distance
        // is 3 * 128 + 72 + 24 = 480, which puts the boards at y = 240 and y = -240.
        const float side = board == 0 ? -0.5f : 0.5f;
        return isPortrait ? Vec2(0, -side * (boardSize.y + 2 * frameMargin + 24))
                          : Vec2(side * (boardSize.x + boardGap), 0);
    };
    for (int board = 0; board < boards; ++board) {
        (*window)[fmt::format("Frames/Board{}", board)].SetPosition(boardAt(board));
        (*window)[fmt::format("Reels/Window{}", board)].SetPosition(boardAt(board));
    }
    // Win boxes and animation cells hang in layers of their own, not under the board windows, so
    // they have to follow separately. The windows must have been moved first, since CellCenter
    // reads their positions.
    for (Cell& cell : cells) {
        const Vec2 at = CellCenter(cell.column, cell.row);
        (*winLayer)[fmt::format("WinBox{}", cell.row * grid.reels + cell.column)].SetPosition(at);
        cell.animationCell->SetPosition(at);
    }
    window->SetScale(WindowScale());
    window->SetPosition({0, isPortrait ? grid.portraitY : 0});
}

float SlotView::WindowScale() const { return layoutController->IsPortrait() ? GridOf(layout).portraitScale : 1; }

// The centre in the coordinates of `window`, before its portrait scale. On the base grid, column
// 0, row 0 gives ((0 - 2) * 236, 210) = (-472, 210). A column outside the grid is measured from
// the nearest board.
Vec2 SlotView::CellCenter(int column, int row) const {
    const Grid grid = GridOf(layout);
    const int board = std::clamp(column / grid.boardReels, 0, grid.reels / grid.boardReels - 1);
    const int inBoard = column - board * grid.boardReels;
    const Node& holder = (*window)[fmt::format("Reels/Window{}", board)];
    return holder.Position() +
           Vec2((float(inBoard) - float(grid.boardReels - 1) / 2) * cellSize.x, (1 - float(row)) * cellSize.y);
}

Vec2 SlotView::CellSize() const { return cellSize; }

Image* SlotView::CellImage(int column, int row) const {
    // Outside the grid there is no image, and the caller gets null instead of a neighbouring or
    // travelling picture.
    if (column < 0 || column >= ReelCount() || row < 0 || row >= boardRows) return nullptr;
    return reels[column].images[motion.travelSymbols + row].Get();
}

bool SlotView::Fits(const Matrix& matrix) const { return !reels.empty() && HasColumns(matrix, ReelCount()); }

bool SlotView::ApplyMatrix(const Matrix& matrix) {
    // A matrix that does not fit changes nothing on the screen.
    if (!Fits(matrix)) return false;
    // Columns beyond the grid are dropped, and the resize below cuts or pads each kept column to
    // boardRows, with 0 as the padding id.
    currentDisplayMatrix.assign(matrix.begin(), matrix.begin() + ReelCount());
    for (auto& column : currentDisplayMatrix) column.resize(boardRows);
    for (int column = 0; column < ReelCount(); ++column) {
        ApplyColumn(column, currentDisplayMatrix[column]);
        ApplyLoopCopies(column, currentDisplayMatrix[column]);
        reels[column].displacement = 0;
        PlaceStrip(reels[column]);
    }
    return true;
}

void SlotView::SetInitialMatrix(const Matrix& matrix) {
    // The table has to be there before the matrix is drawn, as the sprites are looked up while it
    // is applied.
    EnsureConfiguration();
    if (!ApplyMatrix(matrix)) Log::Warning("[SlotView] Ignored an invalid initial matrix.");
}

// Changes the picture and its scale only. Callers write currentDisplayMatrix first and draw from
// it, which keeps the ids given out on a tap in step with the screen.
void SlotView::SetCell(int column, int row, int id) {
    Image& image = *reels[column].images[motion.travelSymbols + row];
    image.SetSprite(GetSymbolSprite(id));
    // Without an init the scatter id in `config` means nothing, so no symbol is enlarged for
    // matching it.
    image.GetNode().SetScale(id == config.scatterSymbolId && hasConfig ? motion.trainSymbolScale : 1);
}

void SlotView::ApplyColumn(int column, const std::vector<int>& ids) {
    for (int row = 0; row < boardRows && row < int(ids.size()); ++row) SetCell(column, row, ids[row]);
}

// Draws the ids on the images that come into view at the end of a loop, with the same scale as
// SetCell, so that the strip looks alike at both ends.
void SlotView::ApplyLoopCopies(int column, const std::vector<int>& ids) {
    for (int row = 0; row < boardRows && row < int(ids.size()); ++row) {
        Image& copy = *reels[column].images[row];
        copy.SetSprite(GetSymbolSprite(ids[row]));
        copy.GetNode().SetScale(hasConfig && ids[row] == config.scatterSymbolId ? motion.trainSymbolScale : 1);
    }
}

int SlotView::RandomSymbol() const {
    // Gold and scatter pictures are for results only; what passes by is drawn from the paying symbols.
    const int paying = std::min(10, int(pictures.size()));
    // Before the init the numbers are picture indices, which GetSymbolSprite accepts as they are.
    // The first ten entries of symbolNames run from "miner" to "wild" and leave out the scatters.
    if (!hasConfig) return Random::Range(0, paying);
    std::vector<int> ids;
    for (const Slot::SymbolInfo& symbol : config.symbols)
        if (!symbol.isScatter && !IsLockedSymbol(symbol.id)) ids.push_back(symbol.id);
    return ids.empty() ? 0 : ids[Random::Range(0, int(ids.size()))];
}

void SlotView::RandomizeCopies(int column) {
    Reel& reel = reels[column];
    // Touches only the travelling images. Right after a wrap the window shows the result cells, so
    // the pictures change out of sight.
    for (int image = 0; image < motion.travelSymbols; ++image) {
        reel.images[image]->SetSprite(GetSymbolSprite(RandomSymbol()));
        reel.images[image]->GetNode().SetScale(1);
    }
}

void SlotView::PlaceStrip(Reel& reel) const {
    const float travel = Travel();
    // The strip moves down as the displacement grows. Past a full loop it wraps, so travel + 30 is
    // drawn at -30, with the result cells a little below their rest. At exactly `travel` it does
    // not wrap and the loop copies are in view, which is why a landing has to draw both sets
    // alike.
    reel.strip->SetY(-(reel.displacement > travel ? reel.displacement - travel : reel.displacement));
}

bool SlotView::IsTrigger(int id) const {
    // A list sent by the init replaces the rule by locked symbols; it does not add to it.
    if (!config.zazuVudorTriggerSymbolIds.empty())
        return std::ranges::find(config.zazuVudorTriggerSymbolIds, id) != config.zazuVudorTriggerSymbolIds.end();
    return IsLockedSymbol(id);
}

// Spinning

float SlotView::StripSpeed() const {
    // Read anew in each frame, so a change of the speed setting acts on reels that are already
    // turning. Turbo and Quick share the fast speed.
    return speedNow() == Landing::Normal ? motion.normalReelSpeed : motion.fastReelSpeed;
}

// The common start of a spin and a respin. When it returns false nothing has been touched, and the
// caller must leave things as they are.
bool SlotView::BeginTurning() {
    if (isSpinning || reels.empty()) return false;
    audio->StopSource("win");
    StopWinAnimations();
    if (features) features->BeginSpinPresentation();
    isSpinning = true;
    quickStopRequested = false;
    audio->Play("spin-loop");
    return true;
}

void SlotView::StartSpin() {
    if (!BeginTurning()) return;
    EnsureConfiguration();
    stoppedReels = 0;
    RestartRoutine(starting, StartReelsSequentially());
}

Routine SlotView::StartReelsSequentially() {
    const bool staggers = speedNow() == Landing::Normal && motion.reelStartStagger > 0;
    // isSpinning is tested again after each wait, so that a spin ended in the meantime does not
    // set further reels in motion.
    for (int column = 0; column < ReelCount() && isSpinning; ++column) {
        Reel& reel = reels[column];
        reel.stopTween.Kill();
        reel.displacement = 0;
        reel.completedCycles = 0;
        reel.isAnticipating = false;
        // The first loop ends on the pictures it began with, so its wrap shows no jump.
        ApplyLoopCopies(column, currentDisplayMatrix[column]);
        reel.isMoving = true;
        if (staggers && column < ReelCount() - 1) co_await WaitRealtime(motion.reelStartStagger);
    }
}

void SlotView::CarryCopiesDown(Reel& reel) const {
    for (int row = 0; row < boardRows; ++row)
        reel.images[motion.travelSymbols + row]->SetSprite(reel.images[row]->GetSprite());
}

void SlotView::Update() {
    const float travel = Travel();
    const float dt = float(Clock::RealDeltaTime());
    for (int column = 0; column < ReelCount(); ++column) {
        Reel& reel = reels[column];
        // A reel that is landing has isMoving off: its tween sets the displacement, and a step
        // from here would work against it.
        if (!reel.isMoving) continue;
        const float factor = reel.isAnticipating ? std::max(motion.scatterAnticipationSpeedMultiplier, 1.0f) : 1;
        const float before = reel.displacement;
        reel.displacement += StripSpeed() * factor * dt;
        // The results are out of sight past three rows: they take what the copies show, so that the wrap is seamless.
        if (before < 3 * Pitch() && reel.displacement >= 3 * Pitch()) CarryCopiesDown(reel);
        if (reel.displacement >= travel) {
            // The distance beyond the loop is kept: with a travel of 2000, 2050 goes on at 50, and
            // the speed stays even whatever the frame rate.
            reel.displacement = std::fmod(reel.displacement, travel);
            ++reel.completedCycles;
            RandomizeCopies(column);
        }
        PlaceStrip(reel);
    }
}

Routine SlotView::Land(Matrix matrix, Landing landing) {
    // Without a running spin the result is simply put on the reels, with no landing.
    if (!isSpinning) {
        if (!ApplyMatrix(matrix)) throw std::invalid_argument("the matrix does not fit the reels");
        co_return;
    }
    if (!Fits(matrix)) {
        Log::Error("[SlotView] Server result matrix does not match the visible reels.");
        for (Reel& reel : reels) reel.isMoving = false;
        isSpinning = false;
        audio->Stop("spin-loop");
        throw std::invalid_argument("the matrix does not fit the reels");
    }
    // Also reaches reels that are waiting or anticipating, since both check this flag as they go.
    quickStopRequested = landing == Landing::Quick;
    // The staggered start may still be under way. It is stopped and the remaining reels set off at
    // once, because StopReels can wait for every reel to complete its loops.
    starting.Stop();
    for (Reel& reel : reels) reel.isMoving = true;
    RestartRoutine(stopping, StopReels(std::move(matrix), landing));
    // The round goes on half a second after it asked for a quick stop, or once the reels have landed, if later.
    if (landing == Landing::Quick) co_await Wait(leastQuickStop);
    co_await stopping;
}

Routine SlotView::StopReels(Matrix matrix, Landing requested) {
    const bool quick = requested == Landing::Quick || speedNow() == Landing::Quick;
    // Only a normal stop waits for the minimum number of loops; turbo and quick stops go on at
    // once.
    if (!quick && requested == Landing::Normal)
        co_await WaitUntil([this] {
            return std::ranges::all_of(
                reels, [this](const Reel& reel) { return reel.completedCycles >= motion.minSpinCyclesBeforeStop; });
        });
    currentDisplayMatrix.assign(matrix.begin(), matrix.begin() + ReelCount());
    for (auto& column : currentDisplayMatrix) column.resize(boardRows);
    const Landing mode = quick ? Landing::Quick : requested;
    const float scale = SpeedScaledStops::TimingScale(mode);
    // One less than the trigger, so reels are held back when a single further symbol would be
    // enough: a minimum of 3 gives 2. The floor of 1 prevents anticipation before any such symbol
    // has come.
    const int freeGameThreshold = std::max(config.freeGameMinTrigger - 1, 1);
    const int respinThreshold = std::max(config.zazuVudorMinTrigger - 1, 1);

    float delay = 0;
    int scatters = 0, triggers = 0;
    stoppedReels = 0;
    for (int column = 0; column < ReelCount(); ++column) {
        // The counts cover only the columns to the left, since a column's own symbols are added
        // after it has been scheduled. With a threshold of 2 and scatters on reels 0 and 1, reel 2
        // is the first to be held back.
        const bool anticipates = !quick && (triggers >= respinThreshold || scatters >= freeGameThreshold);
        const float anticipation =
            anticipates ? motion.scatterAnticipationDuration * (mode == Landing::Turbo ? scale : 1) : 0;
        if (column > 0) delay += motion.stops.Interval(mode);
        // The stops run side by side, each with its full delay from now. At an interval of 0.2 and
        // an anticipation of 1.5 on reels 2 and 3, their delays are 0.4 and 0.4 + 1.5 + 0.2 = 2.1,
        // so reel 3 starts to wait only after reel 2's wait is over.
        StartRoutine(StopSingleReel(column, delay, anticipation, mode));
        for (const int id : currentDisplayMatrix[column]) {
            scatters += id == config.scatterSymbolId;
            triggers += IsTrigger(id);
        }
        delay += anticipation;
    }
    co_await WaitUntil([this] { return stoppedReels >= ReelCount(); });
    for (Reel& reel : reels) {
        reel.displacement = 0;
        PlaceStrip(reel);
    }
    // Cleared before the features are revealed, so whatever they call finds the reels at rest.
    isSpinning = false;
    quickStopRequested = false;
    audio->Stop("spin-loop");
    audio->Stop("tension");
    if (features) features->RevealAllFeatures();
    ReleaseTrainLandingAnimationsAfterReelsStop();
}

Routine SlotView::StopSingleReel(int column, float delay, float anticipation, Landing landing) {
    // The speed is asked for during the wait, so a quick stop or a changed setting acts on a delay
    // that is already running.
    if (delay > 0)
        co_await WaitSpeedScaledDelay(delay, landing, motion.stops,
                                      [this] { return quickStopRequested ? Landing::Quick : speedNow(); });
    if (anticipation > 0 && column > 0) co_await Anticipate(column, anticipation, landing);
    // The flag is tested again because a quick stop may have been requested during the waits
    // above.
    if (landing == Landing::Quick || quickStopRequested) co_await QuickLanding(column);
    else if (landing == Landing::Turbo) co_await TurboLanding(column);
    else co_await NormalLanding(column, landing);
    audio->Play("reel-stop");
    if (features) features->OnReelStopped(column);
    StartTrainLandingAnimationsForReel(column);
    // Counted last: StopReels finishes once all reels are counted, and by then this reel's
    // features and train animations have been told to start.
    ++stoppedReels;
}

Routine SlotView::Anticipate(int column, float duration, Landing scheduled) {
    Reel& reel = reels[column];
    // The reel's frame lights up and runs with light while it holds back.
    anticipationFrames[column]->SetActive(true);
    if (SkeletalGraphic* glow = anticipationFrames[column]->Get<SkeletalGraphic>()) glow->Play("animation", true);
    reel.isAnticipating = true;
    audio->Play("tension");
    float remaining = duration;
    // The remaining time runs down at the pace of the current speed setting relative to the
    // scheduled one; a quick stop ends it at once.
    while (remaining > 0 && !quickStopRequested) {
        co_await NextFrame();
        remaining -= Clock::RealDeltaTime() * SpeedScaledStops::Pace(scheduled, speedNow());
    }
    if (SkeletalGraphic* glow = anticipationFrames[column]->Get<SkeletalGraphic>()) glow->SetToSetupPose();
    anticipationFrames[column]->SetActive(false);
    reel.isAnticipating = false;
    // The sound is shared, so it stops only with the last reel that still anticipates.
    if (std::ranges::none_of(reels, &Reel::isAnticipating)) audio->Stop("tension");
}

Routine SlotView::NormalLanding(int column, Landing landing) {
    Reel& reel = reels[column];
    const float travel = Travel();
    const float span = Pitch() * float(boardRows);
    const float landingStart = travel - span;
    // A landing begins early in a loop, never in its last rows.
    co_await WaitUntil([&] { return reel.displacement <= landingStart; });
    const float speed = StripSpeed() * (reel.isAnticipating ? motion.scatterAnticipationSpeedMultiplier : 1);
    // Hands the reel over from Update to the tween; the speed was read just before, so that the
    // first leg can carry on with it.
    reel.isMoving = false;
    const float from = reel.displacement;
    const std::vector<int> ids = currentDisplayMatrix[column];
    ApplyLoopCopies(column, ids);
    const float scale = SpeedScaledStops::TimingScale(landing);
    const float overshoot = motion.stopOvershootDistance * scale;
    bool applied = false;
    const auto drive = [this, column, span, &applied, ids](double value) {
        Reel& moving = reels[column];
        moving.displacement = float(value);
        // After boardRows pitches the old result cells have left the window and can take the new
        // pictures unseen.
        if (!applied && moving.displacement >= span) {
            applied = true;
            ApplyColumn(column, ids);
        }
        PlaceStrip(moving);
    };
    Tween sequence = Tweens::Sequence(this).SetRealTime();
    // The first leg is linear and lasts distance / speed, so 1800 at 3000 takes 0.6 seconds and
    // the reel does not visibly change pace. The other legs bring in the result, run past it by
    // the overshoot and settle back.
    if (landingStart - from > 0)
        sequence.Append(Tweens::Number(this, from, landingStart, (landingStart - from) / std::max(speed, 1.0f), drive)
                            .SetEase(Ease::Linear));
    sequence.Append(Tweens::Number(this, std::max(from, landingStart), travel + overshoot,
                                   motion.stopOvershootDuration * scale, drive)
                        .SetEase(Ease::OutQuad));
    sequence.Append(Tweens::Number(this, travel + overshoot, travel, motion.stopSettleDuration * scale, drive)
                        .SetEase(Ease::InOutQuad));
    reel.stopTween = sequence;
    co_await sequence;
    if (!applied) ApplyColumn(column, ids);
    // A full loop and zero show the same picture, now that cells and copies both hold the result.
    reel.displacement = 0;
    PlaceStrip(reel);
}

Routine SlotView::TurboLanding(int column) {
    Reel& reel = reels[column];
    const float pitch = Pitch();
    const float travel = std::max(Travel(), 1.0f);
    const float span = std::min(travel, pitch * float(std::max(boardRows, 1)));
    const float speed = reel.isMoving
                            ? StripSpeed() * (reel.isAnticipating ? motion.scatterAnticipationSpeedMultiplier : 1)
                            : motion.fastReelSpeed;
    reel.isMoving = false;
    const float start = std::clamp(reel.displacement, 0.0f, travel);
    // The end is a whole number of loops that leaves at least `span` to go. With a travel of 2000
    // and a span of 600, a start at 500 ends at 2000; a start at 1700 would have only 300 left, so
    // it ends at 4000.
    const float end = travel * std::max(std::ceil((span + start) / travel), 1.0f);
    const float finalLoopStart = end - travel;
    const std::vector<int> ids = currentDisplayMatrix[column];
    const float scale = SpeedScaledStops::TimingScale(Landing::Turbo);
    const float overshoot = motion.stopOvershootDistance * scale;
    bool copied = false, applied = false;
    const auto drive = [this, column, travel, span, finalLoopStart, &copied, &applied, ids](double value) {
        const float v = float(value);
        // The result goes on the copies as the last loop begins, while they are still above the
        // window. An earlier loop keeps its old copies.
        if (!copied && v >= finalLoopStart) {
            copied = true;
            ApplyLoopCopies(column, ids);
        }
        if (!applied && v - finalLoopStart >= span) {
            applied = true;
            ApplyColumn(column, ids);
        }
        Reel& moving = reels[column];
        const float before = moving.displacement;
        // `v` grows over several loops, while the displacement stays within one. At `end` it is 0,
        // so the reel rests on the result cells.
        moving.displacement = v - travel * std::floor(v / travel);
        // A loop passed before the last one wraps as a turning one does, without a seam.
        if (v < finalLoopStart && before < span && moving.displacement >= span) CarryCopiesDown(moving);
        PlaceStrip(moving);
    };
    // Applies the starting position first, so a last loop that has already begun gets its copies
    // before the tween's first step.
    drive(start);
    const float approach =
        std::max(motion.stopOvershootDuration * scale, (span + travel + overshoot) / std::max(speed, 1.0f));
    reel.stopTween = Tweens::Sequence(this)
                         .SetRealTime()
                         .Append(Tweens::Number(this, start, end + overshoot, approach, drive).SetEase(Ease::OutQuad))
                         .Append(Tweens::Number(this, end + overshoot, end, motion.stopSettleDuration * scale, drive)
                                     .SetEase(Ease::InOutQuad));
    co_await reel.stopTween;
    reel.stopTween = {};
    if (!copied) ApplyLoopCopies(column, ids);
    if (!applied) ApplyColumn(column, ids);
    reel.displacement = 0;
    PlaceStrip(reel);
}

Routine SlotView::QuickLanding(int column) {
    Reel& reel = reels[column];
    reel.isMoving = false;
    // At least the height of the board, so the result starts wholly above the window and drops in.
    const float lift = std::max(motion.stopAnticipationDistance, Pitch() * float(boardRows));
    ApplyColumn(column, currentDisplayMatrix[column]);
    ApplyLoopCopies(column, currentDisplayMatrix[column]);
    reel.displacement = 0;
    reel.strip->SetY(lift);
    const float scale = SpeedScaledStops::TimingScale(Landing::Quick);
    reel.stopTween =
        Tweens::Sequence(this)
            .SetRealTime()
            .Append(Tweens::MoveY(*reel.strip, -motion.stopOvershootDistance, motion.stopOvershootDuration * scale)
                        .SetEase(Ease::OutQuad))
            .Append(Tweens::MoveY(*reel.strip, 0, motion.stopSettleDuration * scale).SetEase(Ease::InOutQuad));
    co_await reel.stopTween;
    // The tween moved the strip directly, with the displacement left at 0; this brings the two
    // together exactly.
    PlaceStrip(reel);
}

// Respins

void SlotView::StartZazuVudorRespin() {
    if (!BeginTurning()) return;
    const float span = Pitch() * 0.5f;
    for (Cell& cell : cells) {
        cell.motion.Kill();
        // Locked symbols stay where they are and only the other cells turn. The flag tells
        // StopZazuVudorRespin which cells to settle.
        cell.spins = !IsLockedSymbol(currentDisplayMatrix.at(cell.column).at(cell.row));
        if (!cell.spins) continue;
        // The cell's picture waits unseen; a copy of it drops through the cell's window, another picture each loop.
        Image& turning = *cell.turning;
        turning.SetSprite(cell.image->GetSprite());
        turning.SetAlpha(0.8f);
        turning.GetNode().SetY(span);
        turning.GetNode().Parent()->SetActive(true);
        cell.image->SetAlpha(0);
        // Half a pitch at a quarter of the normal speed, with a floor: a span of 105 at speed 2100
        // takes 0.2 seconds, and at 6000 the 0.07 is raised to 0.08.
        cell.motion = Tweens::MoveY(turning.GetNode(), 0, std::max(span / motion.normalReelSpeed * 4, 0.08f))
                          .SetEase(Ease::Linear)
                          .SetLoops(-1)
                          .SetRealTime()
                          .OnLoop([this, image = cell.turning] { image->SetSprite(GetSymbolSprite(RandomSymbol())); });
    }
}

void SlotView::EndCellTurning(Cell& cell) {
    cell.motion.Kill();
    cell.turning->GetNode().SetY(0);
    cell.turning->GetNode().Parent()->SetActive(false);
    cell.image->SetAlpha(1);
}

Routine SlotView::StopZazuVudorRespin(Matrix matrix) {
    if (!Fits(matrix)) {
        Log::Error("[SlotView] Zazu Vudor result matrix does not match the visible slots.");
        // The turning pictures are put away and the cells shown again before the throw, with the
        // symbols from before the respin.
        for (Cell& cell : cells) EndCellTurning(cell);
        isSpinning = false;
        audio->Stop("spin-loop");
        // The server's answer is at fault: the round fails as on any answer that cannot be used.
        throw RoundFailure(RoundFailure::Kind::Unusable, "expected a respin board that fits the grid");
    }
    currentDisplayMatrix.assign(matrix.begin(), matrix.begin() + ReelCount());
    for (auto& column : currentDisplayMatrix) column.resize(boardRows);
    Tween settle = Tweens::Sequence(this).SetRealTime();
    bool anySpins = false;
    for (Cell& cell : cells) {
        // The result is drawn on the cell while it is still transparent; the player sees it first
        // on the turning copy, which takes the same sprite.
        SetCell(cell.column, cell.row, currentDisplayMatrix[cell.column][cell.row]);
        if (!cell.spins) continue;
        // The endless loop has to end first: it moves the same node as the settling tween and
        // would put another random picture over the result.
        cell.motion.Kill();
        Image& turning = *cell.turning;
        turning.SetSprite(cell.image->GetSprite());
        turning.SetAlpha(1);
        Node& node = turning.GetNode();
        // The time follows the height still to fall: 52.5 at speed 2100 takes 0.1 seconds, while
        // 10 would take 0.019 and is raised to 0.08. The tweens are joined, so the cells settle
        // together and the longest sets the wait.
        const float duration = std::max(std::max(node.Position().y, 0.0f) / motion.normalReelSpeed * 4, 0.08f);
        settle.Join(Tweens::MoveY(node, 0, duration).SetEase(Ease::OutCubic));
        anySpins = true;
    }
    // With all cells locked the sequence is empty, so it is dropped instead of awaited.
    if (anySpins) co_await settle;
    else settle.Kill();
    for (Cell& cell : cells)
        if (std::exchange(cell.spins, false)) EndCellTurning(cell);
    // The copies must match the new cells, because the strip shows them at the end of a loop.
    for (int column = 0; column < ReelCount(); ++column) ApplyLoopCopies(column, currentDisplayMatrix[column]);
    isSpinning = false;
    audio->Stop("spin-loop");
    audio->Play("reel-stop");
    if (features) features->RevealAllFeatures();
}

} // namespace Platform::Games::SL_YUXI
