#pragma once

#include "Messages.h"
#include "SlotSymbolAnimationManager.h"

namespace Platform::Games::SL_VUNO {

enum class SpinSpeed;

/// The ultra slot's three reels of three rows. Each reel is a strip of five images, one hidden above and one below the
/// three that show, that moves down a step at a time while its symbols shift down an image. A stop waits until every
/// reel has made three steps, finishes the step in progress and brings the column in from the top in three steps,
/// overshooting and bouncing back. The middle row is the server's; the rows above and below are filler.
class UltraSlotView : public Component {
public:
    explicit UltraSlotView(Node& board);

    /// The configured board, as it stands, waiting for Start.
    void ShowInitialResult();
    void StartSpin(SpinSpeed speed);
    /// Lands on the middle row of the bonus: each reel on its wheel's colour, or empty for an inactive reel.
    Routine StopSpin(const UltraBonus& bonus, bool quick = false);
    /// Stops the reels where they are and shows the last board again.
    void CancelSpin();
    bool IsSpinning() const { return isSpinning; }

    /// The board that shows for a middle row of the server's: the rows above and below are made up, with one or two
    /// empty cells between them and never three of one colour in a row. Cells run reel + row * 3; 0 is empty.
    static std::array<int, 9> CreateVisualResult(const std::array<int, 3>& middle);

    /// The cells of the landed middle row that show a wheel.
    std::vector<UltraWinningSymbolAnimationTarget> WinningTargets() const;

    std::array<int, 9> initialResult{1, 2, 3, 2, 3, 1, 3, 1, 2};
    /// What runs past while the reels turn.
    std::vector<int> spinStrip{0, 1, 0, 2, 0, 3};
    /// In seconds of one step at a multiplier of 1.
    float spinCycleDuration = 0.12f;
    float normalSpeedMultiplier = 1;
    float fastSpeedMultiplier = 1.5f;
    float reelStartStagger = 0.08f;
    float reelStopStagger = 0.12f;
    int minimumCyclesBeforeStop = 3;
    float finalStopDurationMultiplier = 3;
    /// In units of which a symbol step is 421.
    float stopBounceDistance = 12;
    float stopBounceReturnDuration = 0.16f;
    float quickStopStagger = 0.05f;
    float quickStopDuration = 0.18f;

private:
    static constexpr int imagesPerReel = 5;

    void OnDisable() override { CancelSpin(); }
    float CycleDuration() const;
    int RandomSpinSymbol() const;
    /// The images of a stopped reel above and below its rows stay hidden.
    void RenderReel(int reel, bool stopped);
    /// The symbols move down an image; the top one is `forced`, or else from the strip.
    void CycleReel(int reel, std::optional<int> forced);
    void FillReelAroundResult(int reel);
    void KillReels();
    Routine ReelCycle(int reel, float delay);
    Routine LandReel(int reel, std::array<int, 3> target, float delay, bool quick);

    std::array<Ref<Node>, 3> reels;
    /// By reel, top to bottom: hidden above, the three rows, hidden below.
    std::array<std::array<Ref<Image>, imagesPerReel>, 3> images;
    std::array<std::array<int, imagesPerReel>, 3> reelBufferSymbols{};
    std::array<int, 3> reelCycleCounts{};
    std::array<RoutineHandle, 3> reelRoutines;
    /// Over each middle cell, for its win.
    std::array<Ref<Image>, 3> overlays;
    std::array<int, 9> currentResult{};
    std::array<int, 9> visibleResult{};
    float symbolStep = 0;
    SpinSpeed activeSpinSpeed{};
    bool isSpinning = false;
    bool isStopping = false;
    int stoppedReels = 0;
};

/// The sprite of a wheel's colour on the ultra reels: 1 green, 2 blue, 3 red; none for 0.
std::string UltraWheelSprite(int wheelIndex);

} // namespace Platform::Games::SL_VUNO
