#pragma once

#include "SkeletalAnimation.h"
#include "kit/audio/GameAudio.h"
#include "kit/orientation/OCController.h"
#include "kit/reels/SpeedScaledStops.h"

namespace Platform::Games::SL_YUXI {

class SlotFeatureController;

/// Which grid the board shows: five reels of three, seven for the Mega respins, or two boards of seven for the
/// Ultimate ones.
enum class GridLayout { Base, Mega, Ultimate };

/// Speeds, stops and anticipation of the reels. Times are seconds, distances design units.
struct ReelMotion {
    int minSpinCyclesBeforeStop = 3;
    float reelStartStagger = 0.08f;
    /// The timing scale of each speed, and the intervals between reels' stops: 0.6, 0.06 and 0.03 s.
    SpeedScaledStops stops;
    float normalReelSpeed = 4700, fastReelSpeed = 6000;
    float stopAnticipationDistance = 20;
    float stopOvershootDistance = 1;
    float stopOvershootDuration = 0.2f, stopSettleDuration = 0.3f;
    float scatterAnticipationDuration = 1.5f;
    float scatterAnticipationSpeedMultiplier = 1.15f;
    /// The pictures above each strip's top result: its first rows repeat the results, so that a loop has no seam.
    int travelSymbols = 4;
    float trainSymbolScale = 1.3f;
    float winSymbolLoopDuration = 2;
};

/// The game's reel board. It maps the server's symbols to pictures by their names in the init, shows a result on the
/// grid of the layout in use, turns and lands the reels (all at once in a respin: each cell that holds no gold symbol
/// turns in its place), and shows the wins. The feature board draws over it through `Overlay` and `CellCenter`.
///
/// From the bundle it takes "symbol" (pictures in the order of `symbolNames`), "frame-5x3", "frame-7x3",
/// "frame-board", "win-box" and "anticipation", the rigs of `baseCellRigs`, the frames "win-zazu", "win-zazu-mega"
/// and "win-zazu-ultimate", the blasts "barrel-blast-2", "barrel-blast-3", "barrel-blast-red", "barrel-blast-yellow"
/// and "barrel-blast-double-yellow", and the idle loops "barrel-idle-2" and "barrel-idle-3"; it plays "spin-loop",
/// "reel-stop", "tension", "train-landing", "train-trigger", "blast" and the win cues.
class SlotView : public ReelView {
public:
    /// The normalised names that each picture of "symbol" stands for, in its order.
    static const std::vector<std::vector<std::string>> symbolNames;
    /// The rigs that the base board's cells carry.
    static const std::vector<std::string> baseCellRigs;

    SlotView(Node& area, GameAudio& audio, OCController& layout, ReelMotion motion = {});

    void Configure(const ReelSetup& newSetup) override;
    void SetInitialMatrix(const Matrix& matrix) override;
    void StartSpin() override;
    Routine Land(Matrix matrix, Landing landing) override;
    Routine ShowWins(std::vector<WinLine> lines, WinShow show) override;

    /// The round's own knowledge, for the pictures, the anticipation and the speed.
    void SetConfig(const GameConfig& config);
    /// The symbols' mapping built anew from the configuration, and told.
    void EnsureConfiguration();
    /// The speed chosen now, which a landing under way follows.
    std::function<Landing()> speedNow = [] { return Landing::Normal; };
    void SetFeatureBoard(SlotFeatureController& board) { features = board; }

    // Grids

    void SetLayout(GridLayout layout);
    GridLayout Layout() const { return layout; }
    int ReelCount() const { return int(reels.size()); }
    /// Whether the matrix fills the grid in use (more columns or rows are ignored).
    bool Fits(const Matrix& matrix) const;
    /// Shows a fitting matrix at once; false for one that does not fit.
    bool ApplyMatrix(const Matrix& matrix);
    /// From the centre of the overlay to that of a cell; columns count across both boards.
    Vec2 CellCenter(int column, int row) const;
    Vec2 CellSize() const;
    /// Above the reels, placed and scaled with them.
    Node& Overlay() const { return *overlay; }
    /// The scale at which the layout shown holds the reels' window, the overlay's parent.
    float WindowScale() const;
    /// The picture of a result cell, for features that hide or fade it.
    Image* CellImage(int column, int row) const;
    Sprite GetSymbolSprite(int symbolId) const;

    // Respins

    /// Every cell that holds no gold symbol turns in its place.
    void StartZazuVudorRespin();
    /// They land together; ends when they have.
    Routine StopZazuVudorRespin(Matrix matrix);

    // Win and train animations

    /// Each winning cell plays its symbol's rig, or its frames; `onFirstLoopComplete` runs once every one of them has
    /// looped once, `onRequiredLoopsComplete` once every one has looped `requiredLoops` times (never for 0).
    void ShowWinningSymbolAnimations(const std::vector<WinLine>& lines, int requiredLoops,
                                     std::function<void()> onFirstLoopComplete,
                                     std::function<void()> onRequiredLoopsComplete);
    void StopWinningSymbolAnimations();
    /// For the coming spin: whether the wins wait for the trains that land on the scatters, for how many of their
    /// loops, and whether the trains wait for every reel to stop.
    void ConfigureTrainLandingWinSequence(bool shouldWait, int requiredLoops, bool deferUntilReelsStop);
    void ConfigureTrainLandingAnimations(bool shouldPlay);
    void ReleaseTrainLandingAnimationsAfterReelsStop() { trainLandingAnimationsReleased = true; }
    Routine WaitForTrainLandingAnimationsBeforeWins();
    bool HasActiveTrainLandingAnimations() const;
    /// The landed trains play their trigger once.
    Routine PlayFreeGameTrainTriggerAnimation();
    void StopTrainSymbolAnimations();
    /// All of the above at once, and the respin animations too.
    void StopWinAnimations();

    // Respin animations

    /// The gold cells and the waiting barrels blast, the board plays the way in, and the barrels then idle.
    Task<bool> PlayZazuVudorTriggerPresentation(ZazuVudorTier tier, Matrix entry);
    /// Each prize blasts open in board order and shows its box; the trains wait for their presses; the prizes fly
    /// to the readout, which `onCollected` follows; the panel counts to the sum and `onCollect` runs at its press.
    Routine PlayZazuVudorFinalPresentation(double totalWin, std::function<void(double)> onCollected,
                                           std::function<void()> onCollect);
    /// A blast on each prize's barrel or cell, `loops` times; `revealBeforeCompletion` runs five frames before the
    /// longest ends.
    Routine PlayZazuVudorConversionAnimations(std::vector<ZazuVudorPrizePlacement> prizes, int loops,
                                              bool useDedicatedSingleSlotBlast,
                                              std::function<void()> revealBeforeCompletion);
    void StopZazuVudorConversionAnimations();
    void StartZazuVudorBarrelIdleAnimations();
    void StopZazuVudorBarrelIdleAnimations();
    bool IsValidZazuVudorPrize(const ZazuVudorPrizePlacement& prize) const;

    Frames singleSlotBarrelBlastFrames, redSingleSlotBarrelBlastFrames, yellowSingleSlotBarrelBlastFrames,
        doubleYellowSingleSlotBarrelBlastFrames, twoSlotBarrelBlastFrames, threeSlotBarrelBlastFrames;
    float barrelBlastPlaybackSpeed = 0.8f;
    Frames singleSlotBarrelIdleFrames, twoSlotBarrelIdleFrames, threeSlotBarrelIdleFrames;
    float barrelIdlePlaybackSpeed = 1;
    static constexpr float BarrelBlastSourceFramesPerSecond = 30, BarrelIdleSourceFramesPerSecond = 30;
    static constexpr int GoldBoxRevealFramesBeforeBlastEnd = 5;

    /// The win animation of each regular symbol; without an asset the rig is found among `authoredBaseRigs`.
    SymbolSkeletalAnimation skeletalMiner, skeletalDonkey, skeletalGoldHelmet, skeletalBoots, skeletalLantern,
        skeletalA, skeletalK, skeletalQ, skeletalJ, skeletalWild;
    SymbolSkeletalAnimation skeletalTrainLanding{.animationName = "Symbol_1"};
    SymbolSkeletalAnimation skeletalTrainTrigger{.animationName = "Symbol_2"};
    /// The rigs that the base board's cells carry, in the order in which they are tried.
    std::vector<std::string> authoredBaseRigs;
    Frames animSpritesZazuVudorScatter, animSpritesMegaZazuVudorScatter, animSpritesUltimateZazuVudorScatter;
    /// Between a train cell's appearance and its landing animation.
    float trainBoxLeadInDelay = 0.5f;

private:
    void BuildServerSymbolMapping(bool tells);
    struct Reel {
        Ref<Node> strip;
        std::vector<Ref<Image>> images;
        /// How far the strip has moved down within its loop.
        float displacement = 0;
        float speedFactor = 1;
        bool isMoving = false;
        bool isAnticipating = false;
        int completedCycles = 0;
        Tween stopTween;
    };
    struct Cell {
        int column = 0, row = 0;
        Ref<Image> image;
        /// The cell's own window, in which a respin turns its picture: nothing of the turning shows in another cell.
        Ref<Image> turning;
        Tween motion;
        bool spins = false;
        /// Above the reels, where the cell's animations draw.
        Ref<Node> animationCell;
        Ref<SkeletalGraphic> rig;
        bool lentForWin = false, lentForTrain = false, lentForRespin = false;
    };
    /// A blast or an idle loop on a barrel's picture or a lent cell, and what it changed.
    struct FrameOverlay {
        Cell* cell = nullptr;
        Ref<Image> image;
        Ref<ImageAnimation> animation;
        Sprite originalSprite;
        std::vector<Sprite> originalFrames;
        bool originalLoop = true;
        float originalLoopDuration = 1;
        bool originalTimeLocked = false;
        bool baseImageHidden = false, baseImageWasEnabled = true;
        Subscription loops;
        bool completed = false;
        int reelIndex = 0, startRow = 0, rowCount = 1;
    };
    struct WinAnimationRuntime {
        Cell* cell = nullptr;
        bool baseImageWasEnabled = true;
        bool isSkeletal = false;
        std::string skeletalAsset, skeletalAnimationName;
        float skeletalTimeScale = 1;
        Subscription frameLoops;
        int completedLoops = 0;
    };
    struct TrainSymbolAnimationRuntime {
        Cell* cell = nullptr;
        int completedLandingLoops = 0;
        bool baseImageWasEnabled = true;
        RoutineHandle delayedStartRoutine;
        bool animationStarted = false;
    };
    using WinRuntime = std::shared_ptr<WinAnimationRuntime>;
    using TrainRuntime = std::shared_ptr<TrainSymbolAnimationRuntime>;

    void Update() override;
    void Build();
    void BuildBoard(Node& parent, int firstColumn, int columns, Vec2 cell, std::string_view frame);
    void Place();
    float Pitch() const { return CellSize().y; }
    float Travel() const { return Pitch() * float(motion.travelSymbols); }
    float StripSpeed() const;
    /// What every turning of the board starts with, a spin's or a respin's: the last wins end and the loop sounds.
    /// False while it turns already, or before there are reels.
    bool BeginTurning();
    void SetCell(int column, int row, int id);
    void PlaceStrip(Reel& reel) const;
    void ApplyLoopCopies(int column, const std::vector<int>& ids);
    void ApplyColumn(int column, const std::vector<int>& ids);
    void RandomizeCopies(int column);
    int RandomSymbol() const;
    bool IsLockedSymbol(int id) const { return id >= firstGoldId && id <= lastGoldId; }
    /// A respin's turning cell comes to rest: its window goes and its own picture shows again.
    void EndCellTurning(Cell& cell);
    bool IsTrigger(int id) const;
    Routine StartReelsSequentially();
    Routine StopReels(Matrix matrix, Landing landing);
    Routine StopSingleReel(int column, float delay, float anticipation, Landing landing);
    Routine Anticipate(int column, float duration, Landing scheduled);
    Routine NormalLanding(int column, Landing landing);
    /// From wherever the strip turns: one easing over the result's span and a loop, to the next loop's end.
    Routine TurboLanding(int column);
    /// The results, out of sight, take what the loop copies show, so that the strip wraps without a seam.
    void CarryCopiesDown(Reel& reel) const;
    Routine QuickLanding(int column);
    /// Which frames or rig the symbol plays when it wins, by its normalised name.
    void MapWinAnimation(int id, const std::string& name);
    bool TryResolveNamedWinAnimation(const std::string& name, Frames& frames) const;
    bool TryResolveNamedSkeletalWinAnimation(const std::string& name, SymbolSkeletalAnimation*& record,
                                             std::vector<std::string>& aliases);
    static bool IsAnimationOverlayReady(const ImageAnimation& animation, const Image& image);
    Cell* FindCell(int column, int row);
    Node* TryAcquireZazuVudorAnimationCell(Cell& cell);
    int FindZazuVudorSymbolId(const ZazuVudorPrizePlacement& prize) const;
    /// By gold symbol, unless the dedicated blast of the reveal is wanted and there is one.
    const Frames& GetSingleSlotBarrelBlastFrames(int symbolId, bool dedicated) const;
    /// Takes the frames on, and keeps what they replace.
    std::shared_ptr<FrameOverlay> StartFrameOverlay(Cell* cell, Image& image, const Frames& frames, bool loop,
                                                    float loopDuration);
    void RestoreFrameOverlay(FrameOverlay& overlay);
    bool IsBaseFiveByThreeLayout() const;
    /// Lends a cell's animation layer; one that a train or barrel covers is refused for wins and trains.
    Node* TryAcquireAnimationCell(Cell& cell, bool forWin);
    void ReleaseAnimationCell(Cell& cell, bool forWin);
    Node* TryAcquireWinAnimationCell(Cell& cell) { return TryAcquireAnimationCell(cell, true); }
    Node* TryAcquireTrainAnimationCell(Cell& cell) { return TryAcquireAnimationCell(cell, false); }
    void ReleaseWinAnimationCell(Cell& cell) { ReleaseAnimationCell(cell, true); }
    void ReleaseTrainAnimationCell(Cell& cell) { ReleaseAnimationCell(cell, false); }
    bool TryResolveSkeletalAnimation(const SymbolSkeletalAnimation& record, const std::vector<std::string>& aliases,
                                     std::string& asset, std::string& name, float& timeScale) const;
    float GetSkeletalAnimationDuration(const SymbolSkeletalAnimation& record,
                                       const std::vector<std::string>& aliases) const;
    void ReportSkeletalAnimationIssue(const std::string& key, const std::string& message);
    void HandleWinAnimationLoop(int session, const WinRuntime& runtime, int loops);
    void CompleteUnavailableWinAnimation();
    void StartTrainLandingAnimationsForReel(int column);
    void StartTrainLandingAnimation(Cell& cell);
    Routine StartTrainLandingAnimationAfterBox(TrainRuntime runtime);
    void HandleTrainLandingAnimationLoop(const TrainRuntime& runtime, int loops);
    bool StartTrainSkeletalAnimation(const TrainRuntime& runtime, const SymbolSkeletalAnimation& record, bool loop);
    void RestoreTrainAnimationRuntime(const TrainRuntime& runtime);
    bool IsActive(const TrainRuntime& runtime) const;

    ReelMotion motion;
    Ref<GameAudio> audio;
    Ref<OCController> layoutController;
    Ref<SlotFeatureController> features;
    Ref<Node> area, window, overlay, winLayer, animationLayer;
    GridLayout layout = GridLayout::Base;
    GameConfig config;
    bool hasConfig = false;
    std::map<int, Sprite> spritesByServerId;
    /// In the order of the init's table.
    std::vector<int> mappedServerSymbolIds;
    std::vector<Sprite> pictures;
    mutable std::set<int> reportedUnknownSymbolIds;
    std::vector<Reel> reels;
    std::vector<Ref<Node>> anticipationFrames;
    std::vector<Cell> cells;
    Vec2 cellSize;
    bool quickStopRequested = false;
    int stoppedReels = 0;
    RoutineHandle starting, stopping;

    std::map<int, Frames> winAnimationFramesByServerId;
    std::map<int, SymbolSkeletalAnimation*> winSkeletalAnimationsByServerId;
    std::map<int, std::vector<std::string>> winSkeletalAliasesByServerId;
    std::set<std::string> reportedSkeletalAnimationIssues;
    std::vector<WinRuntime> activeWinAnimations;
    std::vector<TrainRuntime> activeTrainAnimations;
    int winAnimationSession = 0;
    int requiredWinAnimationLoops = 0;
    bool firstWinAnimationLoopReported = false;
    std::function<void()> firstWinAnimationLoopCallback, winAnimationCompleteCallback;
    bool stopTrainLandingAnimationsBeforeWins = false;
    bool trainLandingAnimationsEnabled = true;
    int requiredTrainLandingLoopsBeforeWins = 1;
    bool deferTrainLandingAnimationsUntilReelsStop = false;
    bool trainLandingAnimationsReleased = true;
    using ZazuVudorConversionRuntime = FrameOverlay;
    using BarrelIdleAnimationRuntime = FrameOverlay;
    std::vector<std::shared_ptr<ZazuVudorConversionRuntime>> activeZazuVudorConversions;
    std::vector<std::shared_ptr<BarrelIdleAnimationRuntime>> activeBarrelIdleAnimations;
};

} // namespace Platform::Games::SL_YUXI
