/*
 * Spins the reels, lands them on a given matrix and dresses the wins with multiplier badges and
 * amounts. StartSpin gives each reel a routine that moves it row by row; Land stores the result
 * and runs either the staggered stop or the turbo stop, which end those routines and bring in the
 * result. Each reel adds to `stoppedReels` when it has settled, and the spin is over once all
 * have. ShowWins arms a stage counter, and the handlers registered in Awake follow the stages from
 * there. `isSpinning` guards the order: a start during a spin is ignored, and a landing without
 * one sets the matrix at once.
 */
#include "SlotView.h"

#include "AudioController.h"
#include "LandingSteps.h"
#include "ScatterWheelPresentationManager.h"

namespace Platform::Games::SL_VUNO {
namespace {

constexpr float designSymbolHeight = 205;
constexpr float turboDipDown = 0.06f;
constexpr float turboDipBack = 0.14f;
constexpr int greenHat = 6;
constexpr int queen = 2;

/// How large a frame draws its picture: the larger side, in its pose.
float VisualExtent(const Sprite& frame) {
    if (!frame) return 0;
    const Vec2 size = frame.Size();
    // The absolute value lets a mirrored pose, with a negative scale, count by its size. A frame
    // of 100 by 80 in a pose of (1, 1.5) has an extent of 120.
    const Vec2 scale = frame.Pose() ? glm::abs(frame.Pose()->scale) : Vec2(1, 1);
    return std::max(size.x * scale.x, size.y * scale.y);
}

/// Where the picture that a win animation shows now stands between its smallest frame and its largest, from 0 to 1;
/// 0 when none plays or when every frame is as large.
float VisualSizeOf(const Kit::ImageAnimation* animation) {
    if (!animation || !animation->IsPlaying()) return 0;
    const std::vector<Sprite>& frames = animation->textureArray;
    const int current = animation->CurrentFrame();
    if (current < 0 || current >= int(frames.size())) return 0;
    float least = std::numeric_limits<float>::max(), most = 0;
    // Frames without a picture are left out, or they would pull the smallest extent down to 0.
    // With extents from 100 to 150, a current frame of 120 gives 0.4.
    for (const Sprite& frame : frames)
        if (const float extent = VisualExtent(frame); extent > 0) {
            least = std::min(least, extent);
            most = std::max(most, extent);
        }
    const float extent = VisualExtent(frames[std::size_t(current)]);
    if (extent <= 0 || most - least <= std::numeric_limits<float>::min()) return 0;
    return std::clamp((extent - least) / (most - least), 0.0f, 1.0f);
}

} // namespace

// Flags a column when the columns before it hold exactly two scatter wheels or exactly two ultra
// wheels; its own symbols are counted afterwards. With scatters in columns 0 and 1, column 2 is
// flagged. If it brings a third, the count is 3 and the scatters flag no later column.
std::vector<bool> SlotView::BuildAnticipationColumns(const Matrix& matrix) {
    std::vector<bool> flags(matrix.size(), false);
    int scatters = 0, ultras = 0;
    for (std::size_t column = 0; column < matrix.size(); ++column) {
        flags[column] = column >= 2 && (scatters == 2 || ultras == 2);
        scatters += int(std::ranges::count(matrix[column], CloverHoardSymbolIds::ScatterWheel));
        ultras += int(std::ranges::count(matrix[column], CloverHoardSymbolIds::UltraWheel));
    }
    return flags;
}

void SlotView::Awake() {
    StripReels::Awake();
    const Vec2 cell = CellSize();
    // Two equal symbols in separate columns cannot come before the third reel, so the glows start
    // at column 2 and are stored from index 0.
    for (int column = 2; column < 5; ++column) {
        Image& glow = Picture(GetNode(), fmt::format("Anticipation{}", column),
                              {.at = {PositionOf(column, 1).x, 0},
                               .size = {cell.x + 16, cell.y * float(setup.rowCount) + 24},
                               .sprite = "reel-glow"});
        glow.GetNode().SetActive(false);
        anticipationImages[column - 2] = glow;
    }
    // One badge per cell, numbered row by row: with five reels, position 7 is column 2 of row 1.
    // The win lines and the lookup of the win animations use the same numbering.
    for (int position = 0; position < setup.reelCount * setup.rowCount; ++position) {
        const Vec2 at = PositionOf(position % setup.reelCount, position / setup.reelCount) + cell * Vec2(0.27f, 0.3f);
        Image& badge = Picture(GetNode(), fmt::format("WildMultiplier{}", position), {.at = at, .size = {118, 86}});
        badge.GetNode().SetActive(false);
        wildBadges.emplace_back(badge);
    }
    Wins().onCleared.Add(this, [this] {
        HideWildMultiplierIcons();
        WinLineAmountPresentationChanged.Raise(-1, 0, false);
    });
    Wins().onLinesShown.Add(this, [this](const std::vector<WinLine>& lines) {
        // The stage is empty until ShowWins arms it and again after a new spin starts; lines
        // reported then bring neither badges nor amounts.
        if (!winStage) return;
        for (const WinLine& line : lines) ShowWildMultiplierIcons(line);
        // The first stage shows every line with the round's total; each later one a single line.
        if ((*winStage)++ == 0) WinLineAmountPresentationChanged.Raise(1, winTotal, true);
        else if (lines.size() == 1)
            WinLineAmountPresentationChanged.Raise(GetPreferredCenterColumnRow(lines.front().positions),
                                                   lines.front().winAmount, false);
    });
}

// Both maps are keyed by line id and replaced whole. They have to be set before the lines are
// shown, since the badges are looked up at that moment.
void SlotView::SetWildMultipliers(std::map<int, int> byLine, std::map<int, std::vector<WildDetail>> details) {
    lineWildMultipliers = std::move(byLine);
    lineWildDetails = std::move(details);
}

// Prefers the detailed cells of the line and falls back on the line's own multiplier when none of
// them gave a badge. A detail counts if it lies on the board, the matrix has a wild there and its
// multiplier has a badge. The set keeps the first valid detail of a cell, so a later duplicate
// does not replace it.
void SlotView::ShowWildMultiplierIcons(const WinLine& line) {
    const int reels = setup.reelCount, rows = setup.rowCount;
    const auto isWild = [&](int column, int row) {
        return column >= 0 && column < int(currentDisplayMatrix.size()) && row >= 0 &&
               row < int(currentDisplayMatrix[column].size()) &&
               currentDisplayMatrix[column][row] == CloverHoardSymbolIds::Wild;
    };
    const auto hasIcon = [](int multiplier) { return multiplier >= 2 && multiplier <= 5; };
    bool shown = false;
    std::set<int> badged;
    if (const auto found = lineWildDetails.find(line.lineId); found != lineWildDetails.end())
        for (const WildDetail& detail : found->second)
            if (detail.col >= 0 && detail.col < reels && detail.row >= 0 && detail.row < rows &&
                isWild(detail.col, detail.row) && hasIcon(detail.multiplier) &&
                badged.insert(detail.row * reels + detail.col).second) {
                ShowWildMultiplierIcon(detail.row * reels + detail.col, detail.multiplier);
                shown = true;
            }
    const auto multiplier = lineWildMultipliers.find(line.lineId);
    if (shown || multiplier == lineWildMultipliers.end() || multiplier->second < 2) return;
    // Without the server's places, a line with one wild shows the badge on it.
    std::vector<int> wilds;
    // The set drops repeated positions, so one wild listed twice still counts as one. With two or
    // more wilds no badge appears, because the multiplier belongs to the line and does not tell
    // which wild carries it.
    for (const int position : std::set(line.positions.begin(), line.positions.end()))
        if (position >= 0 && position < reels * rows && isWild(position % reels, position / reels))
            wilds.push_back(position);
    if (wilds.size() == 1 && hasIcon(multiplier->second)) ShowWildMultiplierIcon(wilds.front(), multiplier->second);
}

// Without a picture for the multiplier, or with a position off the board, the badge stays as it
// was.
void SlotView::ShowWildMultiplierIcon(int position, int multiplier) {
    const Sprite icon = Assets::FindSprite(fmt::format("wild-badge/{}", multiplier));
    if (!icon || position < 0 || position >= int(wildBadges.size())) return;
    Image& badge = *wildBadges[position];
    badge.SetSprite(icon);
    badge.GetNode().SetRotation(0);
    badge.GetNode().SetScale(1);
    badge.GetNode().SetActive(true);
    // One start time serves all badges, so they rock in step, and showing a further one restarts
    // the rhythm for all.
    badgeStart = Clock::RealTime();
}

void SlotView::HideWildMultiplierIcons() {
    for (const Ref<Image>& badge : wildBadges) {
        badge->GetNode().SetActive(false);
        badge->GetNode().SetRotation(0);
        badge->GetNode().SetScale(1);
    }
}

void SlotView::LateUpdate() {
    // After the frames have stepped: a badge rocks a few times each loop of its wild, and swells as the wild's own
    // picture grows.
    const float loop = std::max(winSymbolLoopDuration, 0.01f);
    // The remainder is taken in double before narrowing, so the phase stays exact even when the
    // clock has run for long.
    const float phase = float(std::fmod(Clock::RealTime() - badgeStart, double(loop))) / loop;
    // The number of shakes is whole, so the sine is 0 at both ends of the loop and the badge does
    // not jump when the phase wraps. The angle is limited to 2 either way.
    const float angle = std::clamp(wildMultiplierShakeAngle, 0.0f, 2.0f) *
                        std::sin(2 * float(M_PI) * float(std::max(wildMultiplierShakesPerSymbolLoop, 1)) * phase);
    const float pop = std::max(wildMultiplierPopScale, 1.0f);
    for (std::size_t position = 0; position < wildBadges.size(); ++position) {
        Node& badge = wildBadges[position]->GetNode();
        if (!badge.IsActiveSelf()) continue;
        const Node* wild = GetNode().Find(fmt::format("WinAnimations/Cell{}/WinAnimation", position));
        badge.SetRotation(angle);
        // With a pop scale of 1.2, a wild halfway between its smallest and largest frame gives
        // 1.1. Without a playing animation the scale is 1.
        badge.SetScale(1 + (pop - 1) * VisualSizeOf(wild ? wild->Get<Kit::ImageAnimation>() : nullptr));
    }
}

// Finds the row in which a line crosses the middle reel, preferring the middle row, then the top,
// then the bottom. With five reels and three rows the candidates are positions 7, 2 and 12; a line
// through none of them gives -1.
int SlotView::GetPreferredCenterColumnRow(const std::vector<int>& positions) const {
    const int reels = setup.reelCount, rows = setup.rowCount;
    if (reels < 1 || rows < 1) return -1;
    std::set<int> crossed;
    for (const int position : positions)
        if (position >= 0 && position % reels == reels / 2 && position / reels < rows) crossed.insert(position / reels);
    for (const int row : {1, 0, 2})
        if (crossed.contains(row)) return row;
    return -1;
}

Routine SlotView::ShowWins(std::vector<WinLine> lines, WinShow show) {
    winStage.reset();
    // A line without cells has nothing to show; with none left there is no total stage either.
    std::erase_if(lines, [](const WinLine& line) { return line.positions.empty(); });
    if (lines.empty()) co_return;
    // Read here because `show` is moved away below.
    winTotal = show.spinWin;
    Wins().KillWinTweens();
    if (std::ranges::any_of(lines, [](const WinLine& line) { return line.symbolId == queen; })) audio->Play("queen");
    // Armed before the base class runs, since its first report of lines must find stage 0 to raise
    // the total.
    winStage = 0;
    co_await StripReels::ShowWins(std::move(lines), std::move(show));
}

// Converts a distance given for a symbol 205 high to the actual row height: at a height of 164, 20
// becomes 16. The first strip stands for all.
float SlotView::Units(float distance) const { return distance * StripAt(0).RowHeight() / designSymbolHeight; }

// The time a reel takes for one row, so a larger `spinSpeed` means slower reels. A multiplier of 0
// or less counts as 1 while spinning; in a landing its absolute value is used, with 0.25 as the
// floor. With a `spinSpeed` of 0.1 and a multiplier of 2 a row takes 0.05.
float SlotView::StepTime(int column, bool isLanding) const {
    float multiplier = activeSpinSpeed == SpinSpeed::Normal ? reelSpeedMultiplier : fastSpinReelSpeedMultiplier;
    if (isLanding) multiplier = std::clamp(std::abs(multiplier), 0.25f, 2.0f);
    else multiplier = multiplier > 0 ? std::clamp(multiplier, 0.25f, 2.0f) : 1;
    // Applied after the clamp, so a reel in anticipation may go beyond the limit of 2.
    if (!isLanding && column < int(anticipatingReels.size()) && anticipatingReels[column])
        multiplier *= std::max(anticipationReelSpeedMultiplier, 1.0f);
    return std::max(spinSpeed, 0.01f) / multiplier;
}

// The flag works on the speed even without a glow. A spinning reel asks for its step time at each
// row, so the change shows from its next row on.
void SlotView::SetReelAnticipation(int column, bool on) {
    if (column < 0 || column >= int(anticipatingReels.size())) return;
    anticipatingReels[column] = on;
    if (column < 2 || column > 4 || !symbolAnimationManager) return;
    Image& glow = *anticipationImages[column - 2];
    if (on) symbolAnimationManager->PlayAnticipation(glow);
    else symbolAnimationManager->StopAnticipation(glow);
}

// Goes by the stored matrix, which holds the result as soon as Land takes it, before the reels
// have come to rest on it.
Image* SlotView::TryGetScatterWheelSymbolImage(int column, int row) const {
    if (column < 0 || column >= int(currentDisplayMatrix.size()) || row < 0 ||
        row >= int(currentDisplayMatrix[column].size()) ||
        currentDisplayMatrix[column][row] != CloverHoardSymbolIds::ScatterWheel)
        return nullptr;
    return &StripAt(column).ImageAt(row);
}

void SlotView::SetScatterWheels(ScatterWheelPresentationManager& manager) { scatterWheels = manager; }

void SlotView::HideScatterWheels() {
    if (!scatterWheels) return;
    scatterWheels->CancelPresentation();
    scatterWheels->HideAllWheels();
}

void SlotView::SetInitialMatrix(const Matrix& matrix) {
    HideScatterWheels();
    StripReels::SetInitialMatrix(matrix);
}

// Ends the reel cycles and the stop sequence and puts the strips to rest. The routines stop before
// the tweens are killed, so that no cycle starts another move on a column that has just been
// reset.
void SlotView::KillReels() {
    for (const RoutineHandle& reel : reelRoutines) reel.Stop();
    stopSpinRoutine.Stop();
    reelRoutines.assign(setup.reelCount, {});
    for (int column = 0; column < setup.reelCount; ++column) {
        Strip& strip = StripAt(column);
        Tweens::Kill(strip.Column());
        strip.Rest();
    }
    // Runs over the old flags before they are resized, so that each glow still playing is stopped.
    for (int column = 0; column < int(anticipatingReels.size()); ++column) SetReelAnticipation(column, false);
    anticipatingReels.assign(setup.reelCount, false);
}

void SlotView::StartSpin(SpinSpeed speed) {
    if (isSpinning) return;
    activeSpinSpeed = speed;
    activeSpinStartTime = Clock::Time();
    // Set before the cycles start, because each of them runs only while it holds.
    isSpinning = true;
    winStage.reset();
    Wins().KillWinTweens();
    HideScatterWheels();
    KillReels();
    // The staggered stop waits on these counts, so they must start from 0 for each spin.
    reelCycleCount.assign(setup.reelCount, 0);
    // The reels set off straight down, one after another; at the skip speed all at once.
    const float stagger = speed == SpinSpeed::SkipSpin ? 0 : reelStartStagger;
    for (int column = 0; column < setup.reelCount; ++column)
        reelRoutines[column] = StartRoutine(ReelCycle(column, float(column) * stagger));
}

// Slides the column down by one row, steps the strip and sets the column back to 0, so that the
// motion can repeat without end. The count goes up per row passed, not per turn of the strip.
Routine SlotView::ReelCycle(int column, float delay) {
    if (delay > 0) co_await WaitRealtime(delay);
    Strip& strip = StripAt(column);
    Node& reel = strip.Column();
    reel.SetY(0);
    while (isSpinning) {
        co_await Tweens::MoveY(reel, -strip.RowHeight(), StepTime(column, false)).SetEase(Ease::Linear);
        strip.Step();
        reel.SetY(0);
        ++reelCycleCount[column];
    }
}

Routine SlotView::Land(Matrix matrix, Landing landing) {
    if (!isSpinning) {
        SetInitialMatrix(matrix);
        co_return;
    }
    // Checked before the matrix is stored, so a result that does not fit leaves the displayed one
    // alone.
    if (matrix.size() != std::size_t(setup.reelCount)) throw std::invalid_argument("the matrix does not fit the reels");
    currentDisplayMatrix = std::move(matrix);
    // The landing belongs to the view, so that it ends even when whoever waits for it does not.
    stopSpinRoutine =
        StartRoutine(landing == Landing::Turbo ? TurboStop() : StopSpinSequence(landing == Landing::Quick));
    co_await stopSpinRoutine;
}

// Waits until each reel has passed its minimum of rows, even for a quick stop, then lands the
// reels from left to right. The stagger separates the starts of the landings, which may overlap; a
// reel with anticipation waits for those before it.
Routine SlotView::StopSpinSequence(bool quick) {
    const int reels = int(currentDisplayMatrix.size());
    co_await WaitUntil([this, reels] {
        for (int column = 0; column < reels; ++column)
            if (reelCycleCount[column] < minSpinCyclesBeforeStop) return false;
        return true;
    });
    const float stagger = quick ? quickStopStagger : reelStopStagger;
    const std::vector<bool> anticipates =
        quick ? std::vector<bool>(reels, false) : BuildAnticipationColumns(currentDisplayMatrix);
    // Reset before the first landing starts, since each landing adds one at its end.
    stoppedReels = 0;
    for (int column = 0; column < reels; ++column) {
        if (column > 0 && stagger > 0) co_await Wait(stagger);
        if (anticipates[column]) {
            // It holds back, faster, until every reel before it has landed and the tension has played out.
            co_await WaitUntil([this, column] { return stoppedReels >= column; });
            SetReelAnticipation(column, true);
            audio->Play("anticipation");
            // As long as its sound lasts.
            float hold = AudioController::MagicalReelLineLength();
            // Takes the set duration when the sound reports no length.
            if (hold <= 0) hold = std::max(anticipationDuration, 0.0f);
            if (hold > 0) co_await WaitRealtime(hold);
            SetReelAnticipation(column, false);
        }
        // The cycle has to end before the landing begins, or both would move the same column. The
        // landing is not awaited here, so the loop goes on to the next reel.
        reelRoutines[column].Stop();
        StartRoutine(LandReel(column, currentDisplayMatrix[column], quick));
    }
    co_await WaitUntil([this, reels] { return stoppedReels >= reels; });
    isSpinning = false;
}

// Lands one reel on its symbols. A quick stop cuts the bounce and its return time to 70 percent
// and takes its own final time; otherwise the final step lasts at least twice a normal one, so a
// step of 0.05 ends with 0.1 or more.
Routine SlotView::LandReel(int column, std::vector<int> target, bool quick) {
    Strip& strip = StripAt(column);
    const float time = StepTime(column, true);
    const float pace = quick ? 0.7f : 1;
    // The result comes in from the top, bottom row first, in four steps.
    co_await LandInSteps(
        strip.Column(), target,
        {.step = strip.RowHeight(),
         .time = time,
         .steps = int(target.size()) + 1,
         .bounce = Units(std::max(stopBounceDistance, 0.0f)) * pace,
         .finalTime = quick ? std::max(quickStopDuration, 0.01f) : time * std::max(finalStopDurationMultiplier, 2.0f),
         .returnTime = std::max(stopBounceReturnDuration * pace, 0.01f)},
        [strip = &strip](std::optional<int> symbol) { strip->Step(symbol); }, [this] { audio->Play("reel-stop"); });
    // Plays once for the reel, however many hats it holds.
    if (std::ranges::count(target, greenHat) > 0) audio->Play("hat");
    ++stoppedReels;
}

Routine SlotView::TurboStop() {
    const int reels = int(currentDisplayMatrix.size());
    // Counted from the start of the spin on game time, not from the arrival of the result. With a
    // start at 10 and a duration of 0.5, a result at 10.2 waits until 10.5, and one at 10.8 is
    // shown at once.
    const double reveal = activeSpinStartTime + turboFinalReelMotionDuration;
    co_await WaitUntil([reveal] { return Clock::Time() >= reveal; });
    stoppedReels = 0;
    for (int column = 0; column < reels; ++column) StartRoutine(TurboStopSingleReel(column));
    co_await WaitUntil([this, reels] { return stoppedReels >= reels; });
    isSpinning = false;
}

// Sets the symbols in one go instead of rolling them in. The cycle and its tween must end first,
// or they would keep moving the column during the dip. Down and back take 0.2 together.
Routine SlotView::TurboStopSingleReel(int column) {
    reelRoutines[column].Stop();
    Strip& strip = StripAt(column);
    Node& reel = strip.Column();
    Tweens::Kill(reel);
    SetReelSymbols(column);
    reel.SetY(0);
    // One dip and back, without a sound.
    co_await Tweens::Sequence(reel)
        .Append(Tweens::MoveY(reel, -Units(turboResultOvershootDistance), turboDipDown).SetEase(Ease::OutQuad))
        .Append(Tweens::MoveY(reel, 0, turboDipBack).SetEase(Ease::InOutQuad));
    ++stoppedReels;
}

// Glows and scatter wheels are cleared even when no spin is running. In a spin, the flag falls
// before the reels are halted, and the symbols are set again because the strips stopped partway.
void SlotView::CancelSpin() {
    for (int column = 0; column < int(anticipatingReels.size()); ++column) SetReelAnticipation(column, false);
    HideScatterWheels();
    if (!isSpinning) return;
    isSpinning = false;
    KillReels();
    for (int column = 0; column < setup.reelCount; ++column) SetReelSymbols(column);
}

} // namespace Platform::Games::SL_VUNO
