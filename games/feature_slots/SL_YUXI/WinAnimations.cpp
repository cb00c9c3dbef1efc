/*
 * Plays the symbol animations over a stopped board, lending each cell's single animation rig to a
 * win, a train, or both at once. A win goes from its line positions through the display matrix to
 * a list of runtimes, whose loop reports are gathered until the slowest symbol has caught up and
 * the waiting round is told. A train starts from a landed scatter, waits out its lead-in in a
 * routine of its own and then loops, stands or plays the trigger. Every stop of the wins raises a
 * session number, so that late reports and old waits see that their run is over. Cells must be
 * given back through the release functions, or their symbol stays hidden and their rig stays on.
 */
#include "SlotFeatureController.h"
#include "SlotView.h"

// The reel board's win and train animations: each winning symbol plays its rig in the cell's animation layer, and a
// free-game scatter that lands carries a train that pulls in and whistles.

namespace Platform::Games::SL_YUXI {
namespace {

// Fits both train records, landing and trigger, when their own asset does not resolve and an
// authored rig is looked for by name.
const std::vector<std::string> trainAliases = {"train", "engine"};

} // namespace

const std::vector<std::string> SlotView::baseCellRigs = {
    "Symbol_Miner", "Symbol_Donkey", "Symbol_GoldHelmet", "Symbol_Boots", "Symbol_Lantern", "Symbol_A",
    "Symbol_K",     "Symbol_Q",      "Symbol_J",          "Symbol_Wild",  "Symbol_Train",
};

// Frames and rig are looked up independently, so an id may get both, one or neither. On the base
// 5x3 board a rig takes precedence; elsewhere only the frames are used. A name that matches
// nothing leaves an earlier entry for the id as it was. The rig entry is a pointer to the view's
// own record, not a copy.
void SlotView::MapWinAnimation(int id, const std::string& name) {
    Frames frames;
    if (TryResolveNamedWinAnimation(name, frames) && !frames.IsEmpty()) winAnimationFramesByServerId[id] = frames;
    SymbolSkeletalAnimation* record = nullptr;
    std::vector<std::string> aliases;
    if (TryResolveNamedSkeletalWinAnimation(name, record, aliases)) {
        winSkeletalAnimationsByServerId[id] = record;
        winSkeletalAliasesByServerId[id] = aliases;
    }
}

// Matches whole names exactly, case included. True means only that the name is known: the frames
// it hands back may still be empty, which is why the caller tests them too.
bool SlotView::TryResolveNamedWinAnimation(const std::string& name, Frames& frames) const {
    const std::pair<std::vector<std::string_view>, const Frames*> framed[] = {
        {{"zazuvudorscatter", "zazuvudor"}, &animSpritesZazuVudorScatter},
        {{"megazazuvudorscatter", "megazazuvudor"}, &animSpritesMegaZazuVudorScatter},
        {{"ultimatezazuvudorscatter", "ultimatezazuvudor"}, &animSpritesUltimateZazuVudorScatter},
    };
    for (const auto& [names, found] : framed)
        if (std::ranges::find(names, name) != names.end()) {
            frames = *found;
            return true;
        }
    return false;
}

// The first list holds the symbol names to match, the last the words by which an authored rig may
// be found later: "helmet" gives the gold helmet's record with the aliases "goldhelmet" and
// "helmet". On a miss the aliases come back empty and `record` is left untouched.
bool SlotView::TryResolveNamedSkeletalWinAnimation(const std::string& name, SymbolSkeletalAnimation*& record,
                                                   std::vector<std::string>& aliases) {
    // Every other symbol, the scatters among them, has no rig of its own.
    const std::tuple<std::vector<std::string_view>, SymbolSkeletalAnimation*, std::vector<std::string>> rigged[] = {
        {{"miner"}, &skeletalMiner, {"miner", "man"}},
        {{"donkey"}, &skeletalDonkey, {"donkey"}},
        {{"goldhelmet", "helmet"}, &skeletalGoldHelmet, {"goldhelmet", "helmet"}},
        {{"boot", "boots"}, &skeletalBoots, {"boot", "boots", "shoes", "shoe"}},
        {{"lantern"}, &skeletalLantern, {"lantern"}},
        {{"ace", "a"}, &skeletalA, {"a", "ace"}},
        {{"king", "k"}, &skeletalK, {"k", "king"}},
        {{"queen", "q"}, &skeletalQ, {"q", "queen"}},
        {{"jack", "j"}, &skeletalJ, {"j", "jack"}},
        {{"wild"}, &skeletalWild, {"wild"}},
    };
    aliases.clear();
    for (const auto& [names, found, named] : rigged)
        if (std::ranges::find(names, name) != names.end()) {
            record = found;
            aliases = named;
            return true;
        }
    return false;
}

// Asking the animation to start is not enough: the symbol beneath may be hidden only if the frames
// really play on an image that can be seen.
bool SlotView::IsAnimationOverlayReady(const ImageAnimation& animation, const Image& image) {
    return animation.State() == ImageState::PLAYING && image.IsEnabled() && image.GetNode().IsActive();
}

// Null when the board has no such cell. Runtimes keep the returned pointer for as long as they
// play, so the animations must be stopped before the cells are rebuilt.
SlotView::Cell* SlotView::FindCell(int column, int row) {
    for (Cell& cell : cells)
        if (cell.column == column && cell.row == row) return &cell;
    return nullptr;
}

// A missing configuration, or a row count below 1, counts as three rows; only a count that is set
// and differs rules the layout out.
bool SlotView::IsBaseFiveByThreeLayout() const {
    return layout == GridLayout::Base && ReelCount() == 5 &&
           (!hasConfig || config.rowCount < 1 || config.rowCount == 3);
}

// Animation cells

Node* SlotView::TryAcquireAnimationCell(Cell& cell, bool forWin) {
    if (!cell.animationCell || !cell.rig) return nullptr;
    // A cell that a feature covers is not lent, so nothing animates on top of the feature; callers
    // then skip the symbol.
    if (features && features->CoversCell(cell.column, cell.row)) return nullptr;
    (forWin ? cell.lentForWin : cell.lentForTrain) = true;
    // A win shows its frame behind the animation; a train pulls in without one.
    (*winLayer)[fmt::format("WinBox{}", cell.row * ReelCount() + cell.column)].SetActive(cell.lentForWin);
    cell.animationCell->SetActive(true);
    return cell.animationCell.Get();
}

// Ends one of the two loans. The rig is reset and switched off only when neither is left, so a win
// that ends does not take the cell from a train still standing there.
void SlotView::ReleaseAnimationCell(Cell& cell, bool forWin) {
    (forWin ? cell.lentForWin : cell.lentForTrain) = false;
    // Boxes are numbered row by row: with 5 reels, row 1 and column 2 give WinBox7. The frame
    // follows the win's loan alone.
    if (winLayer) (*winLayer)[fmt::format("WinBox{}", cell.row * ReelCount() + cell.column)].SetActive(cell.lentForWin);
    if (cell.lentForWin || cell.lentForTrain || !cell.animationCell) return;
    // A train enlarges the cell and makes its rig transparent while it waits, so both are undone
    // here for the next borrower.
    cell.animationCell->SetScale(1);
    cell.rig->SetToSetupPose();
    cell.rig->GetImage().SetAlpha(1);
    cell.animationCell->SetActive(false);
}

// Rigs

bool SlotView::TryResolveSkeletalAnimation(const SymbolSkeletalAnimation& record,
                                           const std::vector<std::string>& aliases, std::string& asset,
                                           std::string& name, float& timeScale) const {
    // The record's own asset is tried first. Failing that, the first authored rig that both fits
    // the aliases and has the named animation is taken, so the order of `authoredBaseRigs` decides
    // between several.
    asset = record.skeletalDataAsset;
    // The floor keeps a zero or negative scale from freezing the animation or dividing by zero in
    // the duration.
    timeScale = std::max(record.timeScale, 0.01f);
    if (Rigs::TryResolveAnimationName(asset, record.animationName, name)) return true;
    for (const std::string& authored : authoredBaseRigs)
        if (Rigs::SkeletalAssetMatchesAliases(authored, aliases) &&
            Rigs::TryResolveAnimationName(authored, record.animationName, name)) {
            asset = authored;
            return true;
        }
    asset.clear();
    return false;
}

// Length of one pass at the record's speed: a 3 second animation at a scale of 1.5 takes 2
// seconds. Gives 0 when nothing resolves, so a wait for it ends at once.
float SlotView::GetSkeletalAnimationDuration(const SymbolSkeletalAnimation& record,
                                             const std::vector<std::string>& aliases) const {
    std::string asset, name;
    float timeScale = 1;
    if (!TryResolveSkeletalAnimation(record, aliases, asset, name, timeScale)) return 0;
    return Rigs::Duration(asset, name) / std::max(timeScale, 0.01f);
}

// Each key is logged once, however often the problem recurs; wins use a key per cell, trains one
// for landing and one for the trigger.
void SlotView::ReportSkeletalAnimationIssue(const std::string& key, const std::string& message) {
    if (reportedSkeletalAnimationIssues.insert(key).second) Log::Warning("[SlotView] {0}", message);
}

// Wins

Routine SlotView::ShowWins(std::vector<WinLine> lines, WinShow show) {
    // After trains have landed the wins play twice and the round goes on; otherwise a player's own round waits for
    // the first loop and the symbols go on until the next spin, while an unattended one goes on after two.
    const bool afterTrains = HasActiveTrainLandingAnimations();
    // Zero means no required number: the first loop ends the wait and the symbols go on.
    const int required = afterTrains || show.isUnattended ? 2 : 0;
    // Shared, because the callbacks are stored in the view and may outlive this routine.
    const auto done = std::make_shared<bool>(false);
    // The call below first stops the old wins, which raises the session by one. From 4 the new run
    // is therefore 5, and any later stop makes it 6 and ends the wait.
    const int session = winAnimationSession + 1;
    const auto finish = [done] { *done = true; };
    ShowWinningSymbolAnimations(lines, required, required > 0 ? std::function<void()>() : finish,
                                required > 0 ? std::function<void()>(finish) : std::function<void()>());
    // A stop (a new spin, a layout switch) ends the wait as well.
    co_await WaitUntil([this, done, session] { return *done || winAnimationSession != session; });
}

// Works in two passes: it first lends the cells and lists every runtime, then starts them. The
// loop handler asks whether all listed symbols have reached a count, so a start before the list is
// complete could report the first loop too early.
void SlotView::ShowWinningSymbolAnimations(const std::vector<WinLine>& lines, int requiredLoops,
                                           std::function<void()> onFirstLoopComplete,
                                           std::function<void()> onRequiredLoopsComplete) {
    // Must come before the callbacks are stored and the session is read, since stopping clears the
    // one and raises the other.
    StopWinningSymbolAnimations();
    EnsureConfiguration();
    firstWinAnimationLoopCallback = std::move(onFirstLoopComplete);
    winAnimationCompleteCallback = std::move(onRequiredLoopsComplete);
    requiredWinAnimationLoops = std::max(requiredLoops, 0);
    const int session = winAnimationSession;

    // A symbol shared by several lines is listed once, so its cell gets a single runtime.
    std::vector<int> positions;
    for (const WinLine& line : lines)
        for (const int position : line.positions)
            if (std::ranges::find(positions, position) == positions.end()) positions.push_back(position);
    // Positions run row by row: with 5 columns, 7 is column 2, row 1. The lower bound of 1 keeps
    // the division valid when there are neither reels nor a matrix.
    const int columns = std::max(int(currentDisplayMatrix.empty() ? ReelCount() : currentDisplayMatrix.size()), 1);
    const int scatterId = hasConfig ? config.scatterSymbolId : 10;
    const bool base = IsBaseFiveByThreeLayout();
    for (const int position : positions) {
        const int column = position % columns, row = position / columns;
        // Positions outside the board or the matrix are skipped. The negative test comes first,
        // since -3 would give column -3 and must not reach the indexing.
        if (position < 0 || row >= boardRows || column >= ReelCount() || column >= int(currentDisplayMatrix.size()) ||
            row >= int(currentDisplayMatrix[column].size()))
            continue;
        const int id = currentDisplayMatrix[column][row];
        Cell* cell = FindCell(column, row);
        // Scatters take no win animation here; the train functions further down animate them.
        if (id == scatterId || !cell) continue;
        if (base && winSkeletalAnimationsByServerId.contains(id)) {
            // A symbol with a rig plays it or nothing: it never falls back to frames.
            if (!TryAcquireWinAnimationCell(*cell)) continue;
            auto runtime = std::make_shared<WinAnimationRuntime>(WinAnimationRuntime{.cell = cell});
            if (!TryResolveSkeletalAnimation(*winSkeletalAnimationsByServerId.at(id), winSkeletalAliasesByServerId[id],
                                             runtime->skeletalAsset, runtime->skeletalAnimationName,
                                             runtime->skeletalTimeScale)) {
                ReportSkeletalAnimationIssue(
                    fmt::format("win-{0}-{1}", column, row),
                    fmt::format("The 5x3 skeletal child or asset is not configured for the winning symbol at reel {0}, "
                                "row {1}.",
                                column + 1, row + 1));
                // This runtime never joins the active list, so a later stop would not find the
                // cell; it has to be given back now.
                ReleaseWinAnimationCell(*cell);
                continue;
            }
            runtime->isSkeletal = true;
            activeWinAnimations.push_back(runtime);
            continue;
        }
        // Reached by symbols without a rig, and by every symbol on the other layouts, even one
        // that has a rig. Without frames the symbol simply stays still.
        const auto frames = winAnimationFramesByServerId.find(id);
        if (frames == winAnimationFramesByServerId.end() || frames->second.IsEmpty()) continue;
        if (!TryAcquireWinAnimationCell(*cell)) continue;
        ImageAnimation& animation = cell->rig->Animation();
        animation.StopAnimation();
        animation.textureArray = frames->second.textureArray;
        animation.doLoopAnimation = true;
        animation.holdAtLastFrame = false;
        animation.delayBetweenLoop = 0;
        animation.useDynamicFramerate = true;
        animation.dynamicLoopDuration = motion.winSymbolLoopDuration;
        cell->rig->GetImage().SetAlpha(1);
        auto runtime = std::make_shared<WinAnimationRuntime>(WinAnimationRuntime{.cell = cell});
        // The handler holds the runtime weakly, so it does not keep a finished one alive, and
        // carries its session, so a report from a stopped run is ignored.
        runtime->frameLoops =
            animation.onLoopComplete.Add(this, [this, session, weak = std::weak_ptr(runtime)](int loops) {
                if (const WinRuntime held = weak.lock()) HandleWinAnimationLoop(session, held, loops);
            });
        activeWinAnimations.push_back(runtime);
    }
    // With nothing to play no loop would ever be reported, so the callbacks are run at once and
    // the round does not hang.
    if (activeWinAnimations.empty()) return CompleteUnavailableWinAnimation();

    // Goes through a copy, as a callback that runs during a start may stop the wins and empty the
    // list.
    for (const WinRuntime& runtime : std::vector(activeWinAnimations)) {
        Cell& cell = *runtime->cell;
        bool started = false;
        if (runtime->isSkeletal) {
            cell.rig->SetAsset(runtime->skeletalAsset);
            started = cell.rig->Play(runtime->skeletalAnimationName, true, runtime->skeletalTimeScale,
                                     [this, session, weak = std::weak_ptr(runtime)](int) {
                                         // The count the rig passes is ignored; the runtime keeps
                                         // its own and adds one for each pass.
                                         if (const WinRuntime held = weak.lock())
                                             HandleWinAnimationLoop(session, held, held->completedLoops + 1);
                                     });
        } else {
            cell.rig->Animation().StartAnimation();
            started = IsAnimationOverlayReady(cell.rig->Animation(), cell.rig->GetImage());
        }
        // The animation stands in the symbol's place.
        runtime->baseImageWasEnabled = cell.image->IsEnabled();
        // A symbol whose animation did not start stays visible. The state saved just above is what
        // the stop gives back.
        if (started) cell.image->SetEnabled(false);
    }
}

// The slowest symbol decides: with two loops required and counts of 2, 1 and 2, nothing is
// completed until the second symbol finishes another pass.
void SlotView::HandleWinAnimationLoop(int session, const WinRuntime& runtime, int loops) {
    if (!runtime || session != winAnimationSession) return;
    runtime->completedLoops = std::max(runtime->completedLoops, loops);
    const auto allReached = [this](int count) {
        return std::ranges::all_of(activeWinAnimations,
                                   [count](const WinRuntime& active) { return active->completedLoops >= count; });
    };
    if (!firstWinAnimationLoopReported && allReached(1)) {
        firstWinAnimationLoopReported = true;
        // The slot is emptied before the call, so the callback runs once even if it starts a new
        // show of wins.
        if (auto callback = std::exchange(firstWinAnimationLoopCallback, {})) callback();
    }
    // The callback above may have stopped this run or begun another, whose counts must not be
    // judged here.
    if (session != winAnimationSession || requiredWinAnimationLoops == 0) return;
    if (!allReached(requiredWinAnimationLoops)) return;
    // Taken out before the stop below, which clears it. It is called last, when the state is
    // settled, so it may start new wins itself.
    auto callback = std::exchange(winAnimationCompleteCallback, {});
    // Rigs go on looping with nothing left to report; frames give the symbols back.
    if (!activeWinAnimations.empty() &&
        std::ranges::all_of(activeWinAnimations, [](const WinRuntime& active) { return active->isSkeletal; }))
        requiredWinAnimationLoops = 0;
    else StopWinningSymbolAnimations();
    if (callback) callback();
}

// Both callbacks are taken out and the state is closed before either runs, so a new run started by
// the first is not overwritten. Completion is reported only if loops were required.
void SlotView::CompleteUnavailableWinAnimation() {
    auto first = std::exchange(firstWinAnimationLoopCallback, {});
    auto complete = std::exchange(winAnimationCompleteCallback, {});
    const int required = std::exchange(requiredWinAnimationLoops, 0);
    firstWinAnimationLoopReported = true;
    if (first) first();
    if (required > 0 && complete) complete();
}

void SlotView::StopWinningSymbolAnimations() {
    // Raised before anything is undone, so that a report arriving during the clean-up is already
    // out of date.
    ++winAnimationSession;
    for (const WinRuntime& runtime : std::exchange(activeWinAnimations, {})) {
        Cell& cell = *runtime->cell;
        ImageAnimation& animation = cell.rig->Animation();
        // The rig's animation outlives the win; a handler left on it would stay there and pile up
        // with each show.
        animation.onLoopComplete.Remove(runtime->frameLoops);
        animation.doLoopAnimation = false;
        cell.rig->SetToSetupPose();
        if (cell.image) cell.image->SetEnabled(runtime->baseImageWasEnabled);
        ReleaseWinAnimationCell(cell);
    }
    // Dropped without being called: whoever waits notices the new session instead.
    firstWinAnimationLoopCallback = {};
    winAnimationCompleteCallback = {};
    requiredWinAnimationLoops = 0;
    firstWinAnimationLoopReported = false;
}

// Trains on the scatters

void SlotView::ConfigureTrainLandingWinSequence(bool shouldWait, int requiredLoops, bool deferUntilReelsStop) {
    // Applies to trains that land afterwards as well as to those in their lead-in. With deferral
    // on, they hold there until `trainLandingAnimationsReleased` turns true.
    stopTrainLandingAnimationsBeforeWins = shouldWait;
    deferTrainLandingAnimationsUntilReelsStop = deferUntilReelsStop;
    // At least one pass, so a train that has not pulled in yet, with a count of 0, is always
    // waited for.
    requiredTrainLandingLoopsBeforeWins = std::max(1, requiredLoops);
    trainLandingAnimationsReleased = !deferUntilReelsStop;
}

// Switching off also clears the trains already there; switching on starts none until a reel is
// reported.
void SlotView::ConfigureTrainLandingAnimations(bool shouldPlay) {
    trainLandingAnimationsEnabled = shouldPlay;
    if (!shouldPlay) StopTrainSymbolAnimations();
}

// Compares identity, not content. Routines ask this after each wait, because a stop may have taken
// their train off the list meanwhile.
bool SlotView::IsActive(const TrainRuntime& runtime) const {
    return std::ranges::find(activeTrainAnimations, runtime) != activeTrainAnimations.end();
}

// Reads the display matrix, which must already hold the symbols this reel has landed on. Rows
// beyond the visible board are left out.
void SlotView::StartTrainLandingAnimationsForReel(int column) {
    if (!trainLandingAnimationsEnabled || column < 0 || column >= int(currentDisplayMatrix.size())) return;
    const std::vector<int>& ids = currentDisplayMatrix[column];
    const int scatterId = hasConfig ? config.scatterSymbolId : 10;
    for (int row = 0; row < std::min(int(ids.size()), boardRows); ++row)
        if (ids[row] == scatterId)
            if (Cell* cell = FindCell(column, row)) StartTrainLandingAnimation(*cell);
}

void SlotView::StartTrainLandingAnimation(Cell& cell) {
    if (!IsBaseFiveByThreeLayout()) return;
    // A repeated call for the same reel does not put a second train on a cell.
    if (std::ranges::any_of(activeTrainAnimations, [&](const TrainRuntime& active) { return active->cell == &cell; }))
        return;
    if (!cell.image || !TryAcquireTrainAnimationCell(cell)) return;
    auto runtime = std::make_shared<TrainSymbolAnimationRuntime>(
        TrainSymbolAnimationRuntime{.cell = &cell, .baseImageWasEnabled = cell.image->IsEnabled()});
    // The scatter swells into its box while the train waits to pull in, and the train comes at that size.
    cell.image->GetNode().SetScale(motion.trainSymbolScale);
    cell.animationCell->SetScale(motion.trainSymbolScale);
    // Listed before its routine starts, because the routine gives up on a train that is not
    // listed.
    activeTrainAnimations.push_back(runtime);
    // The cell is already switched on, so the rig is kept invisible until the train pulls in and
    // the scatter shows alone.
    cell.rig->GetImage().SetAlpha(0);
    runtime->delayedStartRoutine = StartRoutine(StartTrainLandingAnimationAfterBox(runtime));
}

Routine SlotView::StartTrainLandingAnimationAfterBox(TrainRuntime runtime) {
    while (deferTrainLandingAnimationsUntilReelsStop && !trainLandingAnimationsReleased) {
        if (!IsActive(runtime)) co_return;
        co_await NextFrame();
    }
    if (trainBoxLeadInDelay > 0) co_await Wait(trainBoxLeadInDelay);
    if (!IsActive(runtime)) co_return;
    runtime->animationStarted = StartTrainSkeletalAnimation(runtime, skeletalTrainLanding, true);
    if (runtime->animationStarted) {
        audio->Play("train-landing");
        // The scatter is swapped for the rig only after the rig has started, so a failed start
        // never leaves the cell empty.
        runtime->cell->image->SetEnabled(false);
        runtime->cell->rig->GetImage().SetAlpha(1);
    } else {
        // Taken off the list so that the waits for landed trains do not wait for one that will not
        // come.
        std::erase(activeTrainAnimations, runtime);
        RestoreTrainAnimationRuntime(runtime);
    }
}

// `loop` tells landing from trigger: only a looping train reports its passes. The trigger plays
// once and is timed by its duration instead.
bool SlotView::StartTrainSkeletalAnimation(const TrainRuntime& runtime, const SymbolSkeletalAnimation& record,
                                           bool loop) {
    std::string asset, name;
    float timeScale = 1;
    if (!runtime->cell->rig || !TryResolveSkeletalAnimation(record, trainAliases, asset, name, timeScale)) {
        ReportSkeletalAnimationIssue(loop ? "train-landing" : "train-trigger",
                                     "Assign the Train skeletal asset and animation name in the 5x3 Train skeletal "
                                     "settings.");
        return false;
    }
    SkeletalGraphic& rig = *runtime->cell->rig;
    rig.SetAsset(asset);
    std::function<void(int)> onLoop;
    if (loop)
        onLoop = [this, weak = std::weak_ptr(runtime)](int) {
            if (const TrainRuntime held = weak.lock())
                HandleTrainLandingAnimationLoop(held, held->completedLandingLoops + 1);
        };
    return rig.Play(name, loop, timeScale, std::move(onLoop));
}

// With one pass required, the first report already turns looping off. Without a configured wait
// the train loops until it is stopped.
void SlotView::HandleTrainLandingAnimationLoop(const TrainRuntime& runtime, int loops) {
    runtime->completedLandingLoops = std::max(runtime->completedLandingLoops, loops);
    // Once the wins may go on, the train ends its pass and stands.
    if (stopTrainLandingAnimationsBeforeWins && runtime->completedLandingLoops >= requiredTrainLandingLoopsBeforeWins)
        runtime->cell->rig->SetLooping(false);
}

// Returns at once when no wait is configured or no train is listed. Trains still in their lead-in
// are waited for too, and a stop empties the list and so ends the wait.
Routine SlotView::WaitForTrainLandingAnimationsBeforeWins() {
    if (!stopTrainLandingAnimationsBeforeWins) co_return;
    co_await WaitUntil([this] {
        return std::ranges::none_of(activeTrainAnimations, [this](const TrainRuntime& active) {
            return active->completedLandingLoops < requiredTrainLandingLoopsBeforeWins;
        });
    });
}

// Trains in their lead-in do not count. One that has finished its passes and stands still does,
// until the trains are stopped.
bool SlotView::HasActiveTrainLandingAnimations() const {
    return std::ranges::any_of(activeTrainAnimations,
                               [](const TrainRuntime& active) { return active->animationStarted; });
}

Routine SlotView::PlayFreeGameTrainTriggerAnimation() {
    // A copy, since the list may change during the waits below; each train is checked against the
    // live list again before it is used.
    std::vector<TrainRuntime> selected = activeTrainAnimations;
    if (!IsBaseFiveByThreeLayout() || selected.empty()) co_return;
    // Trains still in their lead-in pull in first.
    co_await WaitUntil([&] {
        return std::ranges::none_of(
            selected, [this](const TrainRuntime& held) { return IsActive(held) && !held->animationStarted; });
    });
    std::erase_if(selected, [this](const TrainRuntime& held) { return !IsActive(held) || !held->animationStarted; });
    if (selected.empty()) co_return;
    const float duration = GetSkeletalAnimationDuration(skeletalTrainTrigger, trainAliases);
    bool any = false;
    // `|=` starts every train; a short-circuiting `||` would stop at the first that succeeds.
    for (const TrainRuntime& held : selected) any |= StartTrainSkeletalAnimation(held, skeletalTrainTrigger, false);
    if (!any) co_return;
    audio->Play("train-trigger");
    co_await Wait(duration);
    audio->Stop("train-trigger");
}

void SlotView::RestoreTrainAnimationRuntime(const TrainRuntime& runtime) {
    Cell& cell = *runtime->cell;
    if (cell.image) {
        cell.image->SetEnabled(runtime->baseImageWasEnabled);
        // Looks at the symbol shown now, which may differ from the one the train landed on: a
        // scatter keeps its swollen size, anything else returns to 1. The matrix must still
        // contain this cell, as `at` throws otherwise.
        const int id = currentDisplayMatrix.at(cell.column).at(cell.row);
        cell.image->GetNode().SetScale(hasConfig && id == config.scatterSymbolId ? motion.trainSymbolScale : 1);
    }
    ReleaseTrainAnimationCell(cell);
}

void SlotView::StopTrainSymbolAnimations() {
    audio->Stop("train-trigger");
    for (const TrainRuntime& runtime : std::exchange(activeTrainAnimations, {})) {
        // Stopped first, so that a train in its lead-in cannot pull in on a cell already given
        // back.
        runtime->delayedStartRoutine.Stop();
        // While a win also holds the cell, the pose belongs to the win and is left alone.
        if (!runtime->cell->lentForWin) runtime->cell->rig->SetToSetupPose();
        RestoreTrainAnimationRuntime(runtime);
    }
    // Back to the defaults, so a wait or a deferral has to be configured again after each stop.
    stopTrainLandingAnimationsBeforeWins = false;
    requiredTrainLandingLoopsBeforeWins = 1;
    deferTrainLandingAnimationsUntilReelsStop = false;
    trainLandingAnimationsReleased = true;
}

void SlotView::StopWinAnimations() {
    // Wins go first: once their loans are over, stopping the trains can reset the shared rigs and
    // switch the cells off.
    StopWinningSymbolAnimations();
    StopTrainSymbolAnimations();
    StopZazuVudorConversionAnimations();
    StopZazuVudorBarrelIdleAnimations();
}

} // namespace Platform::Games::SL_YUXI
