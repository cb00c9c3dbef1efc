/*
 * Boxes, animates and totals the winning cells of a reel grid, first all together and then line by
 * line. `ShowWinLineAnimation` starts `ShowTogether`, which can end by starting the endless
 * `ShowInTurn`; both light the cells through `AnimateWinPositions`, as `ShowCellsOnce` does by way
 * of `ShowCells`. The running routine is held in `presentation`, so that `KillWinTweens` can stop
 * it before something else is shown. `SetCells` has to come before a win is shown, since the
 * number of cells decides which positions are on the grid.
 */
#include "kit/reels/TwoPhaseWins.h"

namespace Kit {

TwoPhaseWins::TwoPhaseWins(Node& layer, ReelView& reels, GameAudio& audio, StripWinOptions options)
    : options(std::move(options)), reels(reels), audio(audio), total(layer.AddChild("Phase1TotalWin")) {
    Picture(*total, "Shade",
            {.size = {760, 340}, .sprite = "fx/glow", .color = Color::Black.WithAlpha(0.9f), .fit = Fit::Stretch});
    phase1TotalWinText = Title(*total, "Amount", {.size = {900, 200}, .fontSize = 170});
    total->SetActive(false);
    // The parameter of the same name has been moved from by now, so the member is read through
    // `this`.
    for (const std::string& sprite : this->options.winBoxSprites) boxes.sprites.push_back(Assets::GetSprite(sprite));
}

Sprite WinBoxSelector::GetRandomSprite() const {
    if (sprites.empty()) {
        Log::Warning("No WinBox sprites assigned!");
        return {};
    }
    return sprites[Random::Range(0, int(sprites.size()))];
}

Sprite WinBoxSelector::GetSprite(int index) const {
    if (index >= 0 && index < int(sprites.size())) return sprites[index];
    Log::Warning("Invalid WinBox sprite index: {0}", index);
    return {};
}

std::string TwoPhaseWins::FramesAt(int position) const {
    const int id = SymbolAt(position);
    return options.winFrames ? options.winFrames(*reels, position, id) : fmt::format("win/{}", id);
}

bool TwoPhaseWins::CoverAt(int position, const FramePace& pace) const {
    return CellAt(position).Cover(FramesAt(position), pace);
}

// A flat position counts along the rows, while the matrix holds the reels first and the rows
// inside them. With 5 reels, position 7 is reel 7 % 5 = 2 and row 7 / 5 = 1. A position outside
// the matrix throws from `at`.
int TwoPhaseWins::SymbolAt(int position) const {
    const Matrix& matrix = reels->DisplayMatrix();
    return matrix.at(position % matrix.size()).at(position / matrix.size());
}

std::vector<int> TwoPhaseWins::PositionsOf(int symbolId) const {
    std::vector<int> positions;
    for (int position = 0; position < int(cells.size()); ++position)
        if (SymbolAt(position) == symbolId) positions.push_back(position);
    return positions;
}

// The set holds a cell once however many lines cross it: lines over 0, 1, 2 and 0, 6, 12 give five
// positions. Those off the grid are dropped, so callers can index `cells` directly.
std::set<int> TwoPhaseWins::PositionsOf(const std::vector<WinLine>& lines) const {
    std::set<int> positions;
    for (const WinLine& line : lines) positions.insert(line.positions.begin(), line.positions.end());
    std::erase_if(positions, [this](int position) { return !IsOnGrid(position); });
    return positions;
}

Routine TwoPhaseWins::ShowWinLineAnimation(std::vector<WinLine> lines, WinShow show) {
    // With nothing to show it returns before `KillWinTweens`, so what is on show stays.
    if (lines.empty() && show.alsoBoxed.empty()) co_return;
    KillWinTweens();
    lineBoxes.clear();
    presentation = StartRoutine(ShowTogether(std::move(lines), show));
    // Awaits a copy of the handle, because `ShowTogether` may put the endless second phase into
    // `presentation` as it ends, and the caller waits for the first phase alone.
    co_await RoutineHandle(presentation);
}

void TwoPhaseWins::ShowCellsOnce(std::vector<WinLine> lines, bool isUnattended) {
    KillWinTweens();
    lineBoxes.clear();
    presentation = StartRoutine(ShowCells(std::move(lines), isUnattended ? 1 : options.winSymbolLoopCount));
}

Routine TwoPhaseWins::ShowCells(std::vector<WinLine> lines, int loops) {
    co_await AnimateWinPositions(std::move(lines), loops);
}

Routine TwoPhaseWins::ShowTogether(std::vector<WinLine> lines, WinShow show) {
    if (options.logsPhaseOne)
        Log::Info("[PlayTwoPhaseWinLines] Phase 1: Showing all {0} winning icons at once for {1} win lines",
                  PositionsOf(lines).size(), lines.size());
    double sum = 0;
    for (const WinLine& line : lines) sum += line.winAmount;
    // Symbols that are shown for a feature alone have no total.
    const int totalCell = options.totalCell ? options.totalCell(lines) : -1;
    const bool hasPlace = !options.totalCell || IsOnGrid(totalCell);
    // The lines' own sum comes first: amounts of 2.5 and 1.5 show 4, and `show.spinWin` stands in
    // when the sum is zero. `hasPlace` also guards the index into `cells` below.
    if (const double amount = sum > 0 ? sum : show.spinWin;
        amount > 0 && options.showsTotal && show.showsTotal && hasPlace) {
        if (options.totalCell) total->SetWorldPosition(cells[totalCell]->GetNode().WorldPosition());
        phase1TotalWinText->SetText(options.formatAmount(amount));
        if (options.totalPops) {
            AnimateTextScaleAppear(*total);
        } else {
            Tweens::Kill(*total);
            total->SetScale(1);
            total->SetActive(true);
        }
        // Kept in `totalClear` so that `Clear` can cancel it; otherwise an old timer could hide
        // the next win's total.
        if (options.totalShowTime)
            totalClear = After(this, *options.totalShowTime, [this] { total->SetActive(false); });
    }
    if (const std::string& cue = show.phaseOneCue.empty() ? options.phaseOneCue : show.phaseOneCue; !cue.empty())
        audio->Play(cue);
    co_await AnimateWinPositions(lines, show.isUnattended ? 1 : options.winSymbolLoopCount, show);
    Clear();
    const bool replays = show.replays.value_or(!show.isUnattended && !show.featureFollows);
    // Takes the place of this routine's own handle, so from here on `KillWinTweens` stops the
    // turns.
    if (replays) presentation = StartRoutine(ShowInTurn(std::move(lines), std::move(show)));
}

Routine TwoPhaseWins::ShowInTurn(std::vector<WinLine> lines, WinShow show) {
    // Decided before lines without positions are dropped: of two lines, one of them empty, the
    // other still shows its amount.
    const bool showsAmounts = lines.size() >= 2 || show.onLineShown;
    // `AmountCellOf` reads a line's first position and the loop divides by the number of lines, so
    // neither may be empty from here on.
    std::erase_if(lines, [](const WinLine& line) { return line.positions.empty(); });
    if (lines.empty()) co_return;
    for (std::size_t turn = 0;; ++turn) {
        const WinLine& line = lines[turn % lines.size()];
        Clear();
        // A line that `showsLine` refuses loses its amount, callback and cue, but its cells are
        // still animated below.
        if (!show.showsLine || show.showsLine(line)) {
            if (const int cell = AmountCellOf(line); showsAmounts && cell >= 0)
                cells[cell]->ShowWinLineText(options.formatAmount(line.winAmount), options.lineAmountPops);
            if (show.onLineShown) show.onLineShown(line);
            if (!options.lineCue.empty()) audio->Play(options.lineCue);
        }
        WinShow timed;
        if (options.lineSeconds) {
            // A count-up that does nothing makes `AnimateWinPositions` last for `lineSeconds`
            // instead of a number of loops.
            timed.countUp = [](float) {};
            timed.countUpSeconds = *options.lineSeconds;
        }
        co_await AnimateWinPositions({line}, options.lineLoopCount.value_or(options.winSymbolLoopCount), timed,
                                     BoxFor(line));
    }
}

int TwoPhaseWins::AmountCellOf(const WinLine& line) const {
    const int reelCount = int(reels->DisplayMatrix().size());
    if (options.amountCell == AmountCell::None) return -1;
    if (options.amountCell == AmountCell::Centre)
        for (const int position : line.positions)
            if (IsOnGrid(position) && position % reelCount == reelCount / 2) return position;
    if (options.amountCell != AmountCell::Rightmost)
        return IsOnGrid(line.positions.front()) ? line.positions.front() : -1;
    int rightmost = -1;
    for (const int position : line.positions)
        if (IsOnGrid(position) && (rightmost < 0 || position % reelCount > rightmost % reelCount)) rightmost = position;
    return rightmost;
}

// The first turn of a line draws its box and later rounds find it in `lineBoxes`, so the line
// keeps its look. Returning early without sprites avoids a warning from `GetRandomSprite` at every
// turn.
Sprite TwoPhaseWins::BoxFor(const WinLine& line) {
    if (boxes.sprites.empty()) return {};
    const auto [entry, isNew] = lineBoxes.try_emplace(line.lineId);
    if (isNew) entry->second = boxes.GetRandomSprite();
    return entry->second;
}

// `show` is a reference, so it must outlive the routine. The callers await the call in the same
// expression, which also keeps the default argument alive.
Routine TwoPhaseWins::AnimateWinPositions(std::vector<WinLine> lines, int loops, const WinShow& show,
                                          std::optional<Sprite> box) {
    if (show.countUp && show.countUpSeconds <= 0) {
        show.countUp(1);
        co_return;
    }
    for (const Ref<StripCell>& cell : cells) cell->Dim(options.bystanders);
    // One pass over the count-up's time shows at each moment the frame of its progress, the last one at its end.
    FramePace pace = options.winSymbolPace;
    if (show.countUp && options.framesFollowCountUp) {
        pace.passSeconds = show.countUpSeconds;
        pace.once = true;
    }
    bool hasFrames = false;
    std::set<int> boxed = PositionsOf(lines);
    for (const int position : show.alsoBoxed)
        if (IsOnGrid(position)) boxed.insert(position);
    std::vector<int> toCover;
    for (const int position : boxed) {
        StripCell& cell = *cells[position];
        cell.EnableWinBox(box.value_or(boxes.sprites.empty() ? Sprite() : boxes.GetRandomSprite()));
        // With a delayed cover, cells that have frames are noted for after the wait; otherwise
        // `CoverAt` in the second test does the covering itself. A cell without frames pulses or
        // swells at once either way.
        if (options.coversAfterBoxDelay && StripCell::HasFrames(FramesAt(position))) toCover.push_back(position);
        else if (!options.coversAfterBoxDelay && CoverAt(position, pace)) hasFrames = true;
        else if (options.pulsesWithoutFrames) cell.Pulse(loops);
        else cell.Swell();
    }
    onLinesShown.Raise(lines);
    if (options.winLineBoxToAnimationDelay > 0) co_await Wait(options.winLineBoxToAnimationDelay);
    for (const int position : toCover)
        if (CoverAt(position, pace)) hasFrames = true;
    if (show.countUp) co_await CountUp(show);
    else if (hasFrames || options.pulsesWithoutFrames) co_await PlayCovered(loops, hasFrames);
    else co_await Wait(options.winSymbolLoopDuration);
}

Routine TwoPhaseWins::CountUp(WinShow show) {
    for (const Ref<StripCell>& cell : cells)
        if (cell->IsCovered()) cell->PlayFor(show.countUpSeconds);
    if (show.countUpSeconds <= 0) {
        show.countUp(1);
        co_return;
    }
    const double start = Clock::Time();
    // Progress comes from the clock, not from counted frames: half a second into a 2-second count
    // reports 0.25. The loop ends without reporting 1, so the call after it does.
    for (double elapsed = 0; elapsed < show.countUpSeconds; elapsed = Clock::Time() - start) {
        show.countUp(float(elapsed / show.countUpSeconds));
        co_await NextFrame();
    }
    show.countUp(1);
}

Routine TwoPhaseWins::PlayCovered(int loops, bool hasFrames) {
    const auto isCovered = [](const Ref<StripCell>& cell) { return cell->IsCovered(); };
    const auto isBusy = [](const Ref<StripCell>& cell) { return cell->IsCovered() || cell->IsPulsing(); };
    for (const Ref<StripCell>& cell : cells)
        if (isCovered(cell)) cell->PlayLoops(loops);
    if (!options.limitsWinAnimation) {
        co_await WaitUntil([&] { return std::ranges::none_of(cells, isBusy); });
        co_return;
    }
    // Allows the loops plus one second, and at least 1.5 seconds. Three loops of 1.2 seconds give
    // 4.6; one loop without frames counts as half a second and gives 1.5.
    const float limit =
        std::max((hasFrames ? options.winSymbolLoopDuration : 0.5f) * float(std::max(loops, 1)) + 1, 1.5f);
    const double start = Clock::Time();
    if (co_await WaitUntil([&] { return std::ranges::none_of(cells, isBusy); }, limit)) co_return;
    Log::Warning("Win animation timeout after {0:.2f}s (maxWait: {1:.2f}s) - forcing completion", Clock::Time() - start,
                 limit);
    for (const Ref<StripCell>& cell : cells) cell->Clear();
}

void TwoPhaseWins::AnimateSymbolSingleLoop(int position, int loopCount) {
    if (CoverAt(position)) CellAt(position).PlayFor(options.winSymbolLoopDuration * float(loopCount));
}

void TwoPhaseWins::AnimateAll(int symbolId, int loopCount) {
    KillWinTweens();
    for (const int position : PositionsOf(symbolId)) AnimateSymbolSingleLoop(position, loopCount);
}

void TwoPhaseWins::BoxAll(int symbolId) {
    KillWinTweens();
    for (const int position : PositionsOf(symbolId)) cells[position]->EnableWinBox();
}

Routine TwoPhaseWins::BoxAndAnimateAll(int symbolId, int loops) {
    BoxAll(symbolId);
    for (const int position : PositionsOf(symbolId)) CoverAt(position);
    co_await PlayCovered(loops);
}

// The routine is stopped before the cells are cleared, or it could box them again on its next
// step.
void TwoPhaseWins::KillWinTweens() {
    presentation.Stop();
    Clear();
}

// The phases call this from inside themselves, so it leaves `presentation` running.
void TwoPhaseWins::Clear() {
    totalClear.Cancel();
    for (const Ref<StripCell>& cell : cells) cell->Clear();
    total->SetActive(false);
    onCleared.Raise();
}

} // namespace Kit
