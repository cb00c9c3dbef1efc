/*
 * Adds to the common strip reels what this game shows over them: sticky wilds, star badges, the
 * last reel's anticipation and the win lines. PrepareLanding stores an outcome's badges and wilds,
 * Land shows the badges at once and keeps the wilds, and the next StartSpin lays those wilds over
 * the turning reels. PrepareLanding must therefore come before the Land it belongs to. Overlays
 * and win cells share one flat index, row * reelCount + column, so row 2 of reel 4 is 2 * 5 + 4 =
 * 14.
 */
#include "SlotView.h"

namespace Platform::Games::SL_ROJA {
namespace {

/// A won line's frames fade in over its symbols as their boxes show.
constexpr float frameFadeIn = 0.2f;

} // namespace

SlotView::SlotView(Node& area, GameAudio& audio, const StripOptions& options)
    : StripReels(area, audio, options), area(area) {}

// Six buffers on either side of the four rows make the sixteen images of a strip. A win's loop
// settings, 1.5 seconds and 3 loops, also set how long PlayWinLinesSequentially gives each line.
StripOptions SlotView::Options() {
    return {.reelCount = reelCount,
            .rowCount = rowCount,
            .size = {1180, 700},
            .symbolShare = 0.9f,
            .buffersAbove = 6,
            .buffersBelow = 6,
            .fillerCount = regularSymbolCount,
            .anticipationUpDistance = 30,
            .anticipationUpDuration = 0.15f,
            .dropDownDistance = 15,
            .dropDownDuration = 0.12f,
            .settleBounceDuration = 0.18f,
            .stopOvershootDistance = 50,
            .stopOvershootDuration = 0.15f,
            .stopBounceBackDistance = 15,
            .stopBounceBackDuration = 0.25f,
            .stopSettleDuration = 0.35f,
            .stopSettleEase = Ease::OutBounce,
            // One pass over a symbol's frames lasts one loop, however many frames it has.
            .wins = {.winSymbolLoopDuration = 1.5f,
                     .winSymbolLoopCount = 3,
                     .winSymbolPace = {.passSeconds = 1.5f},
                     .bystanders = Color::White}};
}

// The overlays are built once, here. HideOverlays reads anticipationFrame and ApplyStickyWilds
// indexes stickyWildCells, so neither may run before this.
void SlotView::Awake() {
    StripReels::Awake();
    BuildOverlays();
}

void SlotView::BuildOverlays() {
    Node& layer = Group(*area, "Overlays");
    const Vec2 cell = CellSize();
    // Walks the cells row by row, so that the place of a wild or badge in its vector equals its
    // flat position. Another order here would put overlays on the wrong cells.
    for (int position = 0; position < reelCount * rowCount; ++position) {
        const Vec2 at = PositionOf(position % reelCount, position / reelCount);
        Image& wild = Picture(layer, fmt::format("StickyWild{}", position), {.at = at, .size = cell * 0.9f});
        Picture(wild.GetNode(), "Frame", {.anchor = Anchor::Fill, .sprite = "sticky-frame", .fit = Fit::Stretch});
        stickyWildCells.emplace_back(wild);
        starBadges.emplace_back(Picture(layer, fmt::format("StarBadge{}", position),
                                        {.at = at + cell * Vec2(0.3f, 0.28f), .size = {72, 72}, .sprite = "star-badge"})
                                    .GetNode());
    }
    anticipationFrame = Picture(layer, "AnticipationFrame",
                                {.at = {PositionOf(reelCount - 1, 0).x, 0},
                                 .size = {cell.x + 40, cell.y * rowCount + 40},
                                 .sprite = "anticipation",
                                 .fit = Fit::Stretch})
                            .GetNode();
    // The pulse is started once and never ends; showing or hiding the frame just switches its
    // node.
    Tweens::Fade(*anticipationFrame, 0.55f, 0.3f).SetLoops(Tween::endless, Loop::Yoyo).SetEase(Ease::InOutSine);
    HideOverlays();
}

void SlotView::HideOverlays() {
    for (const Ref<Image>& wild : stickyWildCells) wild->GetNode().SetActive(false);
    for (const Ref<Node>& badge : starBadges) badge->SetActive(false);
    anticipationFrame->SetActive(false);
}

int SlotView::RandomFiller() const { return Random::Range(0, isWritingResult ? regularSymbolCount : symbolCount); }

// The flag is up just while the base writes the column, so fillers drawn through RandomFiller in
// that time come from the regular symbols.
void SlotView::SetReelSymbols(int column) {
    isWritingResult = true;
    StripReels::SetReelSymbols(column);
    isWritingResult = false;
}

// Lengthens the last reel's turn while anticipation is on: a base answer of 4 cycles becomes 4 + 3
// = 7. The other reels keep the base's count.
int SlotView::LeastCycles(int column) const {
    const int least = StripReels::LeastCycles(column);
    if (!scatterAnticipationActive || column != reelCount - 1) return least;
    return least + int(std::nearbyint(anticipationExtraSpins));
}

// A missing overlayScatter empties nextStars, so badges of an earlier outcome cannot carry over.
// Nothing is drawn until Land.
void SlotView::PrepareLanding(const Outcome& outcome) {
    nextStickyWilds = outcome.stickyWilds;
    nextStars = outcome.overlayScatter ? outcome.overlayScatter->positions : std::vector<std::vector<int>>{};
}

void SlotView::ClearStickyWilds() {
    currentStickyWilds.clear();
    // The pending set goes too; otherwise the next landing would bring the wilds back.
    nextStickyWilds.reset();
    for (const Ref<Image>& wild : stickyWildCells) wild->GetNode().SetActive(false);
}

void SlotView::StartSpin() {
    // A second call during a spin must change nothing, or it would hide the wilds and the
    // anticipation already on show.
    if (IsSpinning()) return;
    winLines.Stop();
    HideOverlays();
    StripReels::StartSpin();
    scatterAnticipationActive = false;
    // Has to follow HideOverlays, which switches off the same wild images.
    ApplyStickyWilds();
}

/// The keys name the row first: "2_4" is row 2 of reel 4.
void SlotView::ApplyStickyWilds() {
    for (const auto& [key, multiplier] : currentStickyWilds) {
        const auto cell = Slot::ReadCellKey(key);
        // A key that cannot be read, or that names a cell off the board, is skipped and the
        // remaining wilds are still shown.
        if (!cell || cell->first < 0 || cell->first >= rowCount || cell->second < 0 || cell->second >= reelCount)
            continue;
        Image& wild = *stickyWildCells[cell->first * reelCount + cell->second];
        wild.SetSprite(GetSymbolSprite(cell->second, InitDataConverter::GetWildSymbolIdForMultiplier(multiplier)));
        wild.GetNode().SetActive(true);
    }
}

void SlotView::ShowStarBadges() {
    for (const std::vector<int>& pair : nextStars)
        if (pair.size() >= 2 && pair[0] >= 0 && pair[0] < rowCount && pair[1] >= 0 && pair[1] < reelCount)
            starBadges[pair[0] * reelCount + pair[1]]->SetActive(true);
    // Shown once: the list is emptied so that a later landing does not repeat it. The badges
    // themselves stay up until the next StartSpin hides them.
    nextStars.clear();
}

bool SlotView::HasScatter(int column) const {
    return std::ranges::count(currentDisplayMatrix.at(column), setup.scatterSymbolId) > 0;
}

Routine SlotView::Land(Matrix matrix, Landing landing) {
    // With the reels at rest there is nothing to anticipate: the base lands the matrix alone, and
    // the prepared badges and wilds stay pending.
    if (!IsSpinning()) {
        co_await StripReels::Land(std::move(matrix), landing);
        co_return;
    }
    const auto hasScatter = [&](const std::vector<int>& reel) {
        return std::ranges::count(reel, setup.scatterSymbolId) > 0;
    };
    // Counts reels, not symbols, and leaves out the last one, as that is the reel to be
    // anticipated. Scatters on reels 0 and 2 give 2 and start the anticipation; on reels 0 and 4
    // they give 1 and do not. The matrix must not be empty.
    const int scatterReels = int(std::count_if(matrix.begin(), matrix.end() - 1, hasScatter));
    ShowStarBadges();
    if (scatterReels >= 2 && landing != Landing::Quick) {
        // Set before the base lands the reels, because LeastCycles reads it to lengthen the last
        // reel's turn.
        scatterAnticipationActive = true;
        anticipationFrame->SetActive(true);
        audio->Play("anticipation");
        StripAt(reelCount - 1).SetSpeedFactor(anticipationSpeedMultiplier);
    }
    co_await StripReels::Land(std::move(matrix), landing);
    scatterAnticipationActive = false;
    anticipationFrame->SetActive(false);
    for (const Ref<Image>& wild : stickyWildCells) wild->GetNode().SetActive(false);
    // The wilds just hidden belonged to this spin; the prepared set takes their place for the
    // next. An empty set clears them, while no prepared set at all leaves the current ones in
    // force.
    if (nextStickyWilds) currentStickyWilds = *std::exchange(nextStickyWilds, std::nullopt);
}

void SlotView::OnReelStopping(int column) {
    audio->Play("reel-stop");
    const std::vector<int>& reel = currentDisplayMatrix.at(column);
    // One extra cue at most for a reel: a scatter outranks a wild on the same reel.
    if (HasScatter(column)) audio->Play("scatter-hit");
    else if (std::ranges::any_of(reel, IsWild)) audio->Play("wild-hit");
}

void SlotView::PlayStopAnimationsForColumn(int column) {
    for (int row = 0; row < rowCount; ++row) {
        const int id = currentDisplayMatrix.at(column).at(row);
        if (IsWild(id) || id == setup.scatterSymbolId) Wins().AnimateSymbolSingleLoop(row * reelCount + column);
    }
}

// The win lines are stopped first, so that their sequence does not go on working the same cells.
void SlotView::AnimateAllScatters(int loops) {
    winLines.Stop();
    Wins().AnimateAll(setup.scatterSymbolId, loops);
}

// Replaces whatever presentation is running. An empty list therefore serves to clear the last one.
Routine SlotView::ShowWins(std::vector<WinLine> lines, WinShow show) {
    winLines.Stop();
    Wins().KillWinTweens();
    if (lines.empty()) co_return;
    winLines = StartRoutine(PlayWinLinesSequentially(std::move(lines), show));
    // Waits on a copy of the handle, since a later call puts another routine into winLines.
    co_await RoutineHandle(winLines);
}

// Positions off the board are passed over, because the previous line is handed in unfiltered.
void SlotView::ClearCells(const std::vector<int>& positions) {
    for (const int position : positions)
        if (position >= 0 && position < reelCount * rowCount) Wins().CellAt(position).Clear();
}

Routine SlotView::PlayWinLinesSequentially(std::vector<WinLine> lines, WinShow show) {
    // Read once, so turning the skip switch during a presentation takes effect from the next one.
    const bool skip = isSkipMode();
    const int loops = show.isUnattended ? 1 : options.wins.winSymbolLoopCount;
    // Seconds for each line: 0.5 when skipping, 1.5 * 1 = 1.5 when unattended, otherwise 1.5 * 3 =
    // 4.5.
    const float perLine = skip ? 0.5f : options.wins.winSymbolLoopDuration * float(loops);
    Log::Info("[PlayWinLinesSequentially] Starting win animation for {0} lines", lines.size());
    std::vector<int> previous;
    for (const WinLine& line : lines) {
        if (line.positions.empty()) continue;
        ClearCells(previous);
        // Each line starts the lines' loop afresh.
        audio->Stop("win-line");
        audio->Play("win-line");
        for (const int position : line.positions) {
            if (position < 0 || position >= reelCount * rowCount) {
                Log::Warning("[PlayWinLinesSequentially] Invalid position! col: {0}, row: {1}", position % reelCount,
                             position / reelCount);
                continue;
            }
            StripCell& cell = Wins().CellAt(position);
            cell.EnableWinBox();
            Node& symbol = StripAt(position % reelCount).ImageAt(position / reelCount).GetNode();
            if (skip) {
                // Growing and shrinking take 0.2 seconds each, so the pop is over within the
                // line's 0.5.
                Tweens::Sequence(symbol)
                    .Append(Tweens::Scale(symbol, 1.2f, 0.2f).SetEase(Ease::OutBack))
                    .Append(Tweens::Scale(symbol, 1, 0.2f).SetEase(Ease::InBack));
            } else if (const int column = position % reelCount, row = position / reelCount,
                       id = currentDisplayMatrix.at(column).at(row);
                       id < 0 || id >= symbolCount) {
                // A symbol that the game does not have is left still.
                Log::Error("[AnimateWinSymbol] Invalid symbolId {0} at col: {1}, row: {2}", id, column, row);
            } else if (cell.Cover(id, options.wins.winSymbolPace, frameFadeIn)) {
                // Playing is given 0.2 seconds less than the line has: 4.3 of 4.5, or 1.3 of 1.5.
                cell.PlayFor(perLine - 0.2f, options.wins.winLineBoxToAnimationDelay);
            } else {
                Log::Warning("[AnimateWinSymbol] No animation sprites for symbolId {0} at col: {1}, row: {2}", id,
                             column, row);
            }
        }
        // Kept so that the next line can clear these cells; after the last line KillWinTweens ends
        // the show instead.
        previous = line.positions;
        co_await Wait(perLine);
    }
    audio->Stop("win-line");
    Wins().KillWinTweens();
}

} // namespace Platform::Games::SL_ROJA
