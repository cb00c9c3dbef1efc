/*
 * Takes a reported size through a whole layout change: SwitchDisplay filters the reports, and
 * Change runs as a routine that locks the settings, captures the balls, eases the canvas scale,
 * swaps and rebuilds the board and drops the balls again. A newer report can restart the routine
 * midway, so the captured balls, the last size and the pending report live in members rather than
 * in the routine. Settings are unlocked only some time after the change is complete.
 */
#include "LayoutChange.h"

#include "kit/orientation/TurningOrientation.h"

namespace Platform::Games::OT_DRUMY {
namespace {

constexpr float transitionDuration = 0.3f;
constexpr double debounceDelay = 0.5;
constexpr double ballTransitionDelay = 0.1;
constexpr double unlockDelay = 0.8;
constexpr int maxRowVariance = 1;

// The platform calls in by these strings, so they must stay as they are even if the C++ members
// are renamed.
const auto orientationInfo = Reflect<LayoutChange>("Platform.Games.OT_DRUMY", "OrientationChange")
                                 .Method("SwitchDisplay", &LayoutChange::SwitchDisplay)
                                 .Method("DeviceCheck", &LayoutChange::DeviceCheck)
                                 .Field("IsBothSupported", &LayoutChange::isboth);

glm::ivec2 WindowSize() { return {Screen::Width(), Screen::Height()}; }

} // namespace

void LayoutChange::Start() {
    // The first frame shows the window's layout; its scale eases into the fit over the change, as every later one.
    ShowLayout(WindowSize());
    SwitchDisplay(fmt::format("{},{}", Screen::Width(), Screen::Height()));
}

float LayoutChange::MatchFor(glm::ivec2 size) const {
    const float match = Kit::TurningOrientation::MatchFor(size, scaler->ReferenceResolution());
    Log::Info("[OrientationChange] Dynamic target match calculated: {0:.3f} for viewport {1}x{2} (isLandscape: {3})",
              match, size.x, size.y, size.x > size.y ? "True" : "False");
    return match;
}

void LayoutChange::DeviceCheck(std::string device) {
    Log::Info("[OrientationChange] Device detected: {}", device);
    currentDevice = std::move(device);
    // Until a change has been completed there is no last size, and the window's own is used.
    scaler->SetMatch(MatchFor(lastSize.value_or(WindowSize())));
    Log::Info("[OrientationChange] Device: {0}, Dynamic Initial Match: {1:.3f}", currentDevice, scaler->Match());
}

void LayoutChange::SwitchDisplay(std::string dimensions) {
    const std::optional<glm::ivec2> size = ParseSizeText(dimensions);
    if (!size) return;
    // During a change the last size is no duplicate: the window has gone back to it.
    if (size == lastSize && !isTransitioning) {
        // The screen already has this size, so a report still waiting is out of date and must not
        // be replayed.
        pendingDimensions.clear();
        return Log::Info("[OrientationChange] Ignoring duplicate dimension event");
    }
    // Only a running change is protected, and the time counts from the last accepted report. With
    // a change begun at 10.0, a report at 10.3 is put aside; one at 10.6 restarts the change if it
    // is still running. A later report replaces the one put aside.
    if (const double since = Clock::Time() - lastOrientationChangeTime; isTransitioning && since < debounceDelay) {
        pendingDimensions = std::move(dimensions);
        return Log::Info("[OrientationChange] Debouncing ({:.2f}s)", since);
    }
    pendingDimensions.clear();
    lastOrientationChangeTime = Clock::Time();
    Log::Info("[OrientationChange] ========== NEW ORIENTATION: {}x{} ==========", size->x, size->y);
    RestartRoutine(orientationRoutine, Change(*size));
}

Routine LayoutChange::Change(glm::ivec2 size) {
    isTransitioning = true;
    game->LockSettingsDuringOrientationChange(true);
    // Both launchers are held, as the active one may change during the routine; only the one that
    // ends up active is released below.
    for (const ScreenLayout& layout : ui->Layouts()) layout.launcher->held = true;
    // Has to come before the clean-up, which takes the balls off the board. Balls left over from
    // an interrupted change are still at the front of the queue, so their rows and risk win over
    // the current choice.
    CaptureBalls();
    // Those of the balls in flight, which the new board must have for them to land where they were sent.
    const int rows =
        capturedBallStates.empty() ? game->GetCurrentRowCount() : capturedBallStates.front().rowCountWhenDropped;
    const std::string risk =
        capturedBallStates.empty() ? game->GetCurrentRiskLevel() : capturedBallStates.front().riskLevelWhenDropped;
    if (capturedBallStates.empty())
        Log::Info("[OrientationChange] Using current GameManager settings: {0} rows, {1} risk", rows, risk);
    else Log::Info("[OrientationChange] Using captured settings from balls: {0} rows, {1} risk", rows, risk);
    CleanUpOldLayout();

    const float match = MatchFor(size);
    Log::Info("[OrientationChange] >>> MATCH VALUE SELECTED: {0:.3f} <<<", match);
    // An interrupted change may have left its tween running, and two of them would pull the scale
    // to different targets.
    matchTween.Kill();
    const auto setMatch = [this](double value) { scaler->SetMatch(float(value)); };
    matchTween = Tweens::Number(this, scaler->Match(), match, transitionDuration, setMatch).SetEase(Ease::InOutQuad);
    // The old layout stays up while the scale eases; the swap follows only when it has arrived.
    co_await matchTween;
    ShowLayout(size);
    // Read after ShowLayout, which may have made the other layout the active one.
    const ScreenLayout& layout = ui->Active();
    Log::Info("[OrientationChange] >>> ENFORCING {0} rows on new board BEFORE rebuild <<<", rows);
    // The board and the game manager both get the rows before the rebuild, so that the pegs match
    // the settings the captured balls were dropped under.
    layout.board->SetRows(rows);
    Log::Info("[OrientationChange] >>> ENFORCING {0} rows + {1} risk in GameManager <<<", rows, risk);
    game->ForceRowAndRiskSettings(rows, risk);
    const bool landscape = size.x > size.y;
    Log::Info("[OrientationChange] Building FRESH pyramid on {0} board with {1} rows...",
              landscape ? "HORIZONTAL" : "VERTICAL", layout.board->GetPyramid().rows);
    layout.board->StartCompleteFreshRebuild();
    game->OnLayoutSwitched(landscape);
    layout.launcher->OnBoardRebuilt();
    Log::Info("[OrientationChange] Syncing autoplay state after layout switch");
    ui->SyncAutoplayStateAfterOrientationChange();
    co_await RestoreBalls();
    layout.launcher->held = false;
    // Set only at the end, so a change that was interrupted never makes its size count as a
    // duplicate.
    lastSize = size;
    isTransitioning = false;
    Log::Info("[OrientationChange] ========== ORIENTATION CHANGE COMPLETE ==========");

    co_await WaitRealtime(unlockDelay);
    game->LockSettingsDuringOrientationChange(false);
    Log::Info("[OrientationChange] Controls unlocked after delay");
    // A report put aside during the change is replayed now. The exchange empties the member, so it
    // runs once.
    if (!pendingDimensions.empty())
        After(this, 0.1, [this] { SwitchDisplay(std::exchange(pendingDimensions, {})); }, TimeBase::Real);
}

void LayoutChange::ShowLayout(glm::ivec2 size) {
    // A square window counts as vertical.
    const bool landscape = size.x > size.y;
    // Done even when the vertical layout is already up, since its areas depend on the aspect and
    // not just on the orientation.
    if (!landscape) AdjustVerticalLayout(float(size.y) / float(size.x));
    const ScreenLayout& before = ui->Active();
    const ScreenLayout& next = ui->Layouts()[landscape ? 0 : 1];
    if (&next == &before) return;
    // Drops still queued move to the launcher that takes over, before the layouts are switched.
    next.launcher->TakeQueue(*before.launcher);
    ui->SwitchToLayout(landscape);
}

void LayoutChange::AdjustVerticalLayout(float aspect) const {
    constexpr float split = 0.37f;
    constexpr Vec2 boardPadding{24, 110};
    constexpr float boardYOffset = -100;
    constexpr float tabletPadding = 0.6f;
    constexpr float usualAspect = 1.777f;

    // A squarish screen or a tablet pads less; a screen taller than 16:9 pads each area more, by its share of the
    // height. At an edge of the screen the padding stays as it is given.
    const auto padded = [&](Vec2 padding, float share) {
        // An aspect of 1.4 turns the board's padding of 24 by 110 into 14.4 by 66.
        padding *= aspect < 1.5f || currentDevice == "IP" ? tabletPadding : 1;
        // Up to the usual aspect this adds nothing. At 2340 by 1080 the aspect is about 2.167, so
        // the board's share of 0.63 adds 0.63 * 0.39 * 0.5, about 12% of the reference height.
        padding.y += share * scaler->ReferenceResolution().y * std::max(aspect - usualAspect, 0.0f) * 0.5f;
        return padding;
    };
    const Vec2 padding = padded(boardPadding, 1 - split);
    const ScreenLayout& vertical = ui->Layouts()[1];
    const float top = boardPadding.y;
    const float bottom = padding.y + boardYOffset;
    // The place is given as a shift of the centre and a change in size. With a top of 110 and a
    // bottom of 10, the area loses 120 in height and moves down by 50, which leaves just those two
    // gaps.
    vertical.boardArea->SetPlace({{{0, split}, {1, 1}}, {0, (bottom - top) / 2}, {-2 * padding.x, -top - bottom}});
    // The controls stand on the lower edge, without padding; their upper edge gives way on a tall screen.
    const float controlsTop = padded({0, 0}, split).y;
    // Losing height and moving down by half of it lowers the upper edge alone; the lower edge
    // stays on the screen's.
    vertical.bottomPanel->SetPlace({{{0, 0}, {1, split}}, {0, -controlsTop / 2}, {0, -controlsTop}});
    constexpr auto told = "[OrientationChange] {0} Layout: Top={1:.1f}, Bottom={2:.1f}, Aspect={3:.3f}";
    Log::Info(told, vertical.boardArea->Name(), top, bottom, aspect);
    Log::Info(told, vertical.bottomPanel->Name(), controlsTop, 0.0f, aspect);
    Log::Info("[OrientationChange] Adjusted Vertical Layout: Board in {0}-{1}, Bottom in {2}-{3}", split, 1, 0, split);
}

void LayoutChange::CaptureBalls() {
    const ScreenLayout& layout = ui->Active();
    const int rows = layout.board->GetPyramid().rows;
    const std::string risk = game->GetCurrentRiskLevel();
    std::size_t count = 0;
    for (BallState ball : layout.launcher->CaptureBalls()) {
        // The launcher's states are stamped with the rows and risk of the board still shown,
        // because both may be set anew before the balls are dropped again.
        ball.rowCountWhenDropped = rows;
        ball.riskLevelWhenDropped = risk;
        Log::Info("[OrientationChange] Captured ball: Catcher={0}, Row={1}/{2}, Settings={3}rows+{4}",
                  ball.targetCatcherIndex, ball.estimatedCurrentRow, rows, rows, risk);
        // Appended, so balls still waiting from an earlier change keep their own stamps and go
        // first.
        capturedBallStates.push_back(std::move(ball));
        ++count;
    }
    Log::Info("[OrientationChange] Total balls captured: {0}", count);
}

void LayoutChange::CleanUpOldLayout() const {
    Log::Info("[OrientationChange] === STARTING AGGRESSIVE CLEANUP ===");
    BallLauncher& launcher = *ui->Active().launcher;
    Log::Info("[OrientationChange] Cleaning up {0} balls from old layout", launcher.StopAllBalls());
    Log::Info("[OrientationChange] All old balls stopped and deactivated with proper event cleanup");
    Log::Info("[OrientationChange] === CLEANUP COMPLETE ===");
}

Routine LayoutChange::RestoreBalls() {
    if (capturedBallStates.empty()) co_return Log::Info("[OrientationChange] No balls to restore");
    Log::Info("[OrientationChange] Restoring {0} balls with row mirroring...", capturedBallStates.size());
    BallLauncher& launcher = *ui->Active().launcher;
    const int oldRows = capturedBallStates.front().rowCountWhenDropped;
    const int newRows = ui->Active().board->GetPyramid().rows;
    if (oldRows != newRows)
        Log::Warning("[OrientationChange] Settings mismatch! Old={0}, New={1}. This should not happen!", oldRows,
                     newRows);
    Log::Info("[OrientationChange] Old layout: {0} rows, New layout: {1} rows", oldRows, newRows);
    int restored = 0;
    while (!capturedBallStates.empty()) {
        // The ball stays in the queue during this wait. If another change interrupts here, it is
        // still there for the next restore.
        co_await WaitUntil([&launcher] { return launcher.HasAvailableBalls(); });
        const BallState ball = capturedBallStates.front();
        // Removed just before it is dropped, with no wait in between, so an interruption can
        // neither lose the ball nor drop it twice.
        capturedBallStates.pop_front();
        // The height is carried over as a share of the rows. Row 6 of 12 gives 0.5, which is row 6
        // again on a new board of 12, then varied by up to one row and kept within 0 and 12. The
        // lower bound of 1 avoids a division by zero.
        const double progress = double(ball.estimatedCurrentRow) / std::max(1, ball.rowCountWhenDropped);
        const int mirrored = int(std::nearbyint(progress * newRows));
        const int row = std::clamp(mirrored + Random::Range(-maxRowVariance, maxRowVariance + 1), 0, newRows);
        Log::Info(
            "[OrientationChange] Ball mirror: OldRow={0}/{1} → NewRow={2}/{3} (progress={4:.2f}, settings={5}rows+{6})",
            ball.estimatedCurrentRow, ball.rowCountWhenDropped, row, newRows, progress, ball.rowCountWhenDropped,
            ball.riskLevelWhenDropped);
        // Only the row varies; the catcher is the one captured, so the ball still heads for its
        // original result.
        launcher.DropBallFromRow(ball.targetCatcherIndex, row);
        ++restored;
        co_await WaitRealtime(ballTransitionDelay);
    }
    Log::Info("[OrientationChange] Successfully restored {0} balls with enforced settings", restored);
}

} // namespace Platform::Games::OT_DRUMY
