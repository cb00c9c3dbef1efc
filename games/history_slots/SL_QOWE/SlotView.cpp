/*
 * Drives the reels' extra shows through a round: Awake builds the overlays once and hides them,
 * and the spin, the landing and the wins then show and clear them. PrepareLanding leaves an
 * outcome that Land reads for the free games' wilds and then drops, while sticky cells last from
 * spin to spin until ClearStickyWilds. Overlays, boxes and win lines share one flat index for a
 * cell. Wins play in a routine of their own, which may go on after ShowWins has ended, so
 * StartSpin stops it before the reels move.
 */
#include "SlotView.h"

namespace Platform::Games::SL_QOWE {
namespace {

// A flat position is row * reels + column: position 7 is column 2 (7 % 5) in row 1 (7 / 5).
constexpr int reels = 5, rows = 3;
constexpr float anticipationWait = 1.5f;
constexpr float flashDuration = 0.6f;
constexpr float winPopDuration = 0.8f;
constexpr float winLineBoxToAnimationDelay = 0.05f;
constexpr float winSymbolLoopDuration = 1.5f;
constexpr int jackpotSymbolId = 11;
// The ids jump from 14 to 1013, so sprites are kept in a map by id and not in a vector by index.
constexpr std::array<int, 19> symbolIds{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1013, 1014, 2013, 2014};

// The type and the method are named by strings here, so a rename in C++ does not carry over to
// them.
const auto info = Reflect<SlotView>("Platform.Games.SL_QOWE", "SlotView")
                      .Method("SetFallbackPopAnimation", &SlotView::SetFallbackPopAnimation);

} // namespace

SlotView::SlotView(Node& area, GameAudio& audio, const StripOptions& options, OrlanMoves& moves)
    : StripReels(area, audio, options), area(area), moves(moves) {
    // An id without a sprite gets no entry in the map, and GetSymbolSprite then falls back to
    // symbol 0 for it.
    for (const int id : symbolIds)
        if (const Sprite sprite = Assets::FindSprite(fmt::format("symbol/{}", id))) symbolSpritesMap[id] = sprite;
}

// Static, because the constructor takes the options as an argument, before there is a view to ask.
// The 8 buffers above, 3 rows and 7 buffers below make up a strip's 18 images.
StripOptions SlotView::Options() {
    return {.reelCount = reels,
            .rowCount = rows,
            .size = {1250, 690},
            .symbolShare = 0.9f,
            .buffersAbove = 8,
            .buffersBelow = 7,
            .fillerCount = 15,
            .reelStartStagger = 0,
            .anticipationUpDistance = 0,
            .anticipationUpDuration = 0,
            .reelStopStagger = 0.12f,
            .stopOvershootDistance = 50,
            .stopOvershootDuration = 0.15f,
            .stopSettleDuration = 0.25f,
            .stopSettleEase = Ease::OutQuad,
            .quickStopStagger = 0.06f,
            .quickStopOvershoot = 20,
            .quickStopDuration = 0.2f,
            .quickStopSettleEase = Ease::OutQuad,
            .leastQuickStop = 0.5f,
            // A special symbol's frames play once in a loop's time, as it lands and as it wins, the symbol fading out
            // under them in a tenth of a second.
            .wins = {.winSymbolLoopDuration = winSymbolLoopDuration,
                     .winSymbolPace = {.passSeconds = winSymbolLoopDuration, .once = true, .symbolFade = 0.1f},
                     .bystanders = Color::White}};
}

// The remainder drops the thousands, so 1013 and 2013 both compare as 13. The plain wild must
// match its whole id.
bool SlotView::IsWild(int id) const {
    return id == setup.wildSymbolId || id % 1000 == driftstepWildId || id % 1000 == stackedWildId;
}

// An unknown id is logged and drawn as symbol 0, whose own sprite must have loaded, since at
// throws for a missing key.
Sprite SlotView::GetSymbolSprite(int, int id) const {
    if (const auto found = symbolSpritesMap.find(id); found != symbolSpritesMap.end()) return found->second;
    Log::Warning("[SlotView] Invalid symbolId {0}, using default sprite 0.", id);
    return symbolSpritesMap.at(0);
}

// Builds each overlay under its flat position or its column, in the order in which the vectors are
// later indexed. Later siblings are drawn over earlier ones, so within Overlays the win boxes and
// amounts lie above the wilds.
void SlotView::Awake() {
    StripReels::Awake();
    const Vec2 cell = CellSize();
    Node& highlights = Group(*area, "SlotBgs");
    // First among the area's children, so the glow is drawn behind its siblings.
    highlights.SetAsFirstSibling();
    for (int column = 0; column < reels; ++column)
        slotBgs.emplace_back(Picture(highlights, fmt::format("SlotBg{}", column),
                                     {.at = {PositionOf(column, 0).x, 0},
                                      .size = {cell.x, cell.y * rows + 20},
                                      .sprite = "reel-glow",
                                      .fit = Fit::Stretch})
                                 .GetNode());
    Node& overlays = Group(*area, "Overlays");
    for (int position = 0; position < reels * rows; ++position) {
        const Vec2 at = PositionOf(position % reels, position / reels);
        stickyWildCells.emplace_back(
            Picture(overlays, fmt::format("StickyWild{}", position), {.at = at, .size = cell * 0.9f}));
        Image& drift = Picture(overlays, fmt::format("Driftstep{}", position), {.at = at, .size = cell * 0.9f});
        // Filled from the right, so that raising the fill amount from 0 to 1 looks like a slide in
        // from that side.
        drift.fill = Fill::RightToLeft;
        driftstepCells.emplace_back(drift);
        Image& reveal = Picture(overlays, fmt::format("DriftstepReveal{}", position), {.at = at, .size = cell});
        reveal.raycastTarget = false;
        driftstepReveals.emplace_back(ImageAnimation::On(reveal, Frames::Named("driftstep-reveal"), false));
    }
    for (int column = 0; column < reels; ++column) {
        // ShowStackedWilds finds the row pictures by the names given here, so both places must use
        // the same "Row" format.
        Node& stack = overlays.AddChild(fmt::format("StackedWild{}", column),
                                        {.at = {PositionOf(column, 0).x, 0}, .size = {cell.x, cell.y * rows}});
        Picture(stack, "Column", {.anchor = Anchor::Fill, .sprite = "stacked-column", .fit = Fit::Stretch});
        // The very symbols that the reel will land on, one a row.
        for (int row = 0; row < rows; ++row)
            Picture(stack, fmt::format("Row{}", row), {.at = {0, PositionOf(column, row).y}, .size = cell * 0.9f});
        stackedWildReels.emplace_back(stack);
        reelFlashes.emplace_back(Picture(overlays, fmt::format("StackFlash{}", column),
                                         {.at = {PositionOf(column, 0).x, 0},
                                          .size = {cell.x, cell.y * rows},
                                          .sprite = "reel-flash",
                                          .fit = Fit::Stretch})
                                     .GetNode());
    }
    for (int position = 0; position < reels * rows; ++position) {
        // All fifteen boxes bear the same name. They are told apart by their index in winBoxes,
        // which is the flat position.
        Image& box = Picture(overlays, "WinBox",
                             {.at = PositionOf(position % reels, position / reels), .size = cell, .sprite = "win-box"});
        box.raycastTarget = false;
        winBoxes.emplace_back(ImageAnimation::On(box, Frames::Named("win-box-flash"), false));
        box.GetNode().SetActive(false);
    }
    for (int row = 0; row < rows; ++row) {
        Node& label = Panel(
            overlays, fmt::format("LinePays{}", row),
            {.at = {0, PositionOf(0, row).y}, .size = {300, 86}, .fill = Color::Black.WithAlpha(0.7f), .radius = 43});
        // The win loop looks this title up as "Amount" to write the line's win into it.
        Title(label, "Amount", {.size = {270, 70}, .fontSize = 56});
        linePaysObject[row] = label;
    }
    stackedWildZeph = Picture(*area, "StackedWildCharacter", {.size = {420, 420}, .sprite = "zeph"}).GetNode();
    driftStepCharacter =
        Picture(*area, "DriftstepCharacter", {.at = {520, 0}, .size = {360, 360}, .sprite = "drifter"}).GetNode();
    // Hiding comes last, when every reference that these loops go through has been filled.
    HideAllStackWildAndDriftStepWildUI();
    for (const Ref<Node>& each : slotBgs) each->SetActive(false);
    for (const Ref<Node>& each : reelFlashes) each->SetActive(false);
    for (const Ref<Node>& each : linePaysObject) each->SetActive(false);
    for (const Ref<Image>& each : stickyWildCells) each->GetNode().SetActive(false);
    stackedWildZeph->SetActive(false);
    driftStepCharacter->SetActive(false);
}

/// Visible bonus symbols stand out of their strip.
void SlotView::SetReelSymbols(int column) {
    // The base sets the column first, and the raised look is then put on its images. Only the
    // plain bonus id is raised; the variants that IsBonus also accepts keep their size.
    StripReels::SetReelSymbols(column);
    for (int row = 0; row < rows; ++row)
        if (currentDisplayMatrix.at(column).at(row) == bonusSymbolId) BringVisibleBonusIconToFront(column, row);
}

// Cells off the board and cells already raised are left alone. Raising a cell twice would record
// its raised place as its original one.
void SlotView::BringVisibleBonusIconToFront(int column, int row) {
    if (column < 0 || column >= reels || row < 0 || row >= rows) return;
    if (std::ranges::any_of(elevatedBonusIcons,
                            [&](const ElevatedBonusIcon& icon) { return icon.column == column && icon.row == row; }))
        return;
    Node& image = StripAt(column).ImageAt(row).GetNode();
    // The index must be read before the image is moved to the end, or the place it came from is
    // lost.
    elevatedBonusIcons.push_back({column, row, image.SiblingIndex()});
    // Drawn over its neighbours on the strip, which it overlaps when raised.
    image.SetAsLastSibling();
    image.SetScale(1.4f);
    ScaleFrames(column, row, 1.09f);
}

void SlotView::RestoreElevatedBonusIcons() {
    // The exchange empties the list at once, so the next landing can raise the same cells again.
    for (const ElevatedBonusIcon& icon : std::exchange(elevatedBonusIcons, {})) {
        Node& image = StripAt(icon.column).ImageAt(icon.row).GetNode();
        image.SetSiblingIndex(icon.originalSiblingIndex);
        image.SetScale(1);
        ScaleFrames(icon.column, icon.row, 1);
    }
}

// The frames' node is looked up by path, such as Cell7 for column 2 of row 1. If there is none,
// nothing is scaled.
void SlotView::ScaleFrames(int column, int row, float scale) {
    if (Node* frames = area->Find(fmt::format("WinAnimations/Cell{}", row * reels + column))) frames->SetScale(scale);
}

// A call while the reels already spin does nothing, so the clearing below happens once a spin.
void SlotView::StartSpin() {
    if (IsSpinning()) return;
    // The order matters: clearing the wins puts visible bonuses back to 1.4, and only the steps
    // after it bring every visible image down to 1 before the strips move.
    KillWinTweens();
    RestoreElevatedBonusIcons();
    for (int column = 0; column < reels; ++column)
        for (int row = 0; row < rows; ++row) StripAt(column).ImageAt(row).GetNode().SetScale(1);
    StripReels::StartSpin();
    // The held wilds are laid over the moving reels, and Land hides them once the symbols beneath
    // have landed.
    ShowSticky(currentStickyWilds);
}

// Each key reads as row, then column. One that cannot be read or lies off the board is passed
// over, so the index into the cells stays in range.
void SlotView::ShowSticky(const std::set<std::string>& keys) {
    for (const std::string& key : keys) {
        const auto cell = Slot::ReadCellKey(key);
        if (!cell) continue;
        const auto [row, column] = *cell;
        if (row < 0 || row >= rows || column < 0 || column >= reels) continue;
        Image& wild = *stickyWildCells[row * reels + column];
        wild.SetSprite(GetSymbolSprite(column, setup.wildSymbolId));
        wild.GetNode().SetActive(true);
    }
}

void SlotView::ClearStickyWilds() {
    currentStickyWilds.clear();
    // The reveal count starts afresh with the next free games.
    velvetRogueSpinIndex = 0;
    for (const Ref<Image>& wild : stickyWildCells) wild->GetNode().SetActive(false);
}

Routine SlotView::ShowStackedWilds(std::vector<int> stackedReels, Matrix matrix) {
    // No reels, more than four, or any index off the board ends the show before anything is seen
    // or heard.
    if (stackedReels.empty() || stackedReels.size() > 4) co_return;
    for (const int reel : stackedReels)
        if (reel < 0 || reel >= reels) co_return;
    for (const int reel : stackedReels)
        for (int row = 0; row < rows; ++row)
            (*stackedWildReels[reel])[fmt::format("Row{}", row)].Require<Image>().SetSprite(
                GetSymbolSprite(reel, matrix.at(reel).at(row)));
    stackedWildZeph->SetActive(true);
    audio->Play("snap");
    co_await PopIn(*stackedWildZeph, 1, 0.4f);
    co_await Wait(0.6f);
    stackedWildZeph->SetActive(false);
    for (const int reel : stackedAnimationSequence) co_await Flash(reel);
    for (const int reel : stackedReels) {
        // The flash runs beside this routine, so the column can appear 0.5 seconds into its 0.6
        // and the flash's end covers the change. Awaiting the flash first would show the column
        // only after it.
        RoutineHandle flashing = StartRoutine(Flash(reel));
        co_await Wait(0.5f);
        stackedWildReels[reel]->SetActive(true);
        co_await flashing;
    }
    co_await Wait(0.5f);
}

Routine SlotView::Flash(int reel) {
    reelFlashes[reel]->SetActive(true);
    audio->Play("stack-wild");
    co_await Tweens::Fade(*reelFlashes[reel], 1, flashDuration).SetEase(Ease::Flash, 4);
    reelFlashes[reel]->SetActive(false);
}

// Goes from the rightmost reel to the left. With the first wait of 2.7 seconds and 0.4 for each of
// five reels it takes about 4.7 seconds, and the last wait fills that up to five.
Routine SlotView::ShowDriftStepWilds(std::vector<std::vector<int>> positions, Matrix matrix) {
    if (positions.empty()) co_return;
    driftStepCharacter->SetActive(true);
    const double start = Clock::Time();
    co_await Wait(2.7f);
    for (int reel = reels - 1; reel >= 0; --reel) {
        for (const std::vector<int>& pair : positions) {
            // A pair is row, then column. Short pairs and rows off the board are skipped, and a
            // column off the board matches no reel.
            if (pair.size() < 2 || pair[1] != reel || pair[0] < 0 || pair[0] >= rows) continue;
            Image& cell = *driftstepCells[pair[0] * reels + reel];
            cell.SetSprite(GetSymbolSprite(reel, matrix.at(reel).at(pair[0])));
            cell.SetFillAmount(0);
            cell.GetNode().SetActive(true);
            // Not awaited: the slide takes 0.5 seconds and the next reel follows after 0.4, so
            // neighbouring reels overlap a little.
            Tweens::FillTo(cell, 1, 0.5f).SetEase(Ease::Linear);
            ImageAnimation& reveal = *driftstepReveals[pair[0] * reels + reel];
            reveal.GetNode().SetActive(true);
            reveal.AnimationSpeed = 60;
            reveal.StopAnimation();
            reveal.StartAnimation();
        }
        co_await Wait(0.4f);
    }
    // The dancer's move lasts five seconds.
    co_await WaitUntil([start] { return Clock::Time() - start >= 5; });
    driftStepCharacter->SetActive(false);
}

// Clears the columns, cells and reveals that the two shows leave standing. The characters are
// hidden by the shows themselves.
void SlotView::HideAllStackWildAndDriftStepWildUI() {
    for (const Ref<Node>& stack : stackedWildReels) stack->SetActive(false);
    for (const Ref<Image>& cell : driftstepCells) cell->GetNode().SetActive(false);
    for (const Ref<ImageAnimation>& reveal : driftstepReveals) {
        reveal->StopAnimation();
        reveal->GetNode().SetActive(false);
    }
}

// Counts the reels to the left only, so column 0 gives 0 and a reel's own bonus never makes it
// wait. Bonus variants count too.
int SlotView::BonusesBefore(int column) const {
    int count = 0;
    for (int reel = 0; reel < column; ++reel)
        count += int(std::ranges::count_if(currentDisplayMatrix.at(reel), [this](int id) { return IsBonus(id); }));
    return count;
}

/// After two bonus symbols each later reel waits behind its glow before its stop starts.
Routine SlotView::StopSingleReel(int column, Landing landing) {
    int waits = 0;
    // Counts the reels up to this one that have to wait, as they glow one after another. With
    // bonuses on reels 0 and 1, reel 2 counts 1 and glows at once, reel 3 counts 2 and glows after
    // 1.5 seconds, and reel 4 counts 3 and glows after 3. A quick landing skips all of it.
    if (landing != Landing::Quick)
        for (int reel = 0; reel <= column; ++reel) waits += BonusesBefore(reel) >= 2 ? 1 : 0;
    if (waits > 0) {
        co_await Wait(anticipationWait * float(waits - 1));
        slotBgs[column]->SetActive(true);
        co_await Wait(anticipationWait);
        slotBgs[column]->SetActive(false);
    }
    // The ordinary stagger between reels comes on top of the wait for the glow.
    if (const float delay = StopDelay(column, landing); delay > 0) co_await Wait(delay);
    SetReelSymbols(column);
    OnReelStopping(column);
    // Any landing but the normal one takes the strip's quick form, while only Landing::Quick also
    // skips the glow above.
    co_await StripAt(column).Land(landing != Landing::Normal);
    PlayStopAnimationsForColumn(column);
}

// Sounds once for each plain bonus in the column. Wilds, bonuses with their variants and the
// jackpot symbol play their frames.
void SlotView::PlayStopAnimationsForColumn(int column) {
    for (int row = 0; row < rows; ++row) {
        const int id = currentDisplayMatrix.at(column).at(row);
        if (id == bonusSymbolId) audio->Play("bonus-pop");
        if (IsWild(id) || IsBonus(id) || id == jackpotSymbolId) Wins().AnimateSymbolSingleLoop(row * reels + column);
    }
}

/// The free games' wilds are revealed before the reels land.
Routine SlotView::RevealStickyWilds() {
    // Without a prepared outcome, or outside free games, there is nothing to reveal and the
    // landing goes straight on.
    if (!next || !next->freeGame) co_return;
    const ServerFreeGameResult& games = *next->freeGame;
    if (games.gameType == "drumOn") {
        std::set<std::string> fresh;
        std::vector<std::pair<int, int>> cells;
        // Keeps only cells that are not held already, and each of them once: if the server sends
        // row 1, column 2 twice, the second insert into fresh fails and the cell is not revealed
        // again.
        for (const std::vector<int>& pair : games.stickyWildPositions.value_or(std::vector<std::vector<int>>{}))
            if (pair.size() >= 2 && !currentStickyWilds.contains(Slot::CellKey(pair[0], pair[1])) &&
                fresh.insert(Slot::CellKey(pair[0], pair[1])).second)
                cells.emplace_back(pair[0], pair[1]);
        if (cells.empty()) co_return;
        co_await moves->PlayRevealSequence(cells);
        ShowSticky(fresh);
    } else if (games.gameType == "velvetRogue") {
        std::vector<int> columns;
        std::set<std::string> cells;
        for (int column = 0; column < reels; ++column) {
            const std::vector<int>& reel = next->spin.resultMatrix.at(column);
            // A reel counts only when its whole result is the plain wild, so one other symbol in
            // it leaves the column out.
            if (std::ranges::all_of(reel, [this](int id) { return id == setup.wildSymbolId; })) {
                columns.push_back(column);
                for (int row = 0; row < rows; ++row) cells.insert(Slot::CellKey(row, column));
            }
        }
        if (columns.empty()) co_return;
        // The index grows only when a reveal is really played; a spin without a full wild column
        // has returned above.
        co_await moves->PlayVelvetRogueRevealSequence(velvetRogueSpinIndex++, columns);
        ShowSticky(cells);
    }
}

Routine SlotView::Land(Matrix matrix, Landing landing) {
    // Only reels in motion get the reveal. A quick stop leaves it out and goes straight to the
    // result.
    if (IsSpinning() && landing != Landing::Quick) co_await RevealStickyWilds();
    co_await StripReels::Land(std::move(matrix), landing);
    // The overlays have done their work once the reels stand. For "drumOn" the server's full list
    // replaces the held cells, and StartSpin lays them over the next spin.
    for (const Ref<Image>& wild : stickyWildCells) wild->GetNode().SetActive(false);
    if (next && next->freeGame && next->freeGame->gameType == "drumOn" && next->freeGame->stickyWildPositions) {
        currentStickyWilds.clear();
        for (const std::vector<int>& pair : *next->freeGame->stickyWildPositions)
            if (pair.size() >= 2) currentStickyWilds.insert(Slot::CellKey(pair[0], pair[1]));
    }
    // Dropped after use, so a later landing that was not prepared does not play this outcome's
    // wilds.
    next.reset();
}

// The range check comes first, because both forms index the strips and the boxes by this position.
void SlotView::Highlight(int position, std::string_view presentation) {
    if (position < 0 || position >= reels * rows) {
        Log::Warning("[{0}] Invalid position! col: {1}, row: {2}", presentation, position % reels, position / reels);
        return;
    }
    if (useFallbackPopAnimation) return Pop(position);
    StartRoutine(EnableWinBox(position));
    AnimateWinSymbol(position, 1);
}

// Plays the box once and then hides it. The reference is tested again after the wait, as the box
// may be gone by then.
Routine SlotView::EnableWinBox(int position) {
    const Ref<ImageAnimation> box = winBoxes.at(position);
    box->GetNode().SetActive(true);
    box->doLoopAnimation = false;
    box->AnimationSpeed = 25;
    box->StopAnimation();
    box->StartAnimation();
    co_await WaitWhile([box] { return box && box->IsPlaying(); });
    if (box) box->GetNode().SetActive(false);
}

void SlotView::AnimateWinSymbol(int position, int loops) {
    const int id = currentDisplayMatrix.at(position % reels).at(position / reels);
    if (IsWild(id) || IsBonus(id) || id == jackpotSymbolId) {
        // A special symbol's frames follow its box by a moment.
        winTweens.push_back(Tweens::Delay(this, winLineBoxToAnimationDelay).OnComplete([this, position, loops] {
            Wins().AnimateSymbolSingleLoop(position, loops);
        }));
        return;
    }
    // An ordinary symbol has no frames of its own; it is only brought back to its plain size under
    // the box.
    Node& image = StripAt(position % reels).ImageAt(position / reels).GetNode();
    Tweens::Kill(image);
    image.SetScale(1);
}

void SlotView::Pop(int position) {
    Node& image = StripAt(position % reels).ImageAt(position / reels).GetNode();
    // An earlier pop is ended and the size reset, so a repeated win grows from 1 to 1.2 and back
    // in 0.8 seconds instead of starting from a size in between.
    Tweens::Kill(image);
    image.SetScale(1);
    Tweens::Sequence(image)
        .Append(Tweens::Scale(image, 1.2f, winPopDuration / 2).SetEase(Ease::OutQuad))
        .Append(Tweens::Scale(image, 1, winPopDuration / 2).SetEase(Ease::InQuad));
}

// The routine is stopped here and not in ClearWins, because the routine itself calls ClearWins
// between lines and would end itself.
void SlotView::KillWinTweens() {
    winAnimationRoutine.Stop();
    ClearWins();
}

void SlotView::ClearWins() {
    // Pending delays go first, or one could start a symbol's frames after they have been cleared.
    for (const Tween& tween : std::exchange(winTweens, {})) tween.Kill();
    Wins().KillWinTweens();
    for (const Ref<ImageAnimation>& box : winBoxes) {
        box->StopAnimation();
        box->GetNode().SetActive(false);
    }
    for (const Ref<Node>& label : linePaysObject) label->SetActive(false);
    for (int column = 0; column < reels; ++column)
        for (int row = 0; row < rows; ++row) {
            Node& image = StripAt(column).ImageAt(row).GetNode();
            Tweens::Kill(image);
            // A pop may be cut off halfway, so the size is set outright, with a plain bonus back
            // at its raised 1.4.
            image.SetScale(currentDisplayMatrix.at(column).at(row) == bonusSymbolId ? 1.4f : 1);
        }
}

Routine SlotView::ShowWins(std::vector<WinLine> lines, WinShow show) {
    winAnimationRoutine.Stop();
    if (lines.empty()) co_return;
    // Reset before the routine starts, or the flag of an earlier win would end the wait below at
    // once.
    winsReported = false;
    winAnimationRoutine = StartRoutine(PlayAllOnceThenLoopOneByOne(std::move(lines), show.isUnattended));
    // Ends when the first pass is reported. The second condition ends it also when the routine is
    // gone without having reported.
    co_await WaitUntil([this] { return winsReported || !winAnimationRoutine; });
}

Routine SlotView::PlayAllOnceThenLoopOneByOne(std::vector<WinLine> lines, bool isUnattended) {
    // What the landing plays goes on until the wins begin.
    co_await Wait(0.5f);
    ClearWins();
    // A cell shared by several lines is taken once, in the order of first appearance, so the joint
    // pass highlights it a single time.
    std::vector<int> positions;
    for (const WinLine& line : lines)
        for (const int position : line.positions)
            if (std::ranges::find(positions, position) == positions.end()) positions.push_back(position);
    audio->Play("win-line");
    // In autoplay and free games this is the presentation of all the wins at once, which tells of a cell by that name.
    const std::string_view presentation = isUnattended ? "PlayAllWinLinesAtOnce" : "PlayAllOnceThenLoopOneByOne";
    // A single line in attended play skips the joint pass, as the loop below would show the same
    // cells again.
    if (isUnattended || lines.size() >= 2) {
        for (const int position : positions) Highlight(position, presentation);
        co_await Wait(1);
    }
    // This releases ShowWins while the loop goes on. With two lines that is about 0.5 + 1 = 1.5
    // seconds after the start.
    winsReported = true;
    if (isUnattended) co_return;
    // Lines without cells must go: front below needs at least one, and if none are left the loop
    // is not entered.
    std::erase_if(lines, [](const WinLine& line) { return line.positions.empty(); });
    // Has no end of its own; it runs until the routine is stopped by the next spin or the next
    // ShowWins.
    while (!lines.empty()) {
        for (const WinLine& line : lines) {
            ClearWins();
            audio->Play("win-line");
            // The amount stands in the row of the line's first cell: position 7 gives 7 / 5 = row
            // 1. The clamp keeps a position off the board within the three labels, so 17 gives row
            // 2 and not 3.
            const int labelRow = std::clamp(line.positions.front() / reels, 0, rows - 1);
            Node& label = *linePaysObject[labelRow];
            label["Amount"].Require<Label>().SetText(FormatNumber(line.winAmount, "F3"));
            label.SetActive(true);
            for (const int position : line.positions) Highlight(position, presentation);
            co_await Wait(1.2f);
            label.SetActive(false);
        }
    }
}

} // namespace Platform::Games::SL_QOWE
