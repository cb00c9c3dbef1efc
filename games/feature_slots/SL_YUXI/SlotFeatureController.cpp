/*
 * Lays barrels and trains over the reels' cells, brings them in as their columns stop, and leads
 * the respins from the entry board through prizes and train journeys back to the base board. Build
 * makes hidden pieces from a result, Prepare puts them into the shared list of shown pieces, and
 * Reveal and Remove swap them with the cells beneath. Pieces are looked up by id, since that list
 * may be rebuilt while a routine waits. A reset stops the routines and clears this state, and it
 * comes before the grid's layout changes.
 */
#include "SlotFeatureController.h"

#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_YUXI {

SlotFeatureController::SlotFeatureController(const Slot::Client& client, const Slot::LayoutOptions& poses,
                                             SlotView& view, PrizeTrailController& trail)
    : TransitionController(client, poses), view(view), trail(trail) {
    // The prizes are collected where the win shows, which portrait has in its own place.
    trail.landscapeTargetPosition = client.ui->hud.winAmountText->GetNode();
    if (client.ui->hud.winAmountTextPortrait)
        trail.portraitTargetPosition = client.ui->hud.winAmountTextPortrait->GetNode();
}

Routine SlotFeatureController::Announce(int spins) {
    view->StopWinningSymbolAnimations();
    view->ConfigureTrainLandingAnimations(false);
    co_await TransitionController::Announce(spins);
}

Routine SlotFeatureController::Conclude(double totalWin, int spinsUsed) {
    view->StopWinningSymbolAnimations();
    view->StopTrainSymbolAnimations();
    co_await TransitionController::Conclude(totalWin, spinsUsed);
}

std::string_view SlotFeatureController::TrainSprite(TrainVisualType type) {
    switch (type) {
    case TrainVisualType::Red: return "train-red";
    case TrainVisualType::HorizontalPurple: return "train-purple";
    case TrainVisualType::VerticalPurple: return "train-purple-tall";
    case TrainVisualType::Golden: return "train-golden";
    default: return "train-green";
    }
}

// The piece is centred between its first and last cell and is 8 units smaller than the block they
// span: two columns of cells 200 by 180 give a picture of 392 by 172. It stays inactive until
// Reveal shows it.
Node& SlotFeatureController::BuildPiece(const std::string& name, SpriteOrName sprite, int startCol, int startRow,
                                        int columns, int rows) {
    // The group is made anew when it is gone or no longer lies inside the view's overlay, so that
    // pieces always join the overlay in use.
    if (!pieces || !pieces->IsInside(view->Overlay())) pieces = Group(view->Overlay(), "Features", {});
    const Vec2 first = view->CellCenter(startCol, startRow);
    const Vec2 last = view->CellCenter(startCol + columns - 1, startRow + rows - 1);
    const Vec2 size = view->CellSize() * Vec2(float(columns), float(rows)) - 8.0f;
    Node& piece = pieces->AddChild(name, {.at = (first + last) / 2.0f});
    // Reveal and Remove require this group to fade the picture, payout and button as one.
    piece.Add<CanvasGroup>();
    Picture(piece, "Picture", {.size = size, .sprite = std::move(sprite), .fit = Fit::Stretch, .radius = 18});
    piece.SetActive(false);
    return piece;
}

SlotFeatureController::Shown SlotFeatureController::BuildTrain(const TrainPlacement& train, int index) {
    Node& node = BuildPiece(fmt::format("Train{}", index), TrainSprite(train.type), train.startCol, train.startRow,
                            train.columnCount, train.rowCount);
    // Half the train's height: with cells 180 high, three rows give 270, and the payout sits at
    // -230, 40 inside the edge.
    const float top = view->CellSize().y * float(train.rowCount) / 2;
    const double pays = GetTrainPayout(train);
    Label& payout = Title(node, "Payout",
                          {.at = {0, -top + 40},
                           .size = {240, 64},
                           .text = FormatNumber(pays, "0.00"),
                           .fontSize = 48,
                           .color = Color::White});
    // The label exists even for a payout of 0, so that Prepare can show it when a later result
    // brings an amount.
    payout.GetNode().SetActive(pays > 0);
    Button& press = RoundButton(node, "PressPlay",
                                {.at = {0, 10},
                                 .size = Vec2(std::min(150.0f, view->CellSize().y * 0.8f)),
                                 .icon = "play",
                                 .color = Color::Parse("#1f9d55").value()});
    press.GetNode().SetActive(false);
    // The button's handler keeps this id and not a pointer, because the pieces move when the list
    // is rebuilt.
    const int id = nextId++;
    press.onClick.Add(this, [this, id] { OnZazuVudorPressPlayClicked(id); });
    return {.id = id,
            .node = node,
            .startCol = train.startCol,
            .columnCount = train.columnCount,
            .startRow = train.startRow,
            .rowCount = train.rowCount,
            .isTrain = true,
            .type = train.type,
            .train = train,
            .pressPlay = press,
            .payout = payout};
}

// Leaves the shown list alone, so that Prepare can compare the old pieces with the new ones.
// Barrels that are held back are stored for the respin board and yield no pieces yet; trains that
// are held back are dropped from this result.
std::vector<SlotFeatureController::Shown> SlotFeatureController::Build(const Placements& placements) {
    std::vector<Shown> built;
    if (barrelsHeldBack) {
        waitingBarrels = {placements.twoSlotBarrels, placements.threeSlotBarrels, {}};
    } else {
        // A reel's three-row barrel stands over any shorter one of the same reel.
        for (const TwoSlotBarrelPlacement& barrel : placements.twoSlotBarrels) {
            if (barrel.reelIndex >= view->ReelCount() ||
                std::ranges::any_of(placements.threeSlotBarrels, [&](const ThreeSlotBarrelPlacement& tall) {
                    return tall.reelIndex == barrel.reelIndex;
                }))
                continue;
            Node& node = BuildPiece(fmt::format("Barrel{}", barrel.reelIndex), "barrel-2", barrel.reelIndex,
                                    barrel.startRow, 1, 2);
            built.push_back({.id = nextId++,
                             .node = node,
                             .startCol = barrel.reelIndex,
                             .startRow = barrel.startRow,
                             .rowCount = 2});
        }
        for (const ThreeSlotBarrelPlacement& barrel : placements.threeSlotBarrels) {
            if (barrel.reelIndex >= view->ReelCount()) continue;
            Node& node = BuildPiece(fmt::format("Barrel{}", barrel.reelIndex), "barrel-3", barrel.reelIndex, 0, 1, 3);
            built.push_back({.id = nextId++, .node = node, .startCol = barrel.reelIndex, .rowCount = 3});
        }
    }
    if (trainsHeldBack) return built;
    // A change in the number of reels counts as a new board, which may warn once more.
    if (view->ReelCount() != setUpReelCount) {
        setUpReelCount = view->ReelCount();
        configurationWarningShown = false;
    }
    std::map<TrainVisualType, int> taken;
    for (const TrainPlacement& train : placements.trains) {
        // The train must end on the board: one that starts at column 3 and spans three columns
        // ends at 6 and is left out on five reels.
        if (train.startCol + train.columnCount > view->ReelCount()) continue;
        // The five-reel board has so many visuals of each colour; a train beyond them is not shown.
        if (view->ReelCount() <= baseReelCount && taken[train.type] >= TrainVisualCount(train.type)) {
            WarnOfConfiguration(
                fmt::format("No reusable {} train visual or position is available for row {}, column {}.",
                            TrainTypeName(train.type), train.startRow, train.startCol));
            continue;
        }
        // Counted only once the train is accepted, so a train that was passed over uses up no
        // visual.
        ++taken[train.type];
        built.push_back(BuildTrain(train, int(std::ranges::count_if(built, &Shown::isTrain))));
    }
    return built;
}

int SlotFeatureController::TrainVisualCount(TrainVisualType type) {
    switch (type) {
    case TrainVisualType::Green: return MaxGreenTrains;
    case TrainVisualType::Red: return MaxRedTrains;
    case TrainVisualType::HorizontalPurple: return MaxHorizontalPurpleTrains;
    case TrainVisualType::VerticalPurple: return MaxVerticalPurpleTrains;
    default: return MaxGoldenTrains;
    }
}

std::string_view SlotFeatureController::TrainTypeName(TrainVisualType type) {
    constexpr std::array names{"Green", "Red", "HorizontalPurple", "VerticalPurple", "Golden"};
    // The names stand in the order of the enum's values, which index them; a new type needs its
    // name at the same position.
    return names.at(std::size_t(type));
}

// Told once for each board that the layout sets up; what follows on the same board is not.
void SlotFeatureController::WarnOfConfiguration(const std::string& message) {
    if (std::exchange(configurationWarningShown, true)) return;
    Log::Warning("[SlotFeatureController] {}", message);
}

// Must run before the reels stop, as OnReelStopped reveals only what is in the shown list. Outside
// the respins the old pieces are destroyed and replaced; during them each old piece is matched
// with the new result and is either kept or sent away.
void SlotFeatureController::Prepare(const Placements& placements) {
    if (!isZazuVudorPresentationActive) {
        ResetFeatures();
        shown = Build(placements);
        return;
    }
    // A respin turns the board into the new result's: what it still holds stays and takes the new amounts, what it
    // no longer holds leaves as the reels stop, and what is new comes in.
    std::vector<Shown> next = Build(placements);
    std::vector<Shown> kept;
    std::vector<std::pair<Shown, bool>> leaving;
    for (Shown& old : shown) {
        const auto same = std::ranges::find_if(next, [&](const Shown& candidate) { return candidate.SameAs(old); });
        if (same == next.end()) {
            // Only a train can be replaced, and only by a new train that shares cells with it. The
            // old one then slides out while the new one, marked immediate, comes in without the
            // hold.
            const bool replaced = old.isTrain && std::ranges::any_of(next, [&](const Shown& candidate) {
                                      return candidate.isTrain && candidate.Overlaps(old);
                                  });
            if (replaced)
                for (Shown& candidate : next)
                    if (candidate.isTrain && candidate.Overlaps(old)) candidate.immediate = true;
            leaving.emplace_back(old, replaced);
            continue;
        }
        // The kept train takes over the whole new placement, as its journey and payout are read
        // from there later.
        if (old.isTrain && same->train) {
            old.train = same->train;
            if (old.payout) {
                const double pays = GetTrainPayout(*old.train);
                old.payout->SetText(FormatNumber(pays, "0.00"));
                old.payout->GetNode().SetActive(pays > 0);
            }
        }
        // The old piece stays with its id, its button and its revealed state, so the node just
        // built for the same place is surplus and would otherwise lie on the board twice.
        if (same->node) same->node->Destroy();
        // Once erased, a new piece can't match a second old one, and what remains after the loop
        // is what has to come in.
        next.erase(same);
        kept.push_back(old);
    }
    for (Shown& added : next) kept.push_back(added);
    // The list has to be up to date before the removals start, because Remove asks it which cells
    // a piece still covers.
    shown = std::move(kept);
    for (auto& [piece, replaced] : leaving) StartRoutine(Remove(piece, replaced));
}

Routine SlotFeatureController::Remove(Shown piece, bool slidesOut) {
    if (!piece.node) co_return;
    // Every way out from here on lowers the count again.
    ++activeLandings;
    CanvasGroup& group = piece.node->Require<CanvasGroup>();
    if (piece.isTrain && !slidesOut) {
        // A train that the result no longer holds goes at once.
        FadeCells(piece, 1);
    } else if (piece.isTrain) {
        co_await Tweens::Sequence(this)
            .SetRealTime()
            .Append(Tweens::Fade(group, 0, trainReplacementDuration).SetEase(Ease::Linear))
            .Join(Tweens::Move(*piece.node, piece.node->Position() + Vec2(trainReplacementSlide, 0),
                               trainReplacementDuration)
                      .SetEase(Ease::InOutSine));
    } else {
        // A barrel holds a moment, then fades as its cells come back.
        co_await WaitRealtime(landingHold);
        // The node may have been destroyed during the hold.
        if (!piece.node) {
            --activeLandings;
            co_return;
        }
        // Cells that a piece in the new list covers stay hidden: if a barrel on rows 0 and 1
        // leaves and a new train takes row 1, only row 0 fades back in. These fades run alongside
        // that of the barrel.
        std::vector<Tween> fades;
        for (int row = piece.startRow; row < piece.startRow + piece.rowCount; ++row)
            if (Image* image = view->CellImage(piece.startCol, row))
                if (!CoversCell(piece.startCol, row))
                    fades.push_back(Tweens::Fade(*image, 1, cellFadeDuration).SetEase(Ease::Linear).SetRealTime());
        co_await Tweens::Fade(piece.node->Require<CanvasGroup>(), 0, cellFadeDuration)
            .SetEase(Ease::Linear)
            .SetRealTime();
    }
    if (piece.node) piece.node->Destroy();
    --activeLandings;
}

// Pieces that are in the list but not yet revealed count as well, so a cell doesn't flash up just
// before its new piece arrives.
bool SlotFeatureController::CoversCell(int column, int row) const {
    return std::ranges::any_of(shown, [&](const Shown& piece) {
        return piece.node && column >= piece.startCol && column < piece.startCol + piece.columnCount &&
               row >= piece.startRow && row < piece.startRow + piece.rowCount;
    });
}

// The pointer leads into the list and is stale once the list is replaced or grows; it must not be
// kept across a wait.
SlotFeatureController::Shown* SlotFeatureController::Find(int id) {
    const auto found = std::ranges::find(shown, id, &Shown::id);
    return found == shown.end() ? nullptr : &*found;
}

void SlotFeatureController::BeginSpinPresentation() {
    // In a respin the pieces stay on the board while the reels turn, and Prepare sorts them out.
    if (isZazuVudorPresentationActive) return;
    // The cells must come back before the reset, which empties the list and by itself restores
    // only the cells hidden for prizes.
    for (const Shown& piece : shown) FadeCells(piece, 1);
    ResetFeatures();
}

void SlotFeatureController::ResetFeatures() {
    // Comes first, so that no reveal or removal resumes on a piece that is destroyed below.
    StopAllRoutines();
    isZazuVudorPresentationActive = false;
    ResetTrainJourneyPresentation();
    completedTrainJourneys.clear();
    isTrainJourneyPlaying = false;
    pressPlayAction = {};
    // The routines stopped above never reach the line that lowers the count, so it is set back
    // here.
    activeLandings = 0;
    for (const Shown& piece : shown)
        if (piece.node) piece.node->Destroy();
    shown.clear();
    // The set is emptied in the same step, so a later reset can't bring up cells that have since
    // been hidden for another reason.
    for (const auto& [column, row] : std::exchange(hiddenZazuVudorSources, {}))
        if (Image* image = view->CellImage(column, row)) image->SetAlpha(1);
    stoppedColumns.assign(std::size_t(std::max(view->ReelCount(), 1)), false);
}

// May be called for the reels in any order. A column outside the board is not recorded, but the
// pieces are still checked.
void SlotFeatureController::OnReelStopped(int column) {
    if (column >= 0 && column < int(stoppedColumns.size())) stoppedColumns[column] = true;
    for (const Shown& piece : shown) {
        if (piece.revealed) continue;
        // A piece waits for all of its columns: a train over columns 1 to 3 comes in when the last
        // of these three has stopped.
        bool landed = true;
        for (int covered = piece.startCol; covered < piece.startCol + piece.columnCount; ++covered)
            landed &= covered < int(stoppedColumns.size()) && stoppedColumns[covered];
        if (landed) StartRoutine(Reveal(piece.id));
    }
}

void SlotFeatureController::RevealAllFeatures() {
    for (const Shown& piece : shown)
        if (!piece.revealed) StartRoutine(Reveal(piece.id));
}

// Sets the alpha at once, without a tween, and skips positions for which the view has no image.
void SlotFeatureController::FadeCells(const Shown& piece, float alpha) {
    for (int column = piece.startCol; column < piece.startCol + piece.columnCount; ++column)
        for (int row = piece.startRow; row < piece.startRow + piece.rowCount; ++row)
            if (Image* image = view->CellImage(column, row)) image->SetAlpha(alpha);
}

Routine SlotFeatureController::Reveal(int id) {
    Shown* found = Find(id);
    if (!found) co_return;
    // Set before the first wait, so that another reel's stop or RevealAllFeatures doesn't start
    // the same piece twice.
    found->revealed = true;
    ++activeLandings;
    // A copy, because Prepare may replace the list during the waits below.
    const Shown piece = *found;
    // It is heard as its reel brings it, before the hold.
    if (piece.node) audio->Play(piece.isTrain ? "train" : "barrel");
    // A train that replaces another comes at once; everything else after a short hold, as its cells fade out.
    if (!piece.immediate) co_await WaitRealtime(landingHold);
    std::vector<Tween> fades;
    for (int column = piece.startCol; column < piece.startCol + piece.columnCount; ++column)
        for (int row = piece.startRow; row < piece.startRow + piece.rowCount; ++row)
            if (Image* image = view->CellImage(column, row)) {
                // A replacing train hides its cells in one step and leaves the list of fades
                // empty, so nothing delays its entry further down.
                if (piece.immediate) image->SetAlpha(0);
                else fades.push_back(Tweens::Fade(*image, 0, cellFadeDuration).SetEase(Ease::Linear).SetRealTime());
            }
    if (!piece.node) {
        --activeLandings;
        co_return;
    }
    CanvasGroup& group = piece.node->Require<CanvasGroup>();
    // Made transparent before it becomes active, or it would show at full strength until the fade
    // begins.
    group.alpha = 0;
    piece.node->SetActive(true);
    if (!piece.isTrain) {
        // A barrel fades in while its cells are still fading out, so the two blend into each
        // other.
        co_await Tweens::Fade(group, 1, cellFadeDuration).SetEase(Ease::Linear).SetRealTime();
    } else {
        // A train, unlike a barrel, waits until its cells are gone.
        for (const Tween& fade : fades) co_await fade;
        const Vec2 at = piece.node->Position();
        // It starts to the left of its place and slides right into the position read above.
        piece.node->SetPosition(at - Vec2(trainSlideDistance, 0));
        const float duration = piece.immediate ? trainReplacementDuration : cellFadeDuration;
        co_await Tweens::Sequence(this)
            .SetRealTime()
            .Append(Tweens::Fade(group, 1, duration).SetEase(Ease::Linear))
            .Join(Tweens::Move(*piece.node, at, duration).SetEase(Ease::OutCubic));
    }
    --activeLandings;
}

// Respins

std::vector<ZazuVudorPrizePlacement>
SlotFeatureController::GetZazuVudorTriggerSingleSlotBarrels(const Matrix& matrix) const {
    // Lists the trigger's gold cells one by one: first those under waiting three-row barrels, then
    // those under two-row barrels, then the single gold symbols of the matrix.
    const int reels = view->ReelCount();
    std::vector<ZazuVudorPrizePlacement> cells;
    // Keeps a cell from being listed twice: a three-row barrel on reel 2 lists its rows 0, 1 and
    // 2, and gold symbols found there in the matrix add nothing.
    std::set<std::pair<int, int>> covered;
    const auto list = [&](int reel, int row) {
        if (covered.insert({reel, row}).second) cells.push_back({.startRow = row, .startCol = reel});
    };
    std::vector<int> tall;
    for (const ThreeSlotBarrelPlacement& barrel : waitingBarrels.threeSlotBarrels) tall.push_back(barrel.reelIndex);
    std::ranges::sort(tall);
    for (const int reel : tall)
        if (reel >= 0 && reel < reels)
            for (int row = 0; row < boardRows; ++row) list(reel, row);
    std::vector<TwoSlotBarrelPlacement> shorter = waitingBarrels.twoSlotBarrels;
    std::ranges::sort(shorter, {}, &TwoSlotBarrelPlacement::reelIndex);
    // A two-row barrel counts only if it starts on row 0 or 1, as the board has three rows, and
    // only if both of its cells are still free.
    for (const TwoSlotBarrelPlacement& barrel : shorter)
        if (barrel.reelIndex >= 0 && barrel.reelIndex < reels && (barrel.startRow == 0 || barrel.startRow == 1) &&
            !covered.contains({barrel.reelIndex, barrel.startRow}) &&
            !covered.contains({barrel.reelIndex, barrel.startRow + 1})) {
            list(barrel.reelIndex, barrel.startRow);
            list(barrel.reelIndex, barrel.startRow + 1);
        }
    // The limits follow the smaller of the board and the matrix, so a short or empty matrix just
    // yields fewer cells.
    for (int reel = 0; reel < std::min(reels, int(matrix.size())); ++reel)
        for (int row = 0; row < std::min(int(matrix[reel].size()), boardRows); ++row)
            if (matrix[reel][row] >= firstGoldId && matrix[reel][row] <= lastGoldId) list(reel, row);
    return cells;
}

// Place and height must both match, and the barrel must be active: one that is still waiting for
// its reveal gives null.
Image* SlotFeatureController::TryGetZazuVudorBarrelAnimationTarget(int reel, int startRow, int rowCount) const {
    for (const Shown& piece : shown)
        if (!piece.isTrain && piece.node && piece.node->IsActive() && piece.startCol == reel &&
            piece.startRow == startRow && piece.rowCount == rowCount)
            return (*piece.node)["Picture"].Get<Image>();
    return nullptr;
}

Task<bool> SlotFeatureController::PlayZazuVudorTriggerPresentation(ZazuVudorTier tier, Matrix entry) {
    // The trains of the trigger leave; the barrels wait to merge into the new board.
    for (const Shown& piece : shown) FadeCells(piece, 1);
    // The reset leaves the waiting barrels alone; they are needed once the new board stands.
    ResetFeatures();
    // Has to follow the reset, which clears it. From here on Prepare carries pieces over, and
    // BeginSpinPresentation leaves them in place.
    isZazuVudorPresentationActive = true;

    SetDarkBackground(true);
    WishGoodLuck();
    audio->Stop("music");
    audio->Play("respin-music");
    co_await PlayZazuVudorIntro(tier);
    co_await PlayTrolley();
    view->SetLayout(tier == ZazuVudorTier::Mega       ? GridLayout::Mega
                    : tier == ZazuVudorTier::Ultimate ? GridLayout::Ultimate
                                                      : GridLayout::Base);
    shown.clear();
    // The new layout may have another number of reels, and none of them has stopped yet.
    stoppedColumns.assign(std::size_t(view->ReelCount()), false);
    const bool applied = view->ApplyMatrix(entry);
    if (!applied) {
        Log::Error("[SlotFeatureController] Server-provided Zazu Vudor entry matrix could not be applied.");
        co_return false;
    }
    // The respins play on the new board in the light.
    SetDarkBackground(false);
    // The new grid merges in, and then the waiting barrels with it, at the size of the layout shown as it grows:
    // the window may turn meanwhile.
    Node& grid = *view->Overlay().Parent();
    const auto grow = [&grid, view = view](double share) { grid.SetScale(view->WindowScale() * float(share)); };
    grow(0.9);
    co_await Tweens::Number(grid, 0.9, 1, 0.35f, grow).SetEase(Ease::OutBack).SetRealTime();
    grow(1);
    if (zazuVudorMergeDelayAfterTrolley > 0) co_await WaitRealtime(zazuVudorMergeDelayAfterTrolley);
    // Both holds must be lifted before Build runs, or it would put the barrels back among the
    // waiting ones and return no pieces.
    barrelsHeldBack = false;
    trainsHeldBack = false;
    shown = Build(std::exchange(waitingBarrels, {}));
    RevealAllFeatures();
    // Returns to the caller only when the barrels have finished landing.
    co_await WaitUntil([this] { return !HasActiveLandings(); });
    co_return true;
}

// Replaces all boxes and leaves the new ones hidden until RevealZazuVudorPrize shows them. The
// list keeps every prize, including those that get no box.
void SlotFeatureController::SetPrizes(const std::vector<ZazuVudorPrizePlacement>& newPrizes) {
    prizes = newPrizes;
    if (!boxes || !boxes->IsInside(view->Overlay())) boxes = Group(view->Overlay(), "GoldBoxes", {});
    boxes->DestroyChildren();
    boxesByPlace.clear();
    for (const ZazuVudorPrizePlacement& prize : prizes) {
        // A box spans one column and must lie wholly on the board: a prize of two rows that starts
        // on row 2 would end at 4, past the three rows, and is passed over.
        if (prize.columnCount != 1 || prize.startCol < 0 || prize.startCol >= view->ReelCount() || prize.startRow < 0 ||
            prize.startRow + prize.rowCount > boardRows || prize.amount < 0)
            continue;
        const Vec2 first = view->CellCenter(prize.startCol, prize.startRow);
        const Vec2 last = view->CellCenter(prize.startCol, prize.startRow + prize.rowCount - 1);
        // The number counts cells row by row over fourteen columns: row 1, column 3 gives 17.
        Node& box = boxes->AddChild(fmt::format("GoldBox{}", prize.startRow * 2 * boardReels + prize.startCol),
                                    {.at = (first + last) / 2.0f});
        Picture(box, "Box",
                {.size = view->CellSize() * Vec2(1, float(prize.rowCount)) - 10.0f,
                 .sprite = "gold-box",
                 .fit = Fit::Stretch,
                 .radius = 16});
        Title(box, "Amount",
              {.size = {view->CellSize().x - 16, 60},
               .text = FormatNumber(prize.amount, "0.00"),
               .fontSize = std::min(52.0f, view->CellSize().x * 0.3f),
               .color = Color::White});
        box.SetActive(false);
        // The height is part of the key, so prizes of one and of two rows that start in the same
        // cell have separate boxes.
        boxesByPlace[{prize.startRow, prize.startCol, prize.rowCount}] = box;
    }
}

Node* SlotFeatureController::GoldBox(const ZazuVudorPrizePlacement& prize) const {
    if (prize.columnCount != 1) return nullptr;
    const auto found = boxesByPlace.find({prize.startRow, prize.startCol, prize.rowCount});
    return found == boxesByPlace.end() ? nullptr : found->second.Get();
}

// Clears the last round's particles, play buttons and boxes, but keeps the boxes' nodes for the
// reveals that follow.
void SlotFeatureController::BeginZazuVudorPrizeReveal() {
    trail->ResetParticles();
    for (Shown& piece : shown) ResetPressPlay(piece);
    if (boxes)
        for (const Ref<Node>& box : boxes->Children()) box->SetActive(false);
}

void SlotFeatureController::RevealZazuVudorPrize(const ZazuVudorPrizePlacement& prize) {
    Node* box = GoldBox(prize);
    if (!box || prize.amount < 0) return;
    for (int row = prize.startRow; row < prize.startRow + prize.rowCount; ++row)
        if (Image* image = view->CellImage(prize.startCol, row)) {
            image->SetAlpha(0);
            // Remembered so that ResetFeatures can make the cell visible again.
            hiddenZazuVudorSources.insert({prize.startCol, row});
        }
    (*box)["Amount"].Require<Label>().SetText(FormatNumber(prize.amount, "0.00"));
    // A tween still running on the box would fight with the scale that is set next.
    Tweens::Kill(*box);
    box->SetScale(1);
    box->SetActive(true);
}

// Doesn't ask for a box, so the cells of a prize without one are hidden here too. The barrel of
// the same place and height is only deactivated and stays in the list.
void SlotFeatureController::CompleteZazuVudorPrizeReveal(const ZazuVudorPrizePlacement& prize) {
    for (int row = prize.startRow; row < prize.startRow + prize.rowCount; ++row)
        if (Image* image = view->CellImage(prize.startCol, row)) {
            image->SetAlpha(0);
            hiddenZazuVudorSources.insert({prize.startCol, row});
        }
    for (const Shown& piece : shown)
        if (!piece.isTrain && piece.node && piece.startCol == prize.startCol && piece.startRow == prize.startRow &&
            piece.rowCount == prize.rowCount)
            piece.node->SetActive(false);
}

Routine SlotFeatureController::PlayZazuVudorCollectionParticles(std::function<void(double)> onCollected) {
    struct Source {
        Ref<Node> node;
        double amount = 0;
        bool isBox = false;
    };
    // Only what is visible is collected: the active boxes with their amounts, then the active
    // trains with their payouts.
    std::vector<Source> sources;
    for (const ZazuVudorPrizePlacement& prize : prizes)
        if (Node* box = GoldBox(prize); box && box->IsActive())
            sources.push_back({*box, std::max(0.0, prize.amount), true});
    for (const Shown& piece : shown)
        if (piece.isTrain && piece.train && piece.node && piece.node->IsActive())
            sources.push_back({piece.node, GetTrainPayout(*piece.train)});
    // Left to right, and in one column from the top.
    std::vector<std::size_t> order(sources.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    // World height grows upwards, so it is negated to put the top first: 300 comes before 100. The
    // index settles ties, which keeps the order the same on each run.
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
        const Vec2 first = sources[a].node->WorldPosition(), second = sources[b].node->WorldPosition();
        return std::tuple(first.x, -first.y, a) < std::tuple(second.x, -second.y, b);
    });
    std::vector<Source> sorted;
    for (const std::size_t index : order) sorted.push_back(sources[index]);
    sources = std::move(sorted);
    // Shared by the copies of the callback, so the sum carries on from one source to the next:
    // amounts of 2, 5 and 1 are reported as 0, 2, 7 and 8.
    const auto total = std::make_shared<double>(0);
    // The 0 is reported even when there is nothing to collect.
    if (onCollected) onCollected(0);
    std::vector<Ref<Node>> nodes;
    for (const Source& source : sources) nodes.push_back(source.node);
    co_await trail->PlaySequentially(
        nodes,
        [sources, total, onCollected](int index) {
            *total += sources.at(std::size_t(index)).amount;
            if (onCollected) onCollected(*total);
        },
        [this, sources](int index) {
            if (sources.at(std::size_t(index)).isBox) audio->Play("sparkle");
        });
}

// Press play

bool SlotFeatureController::ShowZazuVudorPressPlay(std::function<void()> onAllJourneysDone) {
    // Starts a new round of journeys, in which each visible train may be played once. When it
    // returns false the callback is dropped and will not be called, so the caller has to carry on
    // by itself.
    completedTrainJourneys.clear();
    isTrainJourneyPlaying = false;
    pressPlayAction = std::move(onAllJourneysDone);
    for (Shown& piece : shown) ResetPressPlay(piece);
    const bool any = ShowRemainingPressPlay();
    if (!any) pressPlayAction = {};
    return any;
}

bool SlotFeatureController::ShowRemainingPressPlay() {
    bool any = false;
    for (Shown& piece : shown) {
        if (!piece.isTrain || !piece.train || !piece.pressPlay || !piece.node || !piece.node->IsActive() ||
            completedTrainJourneys.contains(piece.id))
            continue;
        any = true;
        // The button pops up and then beats like a heart until it is pressed.
        Node& button = piece.pressPlay->GetNode();
        // Ends the heartbeat of an earlier call, since the buttons of trains not yet played are
        // shown anew after each journey.
        Tweens::Kill(button);
        button.SetScale(0);
        button.SetActive(true);
        piece.pressPlay->SetInteractable(true);
        const float half = pressPlayHeartbeatHalfCycle;
        const float large = pressPlayHeartbeatLargeScale, small = pressPlayHeartbeatSmallScale;
        Tweens::Sequence(button)
            .SetRealTime()
            .Append(Tweens::Scale(button, pressPlayPopupScale, pressPlayPopupDuration).SetEase(Ease::OutCubic))
            .Append(Tweens::Scale(button, 1, pressPlaySettleDuration).SetEase(Ease::OutSine))
            .OnComplete([beating = Ref(button), half, large, small] {
                // The button may have been destroyed or hidden by the time the pop ends; then no
                // heartbeat starts.
                if (!beating || !beating->IsActive()) return;
                // Repeats without end until ResetPressPlay kills the button's tweens.
                Tweens::Sequence(*beating)
                    .SetRealTime()
                    .Append(Tweens::Scale(*beating, large, half).SetEase(Ease::InOutSine))
                    .Append(Tweens::Scale(*beating, small, half).SetEase(Ease::InOutSine))
                    .SetLoops(-1);
            });
    }
    return any;
}

void SlotFeatureController::ResetPressPlay(Shown& piece) {
    if (!piece.pressPlay) return;
    Node& button = piece.pressPlay->GetNode();
    Tweens::Kill(button);
    // The heartbeat may have been cut off at any size.
    button.SetScale(1);
    button.SetActive(false);
}

void SlotFeatureController::OnZazuVudorPressPlayClicked(int id) {
    Shown* piece = Find(id);
    // While a journey plays, the other trains' buttons keep beating, but a press on them is
    // ignored. A train whose journey is done can't be played again either.
    if (isTrainJourneyPlaying || !piece || !piece->train || completedTrainJourneys.contains(id)) return;
    // Set before the journey starts, because its completion clears it.
    isTrainJourneyPlaying = true;
    ResetPressPlay(*piece);
    if (piece->payout) {
        Tweens::Kill(piece->payout->GetNode());
        piece->payout->GetNode().SetActive(false);
    }
    // A journey that can't start counts as done at once, so the other trains and the final
    // callback still get their turn.
    if (!TryStartTrainJourneyPresentation(*piece->train, piece->payout.Get(), {1, 1},
                                          [this, id] { OnTrainJourneyComplete(id); }))
        OnTrainJourneyComplete(id);
}

void SlotFeatureController::OnTrainJourneyComplete(int id) {
    // Must come before the remaining buttons are shown, or this train would be offered again.
    completedTrainJourneys.insert(id);
    isTrainJourneyPlaying = false;
    if (ShowRemainingPressPlay()) return;
    // Taken out before it is called, so it runs once and may itself start a new round of journeys.
    if (auto action = std::exchange(pressPlayAction, {})) action();
}

Routine SlotFeatureController::EndZazuVudorPresentation() {
    co_await PlayTrolley();
    // Read while the respin board still stands, to put its last symbols on the base board below.
    const Matrix last = view->DisplayMatrix();
    if (boxes) boxes->DestroyChildren();
    boxesByPlace.clear();
    prizes.clear();
    isZazuVudorPresentationActive = false;
    // Comes before the layout changes, because the pieces and the hidden cells belong to the
    // respin board.
    ResetFeatures();
    view->SetLayout(GridLayout::Base);
    // The reset sized this for the respin board, so it is sized again for the base board: from 14
    // entries to 5, for example.
    stoppedColumns.assign(std::size_t(view->ReelCount()), false);
    view->ApplyMatrix(last);
    SetDarkBackground(false);
    SetRespinCount(-1);
    audio->Stop("respin-music");
    audio->Play("music");
}

} // namespace Platform::Games::SL_YUXI
