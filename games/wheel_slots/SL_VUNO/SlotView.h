#pragma once

#include "Messages.h"
#include "SlotSymbolAnimationManager.h"
#include "SpinAnswer.h"
#include "kit/reels/StripReels.h"

namespace Platform::Games::SL_VUNO {

class ScatterWheelPresentationManager;

enum class SpinSpeed { Normal, FastSpin, SkipSpin };

/// The five main reels, each a strip of seven images that steps down a row at a time. The reels start without a lift;
/// a normal or quick stop waits until every reel has made three steps and brings the result in from the top in four
/// steps, bottom row first, with an overshoot and a bounce back; a turbo stop shows the result at once with one short
/// dip. A reel from the third on anticipates, spinning faster, after exactly two scatter wheels or exactly two ultra
/// symbols on the reels before it.
class SlotView : public StripReels {
public:
    using StripReels::StripReels;

    void StartSpin() override { StartSpin(SpinSpeed::Normal); }
    /// Ignored while the reels turn.
    void StartSpin(SpinSpeed speed);
    /// Normal and quick stops; a turbo landing is the skip speed's.
    Routine Land(Matrix matrix, Landing landing) override;
    /// Abandons the spin and shows the current matrix again.
    void CancelSpin();
    /// One flag for each reel.
    static std::vector<bool> BuildAnticipationColumns(const Matrix& matrix);
    /// The row beside which a line's amount shows: where it crosses the centre reel, the middle row first; -1 for none.
    int GetPreferredCenterColumnRow(const std::vector<int>& positions) const;
    /// The win presentation tells the interface what amount to show beside which row.
    Routine ShowWins(std::vector<WinLine> lines, WinShow show) override;

    /// Plays the anticipation of the third, fourth and fifth reel.
    void SetAnimationManager(SlotSymbolAnimationManager& manager) { symbolAnimationManager = manager; }

    /// The wheels that take the scatter symbols' cells: they go when the reels set off or new symbols are placed.
    void SetScatterWheels(ScatterWheelPresentationManager& manager);
    /// The picture of a cell that shows the scatter wheel symbol, or null.
    Image* TryGetScatterWheelSymbolImage(int column, int row) const;
    void SetInitialMatrix(const Matrix& matrix) override;

    /// The wild multipliers of the result about to be shown: their badges come with the lines that they multiplied.
    void SetWildMultipliers(std::map<int, int> byLine, std::map<int, std::vector<WildDetail>> details);

    float wildMultiplierPopScale = 1.1f;
    float wildMultiplierShakeAngle = 2;
    int wildMultiplierShakesPerSymbolLoop = 4;
    /// One loop of a wild's own animation, with which the badge rocks and swells.
    float winSymbolLoopDuration = 1;

    /// The row (-1 for none), the amount and whether it counts up: the total on the middle row, then each line's.
    Event<int, double, bool> WinLineAmountPresentationChanged;

    /// In seconds of one step at a multiplier of 1, and the multipliers of the speeds.
    float spinSpeed = 0.05f;
    float reelSpeedMultiplier = 0.55f;
    float fastSpinReelSpeedMultiplier = 1;
    float reelStartStagger = 0.08f;
    float reelStopStagger = 0.12f;
    float anticipationDuration = 1.5f;
    float anticipationReelSpeedMultiplier = 1.5f;
    /// The last landing step lasts so many steps.
    float finalStopDurationMultiplier = 3;
    /// In units of which a symbol is 205 high.
    float stopBounceDistance = 10;
    float stopBounceReturnDuration = 0.16f;
    float quickStopStagger = 0.06f;
    float quickStopDuration = 0.2f;
    int minSpinCyclesBeforeStop = 3;
    float turboFinalReelMotionDuration = 0.03f;
    float turboResultOvershootDistance = 20;

private:
    void Awake() override;
    void LateUpdate() override;
    /// On the wilds that multiplied the line: those that the server names, or else its one wild.
    void ShowWildMultiplierIcons(const WinLine& line);
    void ShowWildMultiplierIcon(int position, int multiplier);
    void HideWildMultiplierIcons();
    Routine ReelCycle(int column, float delay);
    Routine StopSpinSequence(bool quick);
    Routine LandReel(int column, std::vector<int> target, bool quick);
    Routine TurboStop();
    Routine TurboStopSingleReel(int column);
    /// The time of one step; a landing reel ignores anticipation and holds the multiplier to 0.25 to 2 whatever its
    /// sign.
    float StepTime(int column, bool isLanding) const;
    /// From the units of a 205-high symbol to the strip's.
    float Units(float distance) const;
    void KillReels();
    void HideScatterWheels();
    void SetReelAnticipation(int column, bool on);

    SpinSpeed activeSpinSpeed = SpinSpeed::Normal;
    double activeSpinStartTime = 0;
    std::vector<bool> anticipatingReels;
    std::vector<int> reelCycleCount;
    std::vector<RoutineHandle> reelRoutines;
    RoutineHandle stopSpinRoutine;
    int stoppedReels = 0;
    /// Of the win presentation under way: the stages shown so far, and its total.
    std::optional<int> winStage;
    std::map<int, int> lineWildMultipliers;
    std::map<int, std::vector<WildDetail>> lineWildDetails;
    /// By flat position, over the top right of each cell.
    std::vector<Ref<Image>> wildBadges;
    double badgeStart = 0;
    Ref<SlotSymbolAnimationManager> symbolAnimationManager;
    Ref<ScatterWheelPresentationManager> scatterWheels;
    /// Over the third, fourth and fifth reel.
    std::array<Ref<Image>, 3> anticipationImages;
    double winTotal = 0;
};

} // namespace Platform::Games::SL_VUNO
