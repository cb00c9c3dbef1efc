#pragma once

#include "PrizeTrail.h"
#include "SlotView.h"
#include "TransitionController.h"

namespace Platform::Games::SL_YUXI {

/// The feature board over the reels, and the full-screen transitions in one: barrels and trains that land with the
/// reels, the gold boxes of the respins, and the respins' way in and out.
///
/// From the bundle: "barrel-2", "barrel-3", "train-green", "train-red", "train-purple", "train-purple-tall",
/// "train-golden" and "gold-box".
class SlotFeatureController final : public TransitionController {
public:
    SlotFeatureController(const Slot::Client& client, const Slot::LayoutOptions& poses, SlotView& view,
                          PrizeTrail& trail);

    // With the reels

    /// The placements of the result that is landing; each shows once the reels under it have stopped.
    void Prepare(const Placements& placements);
    /// Holds the trains back, as when the respins are triggered.
    void SetTrainsHeldBack(bool held) { trainsHeldBack = held; }
    void BeginSpinPresentation();
    void OnReelStopped(int column);
    void RevealAllFeatures();
    /// Whether a train or barrel of the result stands over the cell.
    bool CoversCell(int column, int row) const;
    /// Until every train and barrel that has landed has faded in.
    bool HasActiveLandings() const { return activeLandings > 0; }

    // Respins

    /// Blasts the barrels, darkens the scenery, plays the tier's intro and the trolley, then switches the grid and
    /// puts the entry board on it. False when the board does not take it.
    Task<bool> PlayZazuVudorTriggerPresentation(ZazuVudorTier tier, Matrix entry);
    /// The gold boxes of a respin's result.
    void ShowPrizes(const std::vector<ZazuVudorPrizePlacement>& prizes);
    /// The boxes light, board by board; each train makes its journey on the player's press; every prize flies to the
    /// win readout; the panel counts to the sum and the player collects. `collected` runs at the press.
    Routine PlayZazuVudorFinalPresentation(double total, std::function<void()> collected);
    /// Each train on the board that has not made its journey shows its press-play button; `onAllJourneysDone` runs
    /// once the last has. False, and the action dropped, when no train waits.
    bool ShowZazuVudorPressPlay(std::function<void()> onAllJourneysDone);
    /// Back to five reels, with the first five columns of the respin board.
    Routine EndZazuVudorPresentation();
    void ResetFeatures();

    float landingHold = 0.15f;
    float cellFadeDuration = 0.3f;
    float trainSlideDistance = 150;
    float trainPopScale = 1.12f;
    float blastDuration = 1;
    int blastLoops = 2;
    float noTrainHold = 1.2f;
    float pressPlayPopupScale = 1.12f, pressPlayPopupDuration = 0.25f, pressPlaySettleDuration = 0.12f;
    float pressPlayHeartbeatSmallScale = 0.98f, pressPlayHeartbeatLargeScale = 1.04f,
          pressPlayHeartbeatHalfCycle = 0.45f;

private:
    struct Shown {
        Ref<Node> node;
        int startCol = 0, columnCount = 1, startRow = 0, rowCount = 1;
        bool isTrain = false;
        bool revealed = false;
        std::optional<TrainPlacement> train;
        Ref<Button> pressPlay;
        Ref<Label> payout;
    };

    Node& BuildPiece(const std::string& name, SpriteOrName sprite, int startCol, int startRow, int columns, int rows);
    Routine Reveal(std::size_t index);
    void FadeCells(const Shown& piece, float alpha);
    static std::string_view TrainSprite(TrainVisualType type);
    bool ShowRemainingPressPlay();
    void ResetPressPlay(Shown& piece);
    void OnZazuVudorPressPlayClicked(std::size_t index);
    void OnTrainJourneyComplete(std::size_t index);

    Ref<SlotView> view;
    Ref<PrizeTrail> trail;
    Ref<Node> pieces, boxes;
    std::vector<Shown> shown;
    std::vector<ZazuVudorPrizePlacement> prizes;
    std::vector<bool> stoppedColumns;
    bool trainsHeldBack = false;
    std::set<std::size_t> completedTrainJourneys;
    bool isTrainJourneyPlaying = false;
    std::function<void()> pressPlayAction;
    int activeLandings = 0;
};

} // namespace Platform::Games::SL_YUXI
