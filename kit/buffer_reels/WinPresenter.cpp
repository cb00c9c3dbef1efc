/*
 * Shows wins over the landed reels by hiding the reels' own pictures of the winning cells and
 * playing copies of them in a layer above, with a dim, a payline, amounts and a total. Present
 * shows all wins at once, then walks them line by line and leaves the cells looping. A cell's
 * position is row * reels + column throughout. Each new presentation first calls `Clear(true)`,
 * which stops the routine in `presentation` and gives the reels their pictures back; the steps
 * within one call `Clear(false)`, which keeps the routine, the wild stacks and the dim.
 */
#include "kit/buffer_reels/WinPresenter.h"

#include "kit/buffer_reels/BufferReels.h"

namespace Kit {

std::string MoneyText(double amount) { return FormatNumber(amount, "0.00"); }

WinPresenter::WinPresenter(Node& area, BufferReels& reels, GameAudio& audio, WinPresenterOptions options)
    : options(std::move(options)), reels(reels), audio(audio) {
    // The parameter has been moved from and hides the member of the same name, so the body reads
    // `this->options`.
    const BufferReelOptions& look = reels.Options();
    dim = Panel(area, "WinDim", {.size = look.WindowSize(), .fill = this->options.dim, .radius = 0});
    dim->SetActive(false);
    layer = Group(area, "WinAnimations");
    layer->SetActive(false);
    // Filled row by row, so that a cell's index is its position: with 5 reels, row 1 and column 2
    // make `cells[7]`.
    for (int row = 0; row < look.rowCount; ++row)
        for (int column = 0; column < look.reelCount; ++column) {
            Image& image = Picture(*layer, fmt::format("Cell{}", row * look.reelCount + column),
                                   {.at = reels.PositionOf(column, row), .size = look.symbols.normalSymbolSize});
            image.GetNode().SetActive(false);
            cells.push_back({image, ImageAnimation::On(image)});
        }
    if (!this->options.winBoxSequence.empty()) {
        Node& boxes = Group(*layer, "WinBoxes");
        for (int position = 0; position < int(cells.size()); ++position) {
            Image& box = Picture(boxes, fmt::format("Box{}", position),
                                 {.at = reels.PositionOf(position % look.reelCount, position / look.reelCount),
                                  .size = {look.columnWidth, look.symbolHeight}});
            box.GetNode().SetActive(false);
            cells[position].box = box;
            // The first frame from the start, so that a box shown before its first run is no bare white plate.
            cells[position].boxAnimation = ImageAnimation::On(box, Frames::Named(this->options.winBoxSequence));
        }
    }
    // One stack picture a reel; its height and place are set when a run of wilds is shown.
    for (int column = 0; column < look.reelCount; ++column) {
        Image& image = Picture(*layer, fmt::format("Stack{}", column), {.at = {reels.PositionOf(column, 0).x, 0}});
        image.GetNode().SetActive(false);
        stacks.push_back({image, ImageAnimation::On(image)});
    }
    Node& amountLayer = Group(area, "WinAmounts");
    if (const auto color = this->options.paylineColor) {
        Node& line = amountLayer.AddChild("Payline", {.size = look.WindowSize()});
        payline = line.Add<Polyline>(std::vector<Vec2>{}, this->options.paylineWidth, *color);
        payline->glow = this->options.paylineWidth;
        line.SetActive(false);
    }
    // One amount a row, all on the middle reel, so `amounts[row]` belongs to a line that crosses
    // that reel in this row.
    for (int row = 0; row < look.rowCount; ++row) {
        Label& label = Title(
            amountLayer, fmt::format("Amount{}", row),
            {.at = reels.PositionOf(look.reelCount / 2, row), .size = {look.columnWidth * 1.6f, 96}, .fontSize = 84});
        label.GetNode().SetActive(false);
        amounts.emplace_back(label, this->options.glyphSheet);
    }
    if (this->options.showsTotal) {
        Node& totalLayer = Group(area, "WinTotal");
        const Vec2 centre = reels.PositionOf(look.reelCount / 2, look.rowCount / 2);
        burst =
            Picture(totalLayer, "Burst", {.at = centre, .size = {look.symbolHeight * 2.6f, look.symbolHeight * 2.6f}});
        burst->GetNode().SetActive(false);
        burstAnimation = ImageAnimation::On(*burst);
        // WaitForTotalBurst takes the inactive node as the sign that the burst has ended.
        burstAnimation->deactivatesWhenDone = true;
        Label& label = Title(totalLayer, "Sum", {.at = centre, .size = {look.columnWidth * 3, 150}, .fontSize = 130});
        label.GetNode().SetActive(false);
        total = SpriteDigits(label, this->options.glyphSheet);
    }
}

// After the frame's routines and tweens, so that a popup that opens in this frame already hides them.
void WinPresenter::LateUpdate() {
    if (!hidesFigures || !hidesFigures()) return;
    // Tested first so that the total's tween and burst are not stopped again in each frame that
    // the figures stay hidden. Hiding the total also ends a wait for its burst.
    if (options.showsTotal && total.GetLabel().GetNode().IsActiveSelf()) HideTotal();
    for (const SpriteDigits& amount : amounts) amount.GetLabel().GetNode().SetActive(false);
}

// The matrix is indexed by column, then row: with 5 columns, position 7 is column 2, row 1. The
// position must be on the board, as `at` throws otherwise.
int WinPresenter::SymbolAt(int position) const {
    const Matrix& matrix = reels->DisplayMatrix();
    const int columns = reels->ReelCount();
    return matrix.at(position % columns).at(position / columns);
}

// A cell that several lines share is listed once, so it is animated once. Positions off the board
// are dropped here, which lets the callers index the cells and the matrix without a check of their
// own.
std::set<int> WinPresenter::PositionsOf(const std::vector<WinLine>& lines) const {
    std::set<int> positions;
    const int cellCount = reels->ReelCount() * reels->RowCount();
    for (const WinLine& line : lines)
        for (const int position : line.positions)
            if (position >= 0 && position < cellCount) positions.insert(position);
    return positions;
}

Routine WinPresenter::Present(std::vector<WinLine> lines, bool unattended) {
    if (lines.empty()) {
        // Without lines a later PlayWinLineCycle has nothing to walk.
        lastWinLines.clear();
        ReleaseHeldDim();
        co_return;
    }
    // Kept before the lines are moved into the routine, so that PlayWinLineCycle can walk them
    // again; `Clear` leaves them alone.
    lastWinLines = lines;
    Clear(true);
    // Reset before the start, since a first phase with nothing to wait for could set it at once.
    phaseOneEnded = false;
    presentation = StartRoutine(PlayTwoPhase(std::move(lines), unattended));
    // A clear before the end of the first phase ends the presentation, and this wait with it.
    co_await WaitUntil([this] { return phaseOneEnded || !presentation; });
}

Routine WinPresenter::PlayTwoPhase(std::vector<WinLine> lines, bool unattended) {
    lineWalkRequested = false;
    const std::set<int> positions = PositionsOf(lines);
    // This sum hides the member `total`, which is the label that ShowTotal writes.
    double total = 0;
    for (const WinLine& line : lines) total += line.winAmount;
    // Lines that carry no amounts add up to 0, and the figure then comes from the `fallbackTotal`
    // hook.
    if (total <= 0) total = fallbackTotal();
    if (options.logsTotal)
        Log::Info("[PlayTwoPhaseWinLines] Phase 1: Showing all {0} winning icons at once for {1} wins, total {2}",
                  positions.size(), lines.size(), MoneyText(total));
    else
        Log::Info("[PlayTwoPhaseWinLines] Phase 1: Showing all {0} winning icons at once for {1} win lines",
                  positions.size(), lines.size());
    ShowTotal(total);
    audio->Play("win");
    const int passes =
        unattended ? options.unattendedPhase1Passes.value_or(options.phase1Passes) : options.phase1Passes;
    // Scatters stay out of this phase, and the last argument asks for the wild cue.
    co_await Animate(positions, passes, false, true, true);
    co_await WaitForTotalBurst();
    // Not `Clear(true)`, which would stop this very routine and fade out the stacks.
    Clear(false);
    phaseOneEnded = true;
    // An unattended presentation ends after the first phase unless PlayWinLineCycle asked for the
    // walk in the meantime.
    if (!unattended || lineWalkRequested) {
        co_await Walk(std::move(lines), total);
        co_return;
    }
    ReleaseHeldDim();
    // Pinned stacks live in this layer and would vanish with it, so it stays on while there are
    // some.
    layer->SetActive(!pinnedStackCells.empty());
}

void WinPresenter::PlayWinLineCycle() {
    if (lastWinLines.empty()) return;
    if (presentation) {
        // The running presentation reads this flag when its first phase ends; a restart here would
        // cut that phase short.
        lineWalkRequested = true;
        return;
    }
    Clear(true);
    double total = 0;
    for (const WinLine& line : lastWinLines) total += line.winAmount;
    presentation = StartRoutine(Walk(lastWinLines, total));
}

Routine WinPresenter::Walk(std::vector<WinLine> lines, double total) {
    if (walkWaitsFor) {
        const RoutineHandle hold = StartRoutine(walkWaitsFor());
        if (hold) {
            // With 0 passes `Animate` ends as soon as the loops are started. Stopping it below
            // therefore matters while its delay still runs; the loops themselves are stopped by
            // the next `Clear(false)`. The handle is a member so that `Clear(true)` can end it
            // too.
            heldLoop = StartRoutine(Animate(PositionsOf(lines), 0, false, true));
            co_await hold;
            heldLoop.Stop();
        }
    }
    for (int pass = 0; pass < options.walkPasses; ++pass) {
        const double start = Clock::Time();
        bool anyShown = false;
        for (const WinLine& line : lines) {
            if (line.positions.empty()) continue;
            anyShown = true;
            // Takes away the line before, with its amount and payline, and gives its cells back to
            // the reels.
            Clear(false);
            if (!options.lineCue.empty()) audio->Play(options.lineCue);
            ShowPayline(line);
            ShowLineAmount(line);
            co_await Animate(PositionsOf({line}), options.linePasses, false, true);
        }
        // A pass that took no time, for instance because the positions of all lines lie off the
        // board, would only repeat itself without ever letting a frame go by.
        if (!anyShown || Clock::Time() <= start) break;
    }
    Clear(false);
    ShowTotal(total);
    // Taken before Animate, so that its delay counts towards the time the total has been shown.
    const double shownAt = Clock::Time();
    // The winning cells loop until the next spin, on their own.
    co_await Animate(PositionsOf(lines), 0, false, true);
    if (!options.showsTotal || !options.hidesTotalAfterWalk) co_return;
    co_await WaitForTotalBurst();
    const double rest = options.winSymbolLoopDuration - (Clock::Time() - shownAt);
    // Without burst frames the wait above ends at once, and the total would go too soon. It stays
    // for the rest of one loop: with a loop of 2 seconds and 0.3 already gone, 1.7 more.
    if (Frames::Named(options.totalBurstSequence).IsEmpty() && rest > 0) co_await Wait(float(rest));
    HideTotal();
}

void WinPresenter::ShowTotal(double amount) {
    if (!options.showsTotal) return;
    const Frames frames = Frames::Named(options.totalBurstSequence);
    burstAnimation->StopAnimation();
    burst->GetNode().SetActive(!frames.IsEmpty());
    if (!frames.IsEmpty()) burstAnimation->PlaySequence(frames, false);
    Node& node = total.GetLabel().GetNode();
    total.SetText(MoneyText(amount));
    // A pop may still be running from an earlier total, and the new one must start from scale 1.
    Tweens::Kill(node);
    node.SetScale(1);
    node.SetActive(true);
    Tweens::Sequence(node)
        .Append(Tweens::Scale(node, options.totalPopScale, 0.15f).SetEase(Ease::OutQuad))
        .Append(Tweens::Scale(node, options.totalRestScale, 0.1f).SetEase(Ease::InQuad));
}

void WinPresenter::HideTotal() {
    // Without a total the constructor makes neither the label nor the burst, so nothing below may
    // be touched.
    if (!options.showsTotal) return;
    Node& node = total.GetLabel().GetNode();
    Tweens::Kill(node);
    node.SetScale(1);
    node.SetActive(false);
    burstAnimation->StopAnimation();
    burst->GetNode().SetActive(false);
}

Routine WinPresenter::WaitForTotalBurst() {
    if (!options.showsTotal) co_return;
    const double until = Clock::Time() + options.totalBurstTimeout;
    // A burst without frames was never switched on and counts as ended. The timeout frees the
    // routine if the animation does not finish.
    co_await WaitUntil([this, until] { return !burst->GetNode().IsActive() || Clock::Time() >= until; });
}

void WinPresenter::ShowPayline(const WinLine& line) {
    if (!payline) return;
    // Without a path the list stays empty, and the last line then hides the payline left from the
    // line before.
    payline->points.clear();
    // A line that the init sent faulty (too short, too long, or through a row off the board) has no path on the board:
    // it is walked without one rather than drawn beside the reels.
    const bool known = line.lineId >= 0 && line.lineId < int(options.paylines.size());
    const std::vector<int>* rows = known ? &options.paylines[line.lineId] : nullptr;
    const bool onBoard = rows && int(rows->size()) == reels->ReelCount() &&
                         std::ranges::all_of(*rows, [this](int row) { return row >= 0 && row < reels->RowCount(); });
    // Each entry is the row in its column, so {1,0,1} runs from row 1 up to row 0 and back.
    if (onBoard)
        for (int column = 0; column < int(rows->size()); ++column)
            payline->points.push_back(reels->PositionOf(column, (*rows)[column]));
    payline->GetNode().SetActive(payline->points.size() >= 2);
}

void WinPresenter::ShowLineAmount(const WinLine& line) {
    const int middle = reels->ReelCount() / 2;
    // The middle row is the fallback for a win that has neither a payline nor a cell on the middle
    // reel.
    int row = reels->RowCount() / 2;
    if (line.lineId >= 0 && line.lineId < int(options.paylines.size()) &&
        int(options.paylines[line.lineId].size()) > middle) {
        // The line's own row goes first, even where the win stops short of the middle reel.
        row = options.paylines[line.lineId][middle];
    } else {
        for (const int position : line.positions)
            if (position % reels->ReelCount() == middle) {
                // With 5 reels the middle is column 2, and position 7 is on it (7 % 5 = 2), which
                // gives row 7 / 5 = 1. The first such cell decides.
                row = position / reels->ReelCount();
                break;
            }
    }
    // A payline's row is taken unchecked above, so one off the board is caught here.
    if (row < 0 || row >= int(amounts.size())) {
        Log::Warning("[SlotView] Win line row {0} is outside winLineAmounts ({1} entries) — no amount shown.", row,
                     amounts.size());
        return;
    }
    const SpriteDigits& amount = amounts[row];
    Node& node = amount.GetLabel().GetNode();
    amount.SetText(MoneyText(line.winAmount));
    Tweens::Kill(node);
    node.SetScale(1);
    node.SetActive(true);
    if (!options.popsAmounts) return;
    Tweens::Sequence(node)
        .Append(Tweens::Scale(node, 1.7f, 0.15f).SetEase(Ease::OutQuad))
        .Append(Tweens::Scale(node, 1.3f, 0.1f).SetEase(Ease::InQuad));
}

// Takes the cells that a stack covers out of `positions`, so that the caller does not animate them
// singly as well; it learns from the smaller set that a stack was shown.
void WinPresenter::ShowWildStacks(std::set<int>& positions) {
    if (options.stackSequences.empty() || stackSymbolId < 0) return;
    const int columns = reels->ReelCount();
    for (int column = 0; column < columns; ++column) {
        // Runs of consecutive rows that show the wild, among the cells to animate.
        std::vector<std::vector<int>> runs(1);
        for (int row = 0; row < reels->RowCount(); ++row) {
            const int cell = row * columns + column;
            if (positions.contains(cell) && SymbolAt(cell) == stackSymbolId) runs.back().push_back(cell);
            else if (!runs.back().empty()) runs.emplace_back();
        }
        for (const std::vector<int>& run : runs) {
            const int height = int(run.size());
            const Frames frames = reels->StackFrames(column, height, stackSymbolId);
            // This also drops the empty run that can be left at the end of the list.
            if (height < 2 || frames.IsEmpty()) continue;
            const Stack& stack = stacks.at(column);
            Node& node = stack.image->GetNode();
            // A fade from the last clear may still be running and would make the new stack
            // disappear.
            Tweens::Kill(*stack.image);
            stack.image->SetAlpha(1);
            // The wild's own picture stretched upward from the lowest cell's bottom edge, its height for each cell.
            const Vec2 size = reels->Options().symbols.SizeOf(stackSymbolId);
            // The last cell of a run is its lowest. With cells 100 high and that cell at y -100,
            // the bottom edge is -150, so a run of 3 is centred at 0 and 300 high.
            const float bottom = reels->PositionOf(column, run.back() / columns).y - size.y / 2;
            node.SetY(bottom + size.y * float(height) / 2);
            node.SetSize({size.x, size.y * float(height)});
            node.SetActive(true);
            stack.animation->textureArray = frames.textureArray;
            stack.animation->AnimationSpeed = frames.AnimationSpeed;
            stack.animation->doLoopAnimation = true;
            stack.animation->PlayAgain();
            for (const int cell : run) {
                positions.erase(cell);
                // Pinned cells are skipped by later Animate calls, and `Clear` keeps the reels'
                // pictures of them hidden, so the stack stands through the whole walk.
                pinnedStackCells.insert(cell);
                reels->DisplayImage(column, cell / columns).GetNode().SetActive(false);
            }
        }
    }
}

void WinPresenter::FadeOutWildStacks() {
    // Emptied at once, not after the fade, so that `Clear` can show the reels' pictures again
    // beneath the fading stack.
    pinnedStackCells.clear();
    for (const Stack& stack : stacks) {
        if (!stack.image->GetNode().IsActiveSelf()) continue;
        Tweens::Kill(*stack.image);
        Tweens::Fade(*stack.image, 0, options.wildStackFadeDuration).SetEase(Ease::Linear).OnComplete([stack] {
            stack.animation->StopAnimation();
            stack.image->GetNode().SetActive(false);
        });
    }
}

// Shows the cells and plays them `passes` times; with less than 1 it starts endless loops and
// returns, and stopping them is left to `Clear`. It works on its own copy of the positions, from
// which pinned and stacked cells are removed.
Routine WinPresenter::Animate(std::set<int> positions, int passes, bool scatters, bool dims, bool announcesWilds) {
    if (positions.empty()) co_return;
    for (const int cell : pinnedStackCells) positions.erase(cell);
    // The cue sounds once for the first winning wild, a wild of a stack too.
    if (announcesWilds && !options.wildCue.empty() && std::ranges::any_of(positions, [&](int position) {
            const int id = SymbolAt(position);
            return id == wildSymbolId && (scatters || !isScatter(id));
        }))
        audio->Play(options.wildCue);
    const std::size_t unstacked = positions.size();
    ShowWildStacks(positions);
    const bool stacked = positions.size() < unstacked;
    if (!pinnedStackCells.empty()) layer->SetActive(true);
    std::vector<Ref<ImageAnimation>> animated;
    std::vector<Ref<Image>> still;
    const Frames boxFrames = Frames::Named(options.winBoxSequence);
    for (const int position : positions) {
        const int id = SymbolAt(position);
        if (!scatters && isScatter(id)) continue;
        const Cell& cell = cells.at(position);
        const int column = position % reels->ReelCount(), row = position / reels->ReelCount();
        Tweens::Kill(cell.image->GetNode());
        reels->WriteWinCell(column, row, *cell.image, id);
        cell.image->GetNode().SetScale(1);
        cell.image->GetNode().SetActive(true);
        // The copy replaces the reel's picture; `Clear` shows that one again.
        reels->DisplayImage(column, row).GetNode().SetActive(false);
        if (cell.box && !boxFrames.IsEmpty()) {
            cell.boxAnimation->textureArray = boxFrames.textureArray;
            cell.boxAnimation->AnimationSpeed = options.winBoxSpeed;
            cell.box->GetNode().SetActive(true);
            // The box joins the list, so a pass lasts until the boxes are done too.
            animated.push_back(cell.boxAnimation);
        }
        const Frames frames = reels->WinFrames(column, row, id);
        if (frames.IsEmpty()) {
            // A symbol without win frames stands as a still picture, but it counts as shown for
            // the dim and the layer.
            still.push_back(cell.image);
            continue;
        }
        cell.animation->textureArray = frames.textureArray;
        cell.animation->AnimationSpeed = frames.AnimationSpeed;
        animated.push_back(cell.animation);
    }
    // Where every cell drops out (scatters, or cells that a stack shows), the phase still takes its time.
    if (!animated.empty() || !still.empty() || stacked) {
        // A call that wants no dim still leaves it on while one of the two holds is set.
        dim->SetActive(dims || dimHeld || featureDimHeld);
        layer->SetActive(true);
    }
    if (options.boxToAnimationDelay > 0) co_await Wait(options.boxToAnimationDelay);
    if (passes < 1) {
        for (const Ref<ImageAnimation>& animation : animated) {
            animation->doLoopAnimation = true;
            animation->PlayAgain();
        }
        co_return;
    }
    // With nothing to play there is no end to wait for, so the phase takes one loop's time,
    // however many passes were asked for.
    if (animated.empty()) {
        co_await Wait(options.winSymbolLoopDuration);
        co_return;
    }
    for (int pass = 0; pass < passes; ++pass) {
        for (const Ref<ImageAnimation>& animation : animated) {
            animation->doLoopAnimation = false;
            animation->PlayAgain();
        }
        co_await WaitUntil([&] {
            // The next pass starts when the longest animation has ended, so the shorter ones wait
            // for it and all start together. A reference that has become empty counts as ended.
            return std::ranges::none_of(
                animated, [](const Ref<ImageAnimation>& animation) { return animation && animation->IsPlaying(); });
        });
    }
}

// True ends the presentation for good; false only tidies up between the steps of a running one,
// and leaves its routine, stacks, layer and dim as they are.
void WinPresenter::Clear(bool stopsRoutine) {
    if (stopsRoutine) {
        presentation.Stop();
        heldLoop.Stop();
    }
    for (const Cell& cell : cells) {
        cell.animation->StopAnimation();
        Tweens::Kill(cell.image->GetNode());
        cell.image->GetNode().SetActive(false);
        if (!cell.box) continue;
        cell.boxAnimation->StopAnimation();
        cell.box->GetNode().SetActive(false);
    }
    HideTotal();
    // A stack stays through the presentation, and fades out when the board is cleared for good.
    if (stopsRoutine) FadeOutWildStacks();
    for (int column = 0; column < reels->ReelCount(); ++column)
        for (int row = 0; row < reels->RowCount(); ++row) {
            const int cell = row * reels->ReelCount() + column;
            reels->DisplayImage(column, row)
                .GetNode()
                .SetActive(!keptHiddenCells.contains(cell) && !pinnedStackCells.contains(cell));
        }
    for (const SpriteDigits& amount : amounts) {
        Tweens::Kill(amount.GetLabel().GetNode());
        amount.GetLabel().GetNode().SetScale(1);
        amount.GetLabel().GetNode().SetActive(false);
    }
    if (payline) payline->GetNode().SetActive(false);
    if (!stopsRoutine) return;
    // The layer stays while a stack fades.
    layer->SetActive(
        std::ranges::any_of(stacks, [](const Stack& stack) { return stack.image->GetNode().IsActiveSelf(); }));
    HideWinDim();
}

// The dim has two separate holds, this one and the feature's. Letting go of one leaves it on while
// the other is set.
void WinPresenter::HoldDim() {
    dimHeld = true;
    dim->SetActive(true);
}

void WinPresenter::ReleaseHeldDim() {
    dimHeld = false;
    if (!featureDimHeld) dim->SetActive(false);
}

// Unlike ReleaseHeldDim, this lets go of no hold and acts only where there is none.
void WinPresenter::HideWinDim() {
    if (!dimHeld && !featureDimHeld) dim->SetActive(false);
}

void WinPresenter::SetFeatureDim(bool held) {
    featureDimHeld = held;
    if (held) dim->SetActive(true);
    else if (!dimHeld) dim->SetActive(false);
}

// Puts the dim out even while the feature holds it. That hold stays set, so the next cells that
// Animate shows bring the dim back.
void WinPresenter::ClearDim() {
    ReleaseHeldDim();
    dim->SetActive(false);
}

void WinPresenter::ClearWinPresentation() {
    // Forgetting the lines is what sets this apart from `Clear(true)`: PlayWinLineCycle does
    // nothing afterwards.
    lastWinLines.clear();
    Clear(true);
}

void WinPresenter::LoopSymbolCells(int symbolId, bool dims) {
    ClearWinPresentation();
    // A negative id, as for a symbol that could not be resolved, only clears the board.
    if (symbolId < 0) return;
    std::set<int> positions;
    for (int column = 0; column < reels->ReelCount(); ++column)
        for (int row = 0; row < reels->RowCount(); ++row) {
            const int position = row * reels->ReelCount() + column;
            if (SymbolAt(position) == symbolId && !keptHiddenCells.contains(position)) positions.insert(position);
        }
    // The 0 makes the cells loop until the next clear, and scatters are let in, since the symbol
    // asked for may be one.
    if (!positions.empty()) presentation = StartRoutine(Animate(std::move(positions), 0, true, dims));
}

void WinPresenter::CelebrateSymbolCells(int symbolId, int loops, bool once) {
    ClearWinPresentation();
    if (symbolId < 0) return;
    std::set<int> positions;
    for (int column = 0; column < reels->ReelCount(); ++column)
        for (int row = 0; row < reels->RowCount(); ++row) {
            const int position = row * reels->ReelCount() + column;
            if (SymbolAt(position) == symbolId) positions.insert(position);
        }
    if (!positions.empty()) presentation = StartRoutine(Celebrate(std::move(positions), loops, once));
}

// Plays the cells once, or in loops for a set time. Either way the pictures and the dim stay on at
// the end, until the next clear.
Routine WinPresenter::Celebrate(std::set<int> positions, int loops, bool once) {
    std::vector<Ref<ImageAnimation>> animated;
    for (const int position : positions) {
        const int id = SymbolAt(position);
        const int column = position % reels->ReelCount(), row = position / reels->ReelCount();
        const Frames frames = reels->WinFrames(column, row, id);
        // A cell without win frames keeps the reel's picture; if none has any, neither dim nor
        // layer is switched on.
        if (frames.IsEmpty()) continue;
        const Cell& cell = cells.at(position);
        Tweens::Kill(cell.image->GetNode());
        reels->WriteWinCell(column, row, *cell.image, id);
        cell.image->GetNode().SetScale(1);
        cell.image->GetNode().SetActive(true);
        reels->DisplayImage(column, row).GetNode().SetActive(false);
        cell.animation->textureArray = frames.textureArray;
        cell.animation->AnimationSpeed = frames.AnimationSpeed;
        cell.animation->doLoopAnimation = !once;
        cell.animation->PlayAgain();
        animated.push_back(cell.animation);
    }
    if (animated.empty()) co_return;
    dim->SetActive(true);
    layer->SetActive(true);
    // Less than 1 loop means no time limit: the animations go on until they are cleared.
    if (once || loops < 1) co_return;
    // Timed by the loop duration, not by counting runs: 3 loops of 2 seconds stop after 6,
    // wherever the frames stand.
    co_await Wait(options.winSymbolLoopDuration * float(loops));
    for (const Ref<ImageAnimation>& animation : animated) animation->StopAnimation();
}

// Counts the single cells alone; stacks and boxes are left out.
int WinPresenter::PlayingCells() const {
    return int(std::ranges::count_if(
        cells, [](const Cell& cell) { return cell.image->GetNode().IsActive() && cell.animation->IsPlaying(); }));
}

void WinPresenter::LoopCells(const std::vector<int>& cells, bool dims) {
    ClearWinPresentation();
    std::set<int> positions;
    // The parameter hides the member `cells`. Positions off the board or kept hidden are left out,
    // and one that is listed twice is played once.
    for (const int position : cells)
        if (position >= 0 && position < reels->ReelCount() * reels->RowCount() && !keptHiddenCells.contains(position))
            positions.insert(position);
    if (!positions.empty()) presentation = StartRoutine(Animate(std::move(positions), 0, true, dims));
}

void WinPresenter::KeepCellsHidden(const std::vector<int>& positions) {
    for (const int position : positions) {
        if (position < 0 || position >= reels->ReelCount() * reels->RowCount()) continue;
        // Remembered, so that each later `Clear` leaves the cell hidden.
        keptHiddenCells.insert(position);
        reels->DisplayImage(position % reels->ReelCount(), position / reels->ReelCount()).GetNode().SetActive(false);
    }
}

// Not remembered, unlike KeepCellsHidden: the next `Clear` shows these cells again unless
// something else hides them.
void WinPresenter::SetCellsHidden(const std::vector<int>& positions) {
    for (const int position : positions) {
        if (position < 0 || position >= reels->ReelCount() * reels->RowCount()) continue;
        reels->DisplayImage(position % reels->ReelCount(), position / reels->ReelCount()).GetNode().SetActive(false);
    }
}

} // namespace Kit
