#pragma once

#include "PrizeTrail.h"
#include "SlotView.h"
#include "TransitionController.h"

namespace Platform::Games::SL_YUXI {

/// The feature board over the reels, and the full-screen transitions in one: barrels and trains that land with the
/// reels, the gold boxes of the respins, and the respins' way in and out.
///
/// From the bundle: "barrel-2", "barrel-3", "train-green", "train-red", "train-purple", "train-purple-tall",
/// "train-golden" and "gold-box"; it plays "barrel", "train", "coin", "sparkle" and "button".
class SlotFeatureController final : public TransitionController {
public:
    SlotFeatureController(const Slot::Client& client, const Slot::LayoutOptions& poses, SlotView& view,
                          PrizeTrailController& trail);

    /// The free games' panels, once the reels' own animations have been cleared.
    Routine Announce(int spins) override;
    Routine Conclude(double totalWin, int spinsUsed) override;

    // With the reels

    /// The placements of the result that is landing; each shows once the reels under it have stopped. In the respins
    /// the board is kept: what the new result still holds stays, what it no longer holds leaves, and the rest comes.
    void Prepare(const Placements& placements);
    /// As when the respins are triggered: trains are not shown, and barrels wait to merge into the respin board.
    void SetTrainsHeldBack(bool held) { trainsHeldBack = held; }
    void SetBarrelsHeldBack(bool held) { barrelsHeldBack = held; }
    void BeginSpinPresentation();
    void OnReelStopped(int column);
    void RevealAllFeatures();
    /// Whether a train or barrel of the result stands over the cell.
    bool CoversCell(int column, int row) const;
    bool IsZazuVudorCellCoveredByFeature(int column, int row) const { return CoversCell(column, row); }
    /// Until every train and barrel that has landed has faded in, or left.
    bool HasActiveLandings() const { return activeLandings > 0; }

    // Respins

    /// The cells of the barrels that wait to merge, and every other gold cell, each as a prize of one cell.
    std::vector<ZazuVudorPrizePlacement> GetZazuVudorTriggerSingleSlotBarrels(const Matrix& matrix) const;
    /// The picture of the barrel that stands there, shown; none when there is none.
    Image* TryGetZazuVudorBarrelAnimationTarget(int reel, int startRow, int rowCount) const;
    /// Drops the trains, darkens the scenery, plays the tier's intro and the trolley, then switches the grid, puts
    /// the entry board on it and merges the waiting barrels. False when the board does not take it.
    Task<bool> PlayZazuVudorTriggerPresentation(ZazuVudorTier tier, Matrix entry);
    /// The gold boxes of a respin's result, shown once they are revealed.
    void SetPrizes(const std::vector<ZazuVudorPrizePlacement>& prizes);
    const std::vector<ZazuVudorPrizePlacement>& Prizes() const { return prizes; }
    void BeginZazuVudorPrizeReveal();
    /// The prize's box shows its amount over its cells.
    void RevealZazuVudorPrize(const ZazuVudorPrizePlacement& prize);
    /// And its barrel goes.
    void CompleteZazuVudorPrizeReveal(const ZazuVudorPrizePlacement& prize);
    /// Each train on the board that has not made its journey shows its press-play button; `onAllJourneysDone` runs
    /// once the last has. False, and the action dropped, when no train waits.
    bool ShowZazuVudorPressPlay(std::function<void()> onAllJourneysDone);
    /// Sparks fly from every box and train, left to right, to the win readout; `onCollected` hears 0 first, then the
    /// running sum as each one's first spark arrives.
    Routine PlayZazuVudorCollectionParticles(std::function<void(double)> onCollected);
    /// Back to five reels, with the first five columns of the respin board.
    Routine EndZazuVudorPresentation();
    void ResetFeatures();

    float landingHold = 0.15f;
    float cellFadeDuration = 0.3f;
    float trainSlideDistance = 150;
    float trainReplacementDuration = 0.35f;
    float trainReplacementSlide = 50;
    float goldBoxHoldWithoutTrain = 1.2f;
    float zazuVudorMergeDelayAfterTrolley = 0.5f;
    float pressPlayPopupScale = 1.12f, pressPlayPopupDuration = 0.25f, pressPlaySettleDuration = 0.12f;
    float pressPlayHeartbeatSmallScale = 0.98f, pressPlayHeartbeatLargeScale = 1.04f,
          pressPlayHeartbeatHalfCycle = 0.45f;
    /// The visuals of each train colour on the five-reel board.
    static constexpr int MaxGreenTrains = 2, MaxRedTrains = 1, MaxHorizontalPurpleTrains = 1,
                         MaxVerticalPurpleTrains = 2, MaxGoldenTrains = 1;

private:
    struct Shown {
        int id = 0;
        Ref<Node> node;
        int startCol = 0, columnCount = 1, startRow = 0, rowCount = 1;
        bool isTrain = false;
        TrainVisualType type = TrainVisualType::Green;
        bool revealed = false;
        /// Comes at once, as a train that replaces another.
        bool immediate = false;
        std::optional<TrainPlacement> train;
        Ref<Button> pressPlay;
        Ref<Label> payout;

        bool SameAs(const Shown& other) const {
            return isTrain == other.isTrain && (!isTrain || type == other.type) && startCol == other.startCol &&
                   startRow == other.startRow && rowCount == other.rowCount && columnCount == other.columnCount;
        }
        bool Overlaps(const Shown& other) const {
            return startCol < other.startCol + other.columnCount && other.startCol < startCol + columnCount &&
                   startRow < other.startRow + other.rowCount && other.startRow < startRow + rowCount;
        }
    };

    std::vector<Shown> Build(const Placements& placements);
    Shown BuildTrain(const TrainPlacement& train, int index);
    Node& BuildPiece(const std::string& name, SpriteOrName sprite, int startCol, int startRow, int columns, int rows);
    Shown* Find(int id);
    Routine Reveal(int id);
    Routine Remove(Shown piece, bool slidesOut);
    void FadeCells(const Shown& piece, float alpha);
    static std::string_view TrainSprite(TrainVisualType type);
    static int TrainVisualCount(TrainVisualType type);
    static std::string_view TrainTypeName(TrainVisualType type);
    void WarnOfConfiguration(const std::string& message);
    bool ShowRemainingPressPlay();
    void ResetPressPlay(Shown& piece);
    void OnZazuVudorPressPlayClicked(int id);
    void OnTrainJourneyComplete(int id);
    Node* GoldBox(const ZazuVudorPrizePlacement& prize) const;

    Ref<SlotView> view;
    Ref<PrizeTrailController> trail;
    Ref<Node> pieces, boxes;
    /// The box of each prize one reel wide, by its start row, its reel and its height: a prize of another shape, as a
    /// train's cells read as a prize, has none.
    std::map<std::tuple<int, int, int>, Ref<Node>> boxesByPlace;
    std::vector<Shown> shown;
    /// Barrels of the triggering spin, which merge into the respin board.
    Placements waitingBarrels;
    std::vector<ZazuVudorPrizePlacement> prizes;
    /// The result cells that revealed boxes stand over; a reset shows them again.
    std::set<std::pair<int, int>> hiddenZazuVudorSources;
    std::vector<bool> stoppedColumns;
    bool trainsHeldBack = false, barrelsHeldBack = false;
    bool isZazuVudorPresentationActive = false;
    int nextId = 0;
    std::set<int> completedTrainJourneys;
    bool isTrainJourneyPlaying = false;
    std::function<void()> pressPlayAction;
    int activeLandings = 0;
    /// The reel count of the board last set up, and whether a fault of its set-up has been told.
    int setUpReelCount = 0;
    bool configurationWarningShown = false;
    static constexpr int baseReelCount = 5;
};

} // namespace Platform::Games::SL_YUXI
