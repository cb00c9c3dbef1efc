/*
 * Drives a board of reels, each a strip of result pictures with filler pictures stacked above
 * them, behind a masked window. `StartSpin` loops the strips over their fillers; `Land` stores the
 * result in `currentDisplayMatrix` and lets `StopSpinSequence` run one `StopSingleReel` for each
 * column, which writes the pictures from that matrix and drops them into place. `RespinReel` takes
 * a single column through the same cycle and stop. `isSpinning` keeps spins and respins from
 * overlapping, and `anticipatedReels` holds the columns still to land under a glow.
 */
#include "kit/buffer_reels/BufferReels.h"

#include "kit/buffer_reels/WinPresenter.h"
#include "kit/reels/StripMotion.h"

namespace Kit {

Vec2 BufferSymbolTable::SizeOf(int id) const {
    const auto size = sizes.find(id);
    return size == sizes.end() ? normalSymbolSize : size->second;
}

BufferReels::BufferReels(Node& area, GameAudio& audio, const BufferReelOptions& options)
    : options(options), audio(audio), window(Group(area, "Window")) {
    window->Add<RectMask>();
    setup.reelCount = options.reelCount;
    setup.rowCount = options.rowCount;
    currentDisplayMatrix.assign(options.reelCount, std::vector<int>(options.rowCount));
    for (int column = 0; column < options.reelCount; ++column) BuildReel(column);
    // Built after the reels. Where the game shows wins with its own view, `wins` stays unset.
    if (options.presentsWins) wins = area.Add<WinPresenter>(area, *this, audio, options.wins);
}

void BufferReels::OnDestroy() { KillAllTweens(); }

// The grid is centred on 0 and y grows upwards. With five columns of 262 and three rows of 245,
// column 0, row 0 is at (-524, 245). Negative rows lie above the window: row -1 is at y = 490.
Vec2 BufferReels::PositionOf(int column, int row) const {
    return {(float(column) - float(options.reelCount - 1) / 2) * options.columnWidth,
            (float(options.rowCount - 1) / 2 - float(row)) * options.symbolHeight};
}

void BufferReels::BuildReel(int column) {
    Reel reel;
    // The slot holds the reel's x and the strip inside it moves in y alone, so a glow on the slot
    // stays put while the strip turns.
    Node& slot = window->AddChild(fmt::format("Reel{}", column), {.at = {PositionOf(column, 0).x, 0}});
    // Shown from the landing of the reel before an anticipated one to its own.
    glows.Add(slot, options.glowSprite,
              {options.columnWidth * 1.5f, options.symbolHeight * float(options.rowCount) * 1.1f});
    reel.strip = slot.AddChild("Strip");
    for (int row = 0; row < options.rowCount; ++row)
        reel.display.emplace_back(Picture(*reel.strip, fmt::format("Row{}", row), {.at = {0, PositionOf(0, row).y}}));
    // Index 0 lies right above the top result row, and higher indices go further up.
    for (int index = 0; index < options.bufferRowsAbove; ++index) {
        const float y = PositionOf(0, -1 - index).y;
        reel.buffer.emplace_back(Picture(*reel.strip, fmt::format("Buffer{}", index), {.at = {0, y}}));
    }
    // With three of five rows shown these are rows 1 to 3. Taps report the row of the whole grid,
    // not that of the window.
    for (int row = options.FirstShownRow(); row < options.FirstShownRow() + options.ShownRows(); ++row) {
        Node& target = reel.display[row]->GetNode();
        target.Add<PointerEvents>().onClick.Add(this, [this, column, row, cell = Ref(target)] {
            if (symbolTapsBlocked) return;
            // Looked up at the click, so the tap gives the id the matrix holds at that moment.
            const int id = currentDisplayMatrix.at(column).at(row);
            onSymbolTapped.Raise({column, row, id, cell});
        });
    }
    reels.push_back(std::move(reel));
}

Sprite BufferReels::GetSymbolSprite(int id) const {
    if (id >= 0 && id < options.symbols.symbolCount) return Assets::GetSprite(fmt::format("symbol/{}", id));
    Log::Warning("[SlotView] Invalid symbolId {0}, using default sprite 0. Total sprites: {1}", id,
                 options.symbols.symbolCount);
    return Assets::GetSprite("symbol/0");
}

Frames BufferReels::WinFrames(int, int, int id) const {
    return Frames::Named(fmt::format("{}/{}", options.winSequences, id));
}

Frames BufferReels::StackFrames(int, int height, int) const {
    return Frames::Named(fmt::format("{}/{}", options.wins.stackSequences, height));
}

// An unknown id shows picture 0, but at the normal size, even if `sizes` has an entry for 0.
void BufferReels::ApplySymbol(Image& image, int id) const {
    image.SetSprite(GetSymbolSprite(id));
    const bool isKnown = id >= 0 && id < options.symbols.symbolCount;
    image.GetNode().SetSize(isKnown ? options.symbols.SizeOf(id) : options.symbols.normalSymbolSize);
}

void BufferReels::SetColumnReelsVisible(bool visible) {
    for (const Reel& reel : reels) reel.strip->SetActive(visible);
}

void BufferReels::SetFillerRules(FillerRules rules) {
    fillerRules = std::move(rules);
    // The lists are built from the rules on first use, so they have to be dropped with the old
    // ones.
    fillers.reset();
}

// Builds the lists for both modes and every reel once, then picks by `useFreeGamesFiller`;
// switching the mode needs no rebuild. The returned reference holds until `SetFillerRules` drops
// the lists.
const std::vector<int>& BufferReels::FillerIds(int column) {
    if (!fillers) {
        fillers.emplace();
        for (int mode = 0; mode < 2; ++mode) {
            const std::vector<int>& wildReels = mode ? fillerRules.freeGameWildReels : fillerRules.mainGameWildReels;
            for (int reel = 0; reel < options.reelCount; ++reel) {
                std::vector<int> ids;
                for (int id = 0; id < options.symbols.symbolCount; ++id) {
                    // An empty list of wild reels sets no limit: the wild then passes on every
                    // reel unless it is excluded.
                    const bool isWildOff = id == fillerRules.wildSymbolId && !wildReels.empty() &&
                                           std::ranges::find(wildReels, reel) == wildReels.end();
                    const bool isExcluded = std::ranges::find(fillerRules.excluded, id) != fillerRules.excluded.end() ||
                                            (mode && std::ranges::find(fillerRules.freeGamesExcluded, id) !=
                                                         fillerRules.freeGamesExcluded.end());
                    if (!isWildOff && !isExcluded) ids.push_back(id);
                }
                (*fillers)[mode].push_back(std::move(ids));
            }
        }
    }
    return (*fillers)[useFreeGamesFiller ? 1 : 0].at(column);
}

// Copies the column from `currentDisplayMatrix`, which must hold the new ids by now, and draws new
// fillers; where the rules leave none, symbol 0 is used. Unless `isInitial` is set the strip stays
// where it is, and the caller places it.
void BufferReels::WriteReel(int column, bool isInitial) {
    Reel& reel = reels.at(column);
    for (int row = 0; row < options.rowCount; ++row) {
        const int id = currentDisplayMatrix.at(column).at(row);
        ApplySymbol(*reel.display[row], id);
        // Called after the picture and size are set, so that an override can still change the
        // cell.
        OnCellWritten(column, row, *reel.display[row], id);
    }
    const std::vector<int>& ids = FillerIds(column);
    for (const Ref<Image>& image : reel.buffer)
        ApplySymbol(*image, ids.empty() ? 0 : ids[Random::Range(0, int(ids.size()))]);
    if (isInitial) reel.strip->SetY(0);
}

void BufferReels::OnCellWritten(int, int, Image&, int) {}

// The rest of the class indexes by `reelCount` and `rowCount`, so a matrix of another shape must
// not get into `currentDisplayMatrix`.
bool BufferReels::IsWhole(const Matrix& matrix) const {
    const auto isWhole = [this](const std::vector<int>& column) { return int(column.size()) == options.rowCount; };
    return int(matrix.size()) == options.reelCount && std::ranges::all_of(matrix, isWhole);
}

void BufferReels::SetInitialMatrix(const Matrix& matrix) {
    // A matrix that doesn't fit is ignored and the board keeps what it shows, whereas `Land`
    // throws.
    if (!IsWhole(matrix)) return;
    currentDisplayMatrix = matrix;
    for (int column = 0; column < options.reelCount; ++column) WriteReel(column, true);
}

// The win presentation is cleared first, and stays cleared even if the matrix doesn't fit.
void BufferReels::RestoreBoard(const Matrix& matrix) {
    if (wins) {
        wins->ForgetHiddenCells();
        wins->ClearWinPresentation();
    }
    SetInitialMatrix(matrix);
}

// Stops the strips where they stand; `isSpinning` is left as it is.
void BufferReels::KillAllTweens() {
    for (Reel& reel : reels) reel.motion.Kill();
    if (wins) wins->ClearWinPresentation();
}

void BufferReels::StartSpin(bool together) {
    if (isSpinning) return;
    // Set before the cycles begin, because the end of a pull-up loops the strip only while this
    // holds.
    isSpinning = true;
    if (wins) wins->ForgetHiddenCells();
    KillAllTweens();
    if (wins) wins->ClearDim();
    glows.SetAll(false);
    OnSpinStart();
    PlaySpinCue();
    for (int column = 0; column < options.reelCount; ++column) {
        const std::vector<int>& ids = FillerIds(column);
        for (const Ref<Image>& image : reels[column].buffer)
            ApplySymbol(*image, ids.empty() ? 0 : ids[Random::Range(0, int(ids.size()))]);
        // At a stagger of 0.08 s the fifth reel starts 0.32 s after the first.
        StartCycle(column, together ? 0 : options.reelStartStagger * float(column));
    }
}

// Ends at once, changing nothing, if the board is spinning, the column doesn't exist or `ids` is
// not exactly one reel long.
Routine BufferReels::RespinReel(int column, std::vector<int> ids, float seconds, Landing landing) {
    if (isSpinning || column < 0 || column >= options.reelCount || int(ids.size()) != options.rowCount) co_return;
    isSpinning = true;
    respinStopRequested = false;
    if (wins) wins->ClearWinPresentation();
    PlaySpinCue();
    // The respun reel is the one held: it turns under its glow with the anticipation cue, and its landing ends both.
    anticipatedReels = {column};
    glows.Show(column, options.respinGlowColor.value_or(ReelGlows::HeldColor()));
    // Cleared so that `PlayAnticipation` starts the cue for this respin too.
    isAnticipating = false;
    PlayAnticipation();
    const std::vector<int>& fillers = FillerIds(column);
    for (const Ref<Image>& image : reels[column].buffer)
        ApplySymbol(*image, fillers.empty() ? 0 : fillers[Random::Range(0, int(fillers.size()))]);
    StartCycle(column, 0);
    // Counted from the start of the cycle, so `seconds` includes the pull-up.
    const double until = Clock::Time() + seconds;
    co_await WaitUntil([this, until] { return respinStopRequested || Clock::Time() >= until; });
    // Stored only now, right before the stop that writes it to the strip; until then the matrix
    // holds the old ids.
    currentDisplayMatrix[column] = std::move(ids);
    // A stop asked for during the wait overrides the landing the caller chose.
    co_await StopSingleReel(column, 0, respinStopRequested ? Landing::Quick : landing);
    isSpinning = false;
    audio->Stop(options.spinCue);
    audio->Stop("anticipation");
}

// Pulls the strip up a little, lets it back and then loops it downwards. The travel is exactly the
// height of the fillers: 16 rows of 245 make 3920 units, about 0.65 s at a speed of 6000. At its
// end the topmost filler stands in the place of row 0; any further and the top of the window would
// be empty.
void BufferReels::StartCycle(int column, float delay) {
    Reel& reel = reels[column];
    const float travel = options.symbolHeight * float(options.bufferRowsAbove);
    // The old motion has to go first, or two tweens would move the same strip.
    reel.motion.Kill();
    reel.motion = Tweens::Sequence(this)
                      .AppendInterval(delay)
                      .Append(Tweens::MoveY(*reel.strip, options.anticipationUpDistance, options.anticipationUpDuration)
                                  .SetEase(Ease::OutQuad))
                      .Append(Tweens::MoveY(*reel.strip, 0, options.anticipationUpDuration / 2).SetEase(Ease::InQuad))
                      .OnComplete([this, column, travel] {
                          // If the spin ended during the pull-up, the strip must not start an
                          // endless loop.
                          if (!isSpinning) return;
                          Reel& cycling = reels[column];
                          cycling.strip->SetY(0);
                          // One linear tween that repeats: nothing of the view runs for a turning reel.
                          cycling.motion = Tweens::MoveY(*cycling.strip, -travel, travel / options.spinSpeed)
                                               .SetEase(Ease::Linear)
                                               .SetLoops(-1, Loop::Restart);
                      });
}

// Of the ids {1, 0, 1, 0, 1} with three of five rows shown, only the middle 1 counts, and it is
// given as window row 1. The second condition of the loop stops at the end of a reel that is too
// short.
std::vector<int> BufferReelOptions::ShownRowsOf(const std::vector<int>& ids, int id) const {
    std::vector<int> rows;
    for (int row = 0; row < ShownRows() && FirstShownRow() + row < int(ids.size()); ++row)
        if (ids[FirstShownRow() + row] == id) rows.push_back(row);
    return rows;
}

bool BufferReels::IsTriggerOn(int column) const {
    return anticipation.symbolId >= 0 &&
           !options.ShownRowsOf(currentDisplayMatrix.at(column), anticipation.symbolId).empty();
}

// Counts the trigger symbols from left to right and holds the reels reached while just one is
// lacking. With a threshold of 3 and one trigger each on reels 0, 1 and 3, reels 2 and 3 are held;
// reel 3 completes the trigger, so reel 4 stops normally.
std::set<int> BufferReels::ComputeAnticipatedReels(const Matrix& result) const {
    std::set<int> anticipated;
    if (anticipation.symbolId < 0) return anticipated;
    const int threshold = anticipation.minTrigger < 1 ? 3 : anticipation.minTrigger;
    int count = 0;
    for (int column = 0; column < int(result.size()); ++column) {
        // Tested before the reel's own symbols are added: what stands to its left decides whether
        // it is held.
        if (count >= threshold - 1) anticipated.insert(column);
        count += int(options.ShownRowsOf(result[column], anticipation.symbolId).size());
        if (count >= threshold) break;
    }
    return anticipated;
}

// A quick landing gets the long time as well, but it holds no reels, so the value never adds to
// its delays.
float BufferReels::Hold(Landing landing) const {
    return landing == Landing::Turbo ? options.anticipationExtraTimeTurbo : options.anticipationExtraTime;
}

Routine BufferReels::Land(Matrix matrix, Landing landing) {
    // A column past the reels is told of and left out; the reels that there are land.
    for (int column = options.reelCount; column < int(matrix.size()); ++column)
        Log::Error("SetReelSymbols: Invalid column index {0}, max is {1}", column, options.reelCount - 1);
    // Cut before the shape is checked, so surplus columns are only logged. Too few columns, or a
    // column of the wrong length, still throw.
    if (int(matrix.size()) > options.reelCount) matrix.resize(options.reelCount);
    if (!IsWhole(matrix)) throw std::invalid_argument("the matrix does not fit the reels");
    currentDisplayMatrix = std::move(matrix);
    // Nothing turns, so the result is written straight to the strips without a drop.
    if (!isSpinning) {
        for (int column = 0; column < options.reelCount; ++column) WriteReel(column, landing == Landing::Quick);
        co_return;
    }
    RestartRoutine(stopping, StopSpinSequence(landing));
    co_await stopping;
}

// Starts all the stops at once, each with its own delay, then waits for them. With a stagger of
// 0.12 s, a hold of 2 s and reels 2 and 3 held, the five reels begin to land after 0, 0.12, 2.24,
// 4.36 and 4.48 s.
Routine BufferReels::StopSpinSequence(Landing landing) {
    const bool quick = landing == Landing::Quick;
    const float stagger = quick ? options.quickStopStagger : options.reelStopStagger;
    const float duration = quick ? options.quickStopDuration : options.stopDuration;
    const float hold = Hold(landing);
    anticipatedReels = quick ? std::set<int>{} : ComputeAnticipatedReels(currentDisplayMatrix);
    // Reset before the reels start, since each of them adds to it as it lands.
    landedReels = 0;
    isAnticipating = false;
    int held = 0;
    for (int column = 0; column < options.reelCount; ++column) {
        // A held reel counts itself, and reels to its right keep the delay, so the order from left
        // to right is kept.
        held += int(anticipatedReels.contains(column));
        StartRoutine(StopSingleReel(column, stagger * float(column) + hold * float(held), landing));
    }
    const float last = stagger * float(options.reelCount - 1) + hold * float(anticipatedReels.size());
    if (!options.countsLandings) {
        co_await Wait(last + duration);
    } else {
        // In the example above, with a stop of 0.5 s and a margin of 2 s, the wait gives up after
        // 6.98 s. The spin then ends all the same, so a reel that never lands can't block the next
        // one.
        const double giveUp = Clock::Time() + last + duration + options.landingTimeoutMargin;
        co_await WaitUntil([&] { return landedReels >= options.reelCount || Clock::Time() >= giveUp; });
        if (landedReels < options.reelCount)
            Log::Warning("[SlotView] Only {0} of {1} reels reported landing — carrying on.", landedReels,
                         options.reelCount);
    }
    isSpinning = false;
    audio->Stop(options.spinCue);
    audio->Stop("anticipation");
}

// Swaps the turning strip for the result in one step: the motion is killed, the pictures are
// written and the strip is set one row up, with no wait in between. Then it eases down to 0.
Routine BufferReels::StopSingleReel(int column, float delay, Landing landing) {
    if (delay > 0) co_await Wait(delay);
    Reel& reel = reels[column];
    reel.motion.Kill();
    WriteReel(column, false);
    reel.strip->SetY(options.symbolHeight);
    OnReelStopping(column);
    if (options.anticipatesAsLandingBegins) AnticipateAfter(column);
    if (landing == Landing::Quick) {
        // The quick stop's duration is split 0.3 to 0.7: 0.2 s gives 0.06 s and 0.14 s.
        reel.motion = DropStrip(*this, *reel.strip, 0, options.symbolHeight, options.quickStopOvershoot,
                                options.quickStopDuration * 0.3f, options.quickStopDuration * 0.7f);
    } else {
        reel.motion =
            Tweens::MoveY(*reel.strip, 0, options.stopDuration).SetEase(options.stopEase, options.stopEaseOvershoot);
    }
    co_await reel.motion;
    // The reel leaves the set before the check for an empty set below, so the landing of the last
    // held reel ends the cue.
    if (anticipatedReels.erase(column)) glows.Hide(column);
    if (!options.anticipatesAsLandingBegins) AnticipateAfter(column);
    if (anticipatedReels.empty()) audio->Stop("anticipation");
    OnReelLanded(column);
    // Counted last, so the stop sequence doesn't go on before `OnReelLanded` has been called for
    // this reel.
    ++landedReels;
}

// Looks only at the next reel to the right, so the glow moves on one reel at a time. In a respin
// the set holds just the respun reel, and nothing is lit here.
void BufferReels::AnticipateAfter(int column) {
    if (!anticipatedReels.contains(column + 1)) return;
    glows.Show(column + 1, ReelGlows::HeldColor());
    PlayAnticipation();
}

void BufferReels::PlayAnticipation() {
    if (options.anticipationReplays) {
        if (!audio->IsPlaying("anticipation")) audio->Play("anticipation");
        return;
    }
    // The flag lets the cue start once, however many reels are held, until the next stop or respin
    // clears it.
    if (!std::exchange(isAnticipating, true)) audio->Play("anticipation");
}

void BufferReels::OnReelStopping(int column) {
    audio->Play("reel-stop");
    // `WriteReel` has run by now, and the matrix already holds the result. A trigger in a row
    // outside the window plays nothing.
    if (IsTriggerOn(column)) audio->Play("trigger-land");
}

// Rounds that run by themselves and a feature that follows are passed to the presenter as one and
// the same flag.
Routine BufferReels::ShowWins(std::vector<WinLine> lines, WinShow show) {
    return wins->Present(std::move(lines), show.isUnattended || show.featureFollows);
}

void BufferReels::OnAutoPlayStopped() {
    if (wins) wins->PlayWinLineCycle();
}

// Without a presenter there is no walk to hold up, and the callback is not kept.
void BufferReels::HoldWalkFor(std::function<Routine()> hold) {
    if (wins) wins->walkWaitsFor = std::move(hold);
}

void BufferReels::HideFiguresWhile(std::function<bool()> hides) {
    if (wins) wins->hidesFigures = std::move(hides);
}

} // namespace Kit
