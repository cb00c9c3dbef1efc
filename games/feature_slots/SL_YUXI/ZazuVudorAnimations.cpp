/*
 * Runs frame animations over the reel board's images during the respins and puts those images back
 * afterwards. StartFrameOverlay records an image's state in a FrameOverlay and starts new frames
 * on it; RestoreFrameOverlay undoes that and returns a borrowed cell. Blasts are kept in
 * activeZazuVudorConversions and idle loops in activeBarrelIdleAnimations, and each list has its
 * own stop method that restores what it holds. The trigger presentation blasts the triggering
 * cells and then starts the idle loops; the final presentation stops those loops before it opens
 * the prizes one at a time.
 */
#include "SlotFeatureController.h"
#include "SlotView.h"

// The reel board's share of the Zazu Vudor respins: the barrels and gold cells blast open as the respins come and as
// their prizes are revealed, and idle on the board in between.

namespace Platform::Games::SL_YUXI {

// Marks the cell as lent to the respins and shows its animation node, or returns null and changes
// nothing when the node or the rig is missing. The loan ends in RestoreFrameOverlay, so a caller
// that starts no overlay has to clear the flag itself.
Node* SlotView::TryAcquireZazuVudorAnimationCell(Cell& cell) {
    // A respin's cell may be lent under a barrel as well.
    if (!cell.animationCell || !cell.rig) return nullptr;
    cell.lentForRespin = true;
    cell.animationCell->SetActive(true);
    return cell.animationCell.Get();
}

// A prize is one column wide and one to three rows tall, and lies wholly on the board. With
// boardRows at 3, a two-row prize may start at row 0 or 1; at row 2 it would end at 4 and is
// refused.
bool SlotView::IsValidZazuVudorPrize(const ZazuVudorPrizePlacement& prize) const {
    return prize.amount >= 0 && prize.columnCount == 1 && prize.rowCount >= 1 && prize.rowCount <= 3 &&
           prize.startCol >= 0 && prize.startCol < ReelCount() && prize.startRow >= 0 &&
           prize.startRow + prize.rowCount <= boardRows;
}

// Takes the topmost locked symbol in the prize's rows, so the blast matches what the board shows.
// The row range is clamped to the column, and a prize off the matrix or without a locked symbol
// counts as firstGoldId.
int SlotView::FindZazuVudorSymbolId(const ZazuVudorPrizePlacement& prize) const {
    if (prize.startCol < 0 || prize.startCol >= int(currentDisplayMatrix.size())) return firstGoldId;
    const std::vector<int>& column = currentDisplayMatrix[prize.startCol];
    const int end = std::min(int(column.size()), prize.startRow + std::max(1, prize.rowCount));
    for (int row = std::max(0, prize.startRow); row < end; ++row)
        if (IsLockedSymbol(column[row])) return column[row];
    return firstGoldId;
}

// The dedicated frames win over the colours only when they are loaded; otherwise the symbol id
// picks the set, with red for any id but 12 and 13.
const Frames& SlotView::GetSingleSlotBarrelBlastFrames(int symbolId, bool dedicated) const {
    if (dedicated && !singleSlotBarrelBlastFrames.IsEmpty()) return singleSlotBarrelBlastFrames;
    return symbolId == 13   ? doubleYellowSingleSlotBarrelBlastFrames
           : symbolId == 12 ? yellowSingleSlotBarrelBlastFrames
                            : redSingleSlotBarrelBlastFrames;
}

std::shared_ptr<SlotView::FrameOverlay> SlotView::StartFrameOverlay(Cell* cell, Image& image, const Frames& frames,
                                                                    bool loop, float loopDuration) {
    ImageAnimation& animation = image.GetNode().GetOrAdd<ImageAnimation>();
    // The state is recorded before the animation is touched, because RestoreFrameOverlay has no
    // other source for the old sprite, frames and timing.
    auto overlay = std::make_shared<FrameOverlay>(FrameOverlay{.cell = cell,
                                                               .image = image,
                                                               .animation = animation,
                                                               .originalSprite = image.GetSprite(),
                                                               .originalFrames = animation.textureArray,
                                                               .originalLoop = animation.doLoopAnimation,
                                                               .originalLoopDuration = animation.dynamicLoopDuration,
                                                               .originalTimeLocked = animation.useDynamicFramerate});
    animation.StopAnimation();
    animation.rendererDelegate = image;
    animation.textureArray = frames.textureArray;
    animation.doLoopAnimation = loop;
    animation.delayBetweenLoop = 0;
    animation.holdAtLastFrame = false;
    // With the dynamic framerate on, the whole set of frames is fitted into loopDuration, so
    // callers set the speed through the duration.
    animation.useDynamicFramerate = true;
    animation.dynamicLoopDuration = loopDuration;
    image.SetAlpha(1);
    image.SetEnabled(true);
    animation.StartAnimation();
    return overlay;
}

// Undoes StartFrameOverlay and works on an overlay that was stopped halfway or never got a loop
// listener. The animation and the image are checked first, since either may be gone by now.
void SlotView::RestoreFrameOverlay(FrameOverlay& overlay) {
    if (overlay.animation) {
        ImageAnimation& animation = *overlay.animation;
        // The listener goes before the animation is stopped, so that stopping cannot report one
        // more loop to an overlay that is being taken down.
        animation.onLoopComplete.Remove(overlay.loops);
        animation.doLoopAnimation = false;
        animation.StopAnimation();
        animation.textureArray = overlay.originalFrames;
        animation.doLoopAnimation = overlay.originalLoop;
        animation.dynamicLoopDuration = overlay.originalLoopDuration;
        animation.useDynamicFramerate = overlay.originalTimeLocked;
    }
    if (overlay.image) overlay.image->SetSprite(overlay.originalSprite);
    if (Cell* cell = overlay.cell) {
        // The symbol's own image returns to the state it had, which may have been disabled; it is
        // left alone if this overlay did not hide it.
        if (overlay.baseImageHidden && cell->image) cell->image->SetEnabled(overlay.baseImageWasEnabled);
        cell->lentForRespin = false;
        // A win or a train may be using the same cell. The node is reset and hidden only when no
        // borrower is left, or their animation would vanish with this one.
        if (!cell->lentForWin && !cell->lentForTrain && cell->animationCell) {
            cell->rig->SetToSetupPose();
            cell->animationCell->SetActive(false);
        }
    }
}

// Blasts

Routine SlotView::PlayZazuVudorConversionAnimations(std::vector<ZazuVudorPrizePlacement> prizes, int loops,
                                                    bool useDedicatedSingleSlotBlast,
                                                    std::function<void()> revealBeforeCompletion) {
    // Earlier blasts are restored first; otherwise a new overlay on the same image would record
    // blast frames as the original state.
    StopZazuVudorConversionAnimations();
    EnsureConfiguration();
    loops = std::max(loops, 1);
    if (!features) co_return;
    const float fps = std::max(0.1f, barrelBlastPlaybackSpeed) * BarrelBlastSourceFramesPerSecond;
    float longest = 0;
    for (const ZazuVudorPrizePlacement& prize : prizes) {
        if (!IsValidZazuVudorPrize(prize)) continue;
        const int id = FindZazuVudorSymbolId(prize);
        const Frames& frames = prize.rowCount == 2   ? twoSlotBarrelBlastFrames
                               : prize.rowCount == 3 ? threeSlotBarrelBlastFrames
                                                     : GetSingleSlotBarrelBlastFrames(id, useDedicatedSingleSlotBlast);
        if (frames.IsEmpty()) continue;
        // A barrel blasts on its own picture; a single cell on a lent cell over its symbol.
        Cell* cell = nullptr;
        Image* image = nullptr;
        // A tall barrel is drawn by the features object, so no cell is borrowed and the overlay's
        // cell stays null.
        if (prize.rowCount > 1) {
            image = features->TryGetZazuVudorBarrelAnimationTarget(prize.startCol, prize.startRow, prize.rowCount);
        } else if ((cell = FindCell(prize.startCol, prize.startRow)) && TryAcquireZazuVudorAnimationCell(*cell)) {
            image = &cell->rig->GetImage();
        } else {
            cell = nullptr;
        }
        if (!image) continue;
        // The frame count over the rate gives one pass: 24 frames at 30 a second last 0.8 seconds,
        // and two loops make longest 1.6.
        const float loop = float(frames.textureArray.size()) / fps;
        auto overlay = StartFrameOverlay(cell, *image, frames, loops > 1, loop);
        // An overlay that cannot play is undone at once, which also returns the cell. It never
        // enters the active list, so the wait below does not count it.
        if (!IsAnimationOverlayReady(*overlay->animation, *image)) {
            RestoreFrameOverlay(*overlay);
            continue;
        }
        // The listener ends the looping after the wanted number of passes and marks the overlay
        // completed, which the wait below looks for. It holds the overlay weakly, so the animation
        // does not keep it alive.
        overlay->loops =
            overlay->animation->onLoopComplete.Add(this, [weak = std::weak_ptr(overlay), loops](int count) {
                const auto held = weak.lock();
                if (!held || count < loops) return;
                held->animation->doLoopAnimation = false;
                held->completed = true;
            });
        // The symbol under the blast is hidden only after the overlay has proved ready, and not
        // when the blast plays on that very image.
        if (cell && cell->image && cell->image.Get() != image) {
            overlay->baseImageWasEnabled = cell->image->IsEnabled();
            cell->image->SetEnabled(false);
            overlay->baseImageHidden = true;
        }
        // The sound belongs to the prize reveal: the trigger blast passes no callback and so stays
        // silent here.
        if (revealBeforeCompletion) audio->Play("blast");
        activeZazuVudorConversions.push_back(overlay);
        longest = std::max(longest, loop * float(loops));
    }
    // With nothing to wait for, the prize is still revealed, so a missing animation cannot leave
    // it closed.
    if (activeZazuVudorConversions.empty()) {
        if (revealBeforeCompletion) revealBeforeCompletion();
        co_return;
    }
    // The prize shows a few frames before its blast has cleared.
    const float timeout = longest + 0.5f;
    const float revealAt = std::max(0.0f, longest - float(GoldBoxRevealFramesBeforeBlastEnd) / fps);
    bool revealed = false;
    float elapsed = 0;
    // Stopping the blasts from elsewhere empties the list, which ends this wait as well.
    while (elapsed < timeout &&
           std::ranges::any_of(activeZazuVudorConversions, [](const auto& overlay) { return !overlay->completed; })) {
        if (!revealed && revealBeforeCompletion && elapsed >= revealAt) {
            revealed = true;
            revealBeforeCompletion();
        }
        co_await NextFrame();
        elapsed += float(Clock::RealDeltaTime());
    }
    // Catches the case where the blasts ended, or were stopped, before the reveal time came.
    if (!revealed && revealBeforeCompletion) revealBeforeCompletion();
    StopZazuVudorConversionAnimations();
}

void SlotView::StopZazuVudorConversionAnimations() {
    // The list is emptied before anything is restored, so a second call finds nothing to undo.
    for (const auto& overlay : std::exchange(activeZazuVudorConversions, {})) RestoreFrameOverlay(*overlay);
}

// Idle loops

void SlotView::StartZazuVudorBarrelIdleAnimations() {
    StopZazuVudorBarrelIdleAnimations();
    if (!features || currentDisplayMatrix.empty()) return;
    // One image may be reached twice, and a second overlay would record the idle frames as its
    // original state. The set lets each image start once.
    std::set<const Image*> animated;
    const auto start = [&](Cell* cell, Image* image, const Frames& frames, int reel, int row, int rows) {
        if (!image || frames.IsEmpty() || !animated.insert(image).second) return false;
        const float loop = float(frames.textureArray.size()) /
                           (std::max(0.1f, barrelIdlePlaybackSpeed) * BarrelIdleSourceFramesPerSecond);
        auto overlay = StartFrameOverlay(cell, *image, frames, true, loop);
        overlay->reelIndex = reel;
        overlay->startRow = row;
        overlay->rowCount = rows;
        if (cell && cell->image && cell->image.Get() != image) {
            overlay->baseImageWasEnabled = cell->image->IsEnabled();
            cell->image->SetEnabled(false);
            overlay->baseImageHidden = true;
        }
        activeBarrelIdleAnimations.push_back(overlay);
        return true;
    };
    for (int reel = 0; reel < ReelCount(); ++reel) {
        // A three-row barrel fills its reel, so the search for shorter ones is skipped. A two-row
        // barrel can start at row 0 or 1, and the first one found is taken.
        if (Image* tall = features->TryGetZazuVudorBarrelAnimationTarget(reel, 0, 3)) {
            start(nullptr, tall, threeSlotBarrelIdleFrames, reel, 0, 3);
            continue;
        }
        for (const int row : {0, 1})
            if (Image* barrel = features->TryGetZazuVudorBarrelAnimationTarget(reel, row, 2)) {
                start(nullptr, barrel, twoSlotBarrelIdleFrames, reel, row, 2);
                break;
            }
    }
    if (singleSlotBarrelIdleFrames.IsEmpty()) return;
    for (Cell& cell : cells) {
        // The loan is asked for last because it marks and shows the cell; the checks before it
        // leave no trace on cells that are passed over.
        if (cell.column >= int(currentDisplayMatrix.size()) ||
            !IsLockedSymbol(currentDisplayMatrix[cell.column][cell.row]) ||
            features->IsZazuVudorCellCoveredByFeature(cell.column, cell.row) || !TryAcquireZazuVudorAnimationCell(cell))
            continue;
        // No overlay was made, so nothing would return this cell later. The loan is given back
        // here, and the node stays visible if a win or a train still uses it.
        if (!start(&cell, &cell.rig->GetImage(), singleSlotBarrelIdleFrames, cell.column, cell.row, 1)) {
            cell.lentForRespin = false;
            if (!cell.lentForWin && !cell.lentForTrain) cell.animationCell->SetActive(false);
        }
    }
}

void SlotView::StopZazuVudorBarrelIdleAnimations() {
    for (const auto& overlay : std::exchange(activeBarrelIdleAnimations, {})) RestoreFrameOverlay(*overlay);
}

// Presentations

Task<bool> SlotView::PlayZazuVudorTriggerPresentation(ZazuVudorTier tier, Matrix entry) {
    StopWinningSymbolAnimations();
    ConfigureTrainLandingAnimations(false);
    StopZazuVudorConversionAnimations();
    if (!features) co_return false;
    // The gold and the barrels that brought the respins blast open, twice.
    co_await PlayZazuVudorConversionAnimations(features->GetZazuVudorTriggerSingleSlotBarrels(currentDisplayMatrix), 2,
                                               false, {});
    const bool applied = co_await features->PlayZazuVudorTriggerPresentation(tier, std::move(entry));
    if (applied) StartZazuVudorBarrelIdleAnimations();
    co_return applied;
}

// Opens the prizes in reading order, waits for the press or the hold, and then runs the collection
// and the collect panel. Each stage is awaited, so none overlaps the next.
Routine SlotView::PlayZazuVudorFinalPresentation(double totalWin, std::function<void(double)> onCollected,
                                                 std::function<void()> onCollect) {
    StopWinningSymbolAnimations();
    if (!features) co_return;
    StopZazuVudorBarrelIdleAnimations();
    features->BeginZazuVudorPrizeReveal();
    // Board by board, then reel by reel, each from the top.
    const bool twoBoards = layout == GridLayout::Ultimate;
    // The key is board, reel within the board, start row and original position. With two boards of
    // five reels, column 7 becomes board 1, reel 2, and follows every prize of board 0. The last
    // part keeps equal placements in the order they came.
    std::vector<std::pair<std::tuple<int, int, int, int>, ZazuVudorPrizePlacement>> keyed;
    for (const ZazuVudorPrizePlacement& prize : features->Prizes())
        if (IsValidZazuVudorPrize(prize))
            keyed.push_back(
                {{twoBoards ? prize.startCol / boardReels : 0, twoBoards ? prize.startCol % boardReels : prize.startCol,
                  prize.startRow, int(keyed.size())},
                 prize});
    // Only the keys are compared, so the prizes need no ordering of their own.
    std::ranges::sort(keyed, {}, &decltype(keyed)::value_type::first);
    std::vector<ZazuVudorPrizePlacement> ordered;
    for (const auto& [key, prize] : keyed) ordered.push_back(prize);
    for (const ZazuVudorPrizePlacement& prize : ordered) {
        // One prize per call makes them open one after another. The callback checks the board
        // again because it runs some frames later, when features may be gone.
        co_await PlayZazuVudorConversionAnimations({prize}, 1, true, [board = features, prize] {
            if (board) board->RevealZazuVudorPrize(prize);
        });
        features->CompleteZazuVudorPrizeReveal(prize);
    }
    // Each train waits for the player's press and makes its journey; without trains the board holds a moment.
    const auto pressed = std::make_shared<bool>(false);
    if (features->ShowZazuVudorPressPlay([pressed] { *pressed = true; }))
        co_await WaitUntil([pressed] { return *pressed; });
    else if (features->goldBoxHoldWithoutTrain > 0) co_await WaitRealtime(features->goldBoxHoldWithoutTrain);
    // Shared between this routine and the callback, which can outlive a single step. Each report
    // overwrites the last, so the panel shows the latest amount, or totalWin, not below zero, if
    // nothing positive was reported.
    const auto collected = std::make_shared<double>(0);
    co_await features->PlayZazuVudorCollectionParticles([collected, onCollected](double amount) {
        *collected = amount;
        if (onCollected) onCollected(amount);
    });
    co_await features->PlayCollectPanel(*collected > 0 ? *collected : std::max(totalWin, 0.0), std::move(onCollect));
}

} // namespace Platform::Games::SL_YUXI
