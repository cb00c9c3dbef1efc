#pragma once

#include "InitDataConverter.h"
#include "kit/reels/SpeedScaledStops.h"
#include "kit/reels/StripReels.h"
#include "kit/slot_client/GameManager.h"
#include "kit/widgets/ImageAnimation.h"
#include "kit/widgets/SpriteDigits.h"

namespace Platform::Games::SL_JAVU {

/// The reel board: strips that draw the server's ids by the names of the init, the standing Santa over a column that
/// he fills, and the cells on which gifts land.
class SlotBehaviour final : public StripReels {
public:
    /// Of the strips' motion, in pixels a second; the turbo and quick speeds share the fast one.
    static constexpr float normalReelSpeed = 4700, fastReelSpeed = 6000;

    SlotBehaviour(Node& area, GameAudio& audio, const StripOptions& options);

    /// At every init: the picture of each id. An id that no init named shows the first, and is reported once; an init
    /// that names none makes each id the place of its picture in the cast.
    void MapSymbols(const JavuConfig& config);
    /// Of the mapped symbols but the features', for the reels before the first result.
    Matrix RandomMatrix() const;
    /// A column of three that shows Santa at the bottom, and ids that pass for fillers above him.
    Matrix WithSantaColumns(Matrix matrix, const std::vector<int>& columns) const;

    /// The 60-frame intro, then the loop from frame 33, until the next spin.
    void ShowSanta(int column);
    bool IsSantaShown(int column) const;
    /// Puts another id on a landed cell, for a gift that has landed there.
    void SetCell(int position, int id);
    /// The cell's node, for flights that aim at it.
    Node& CellNode(int position) const;

    void StartSpin() override;
    void SetInitialMatrix(const Matrix& matrix) override;
    /// A quick landing ends any suspense at once. It ends once the moons that landed have played.
    Routine Land(Matrix matrix, Landing landing) override;
    /// The landing becomes a quick one: the suspense ends, its loop fading out, and the reels still to stop follow at
    /// the quick pace.
    void Hurry() override;
    /// The strips turn at the pace of the normal speed or of the faster ones; a change takes them to the other pace
    /// at once, and the strips still settling to the timing of the new speed. Once a stop is asked for, a change waits
    /// for the next spin.
    void ApplySpinSpeed(Slot::SpinSpeed speed);

    /// The moons of a result that starts free games play their frames once, the listed ones or else every moon shown;
    /// none on a reel that Santa stands over.
    Routine PlayFreeGameMoonTriggerAnimation(std::vector<int> positions);

    /// The amount of a line in turn, popping in the digits' glyphs over the centre reel, at the height of the line's
    /// cell nearest to it; `decimals` at least, more when the amount has them.
    void ShowReelLineWinAmount(const WinLine& line, int decimals);
    void HideReelWinAmounts();
    /// Warns once for each line id, while the board lasts, that a result names a line the board has no drawing of.
    void ReportMissingWinLineVisual(int lineId);
    /// Boxes on the winning cells until the next spin, over Santa on his reels; the symbols of the other reels play.
    void ShowSantaWinBoxes(const std::set<int>& positions);
    /// The frames that the symbol of a cell loops as it wins, by the picture that its id stands for; none on a reel
    /// that Santa stands over. The gift's are those of its landing while the result has thrown gifts.
    std::string WinFramesOf(int position, int id) const;
    /// The frames that a thrown gift plays as it lands on its cell.
    static constexpr std::string_view giftLandingFrames = "gift-landing";
    /// The result being shown has thrown gifts.
    bool extraGiftWildTriggeredForCurrentResult = false;
    /// One pass of a winning symbol's frames.
    static constexpr float winSymbolLoopDuration = 1.2f;

    /// How long the reel waits before its stop in suspense: exactly two moons have been scheduled to its left.
    float AnticipationOf(int column, Landing landing) const;

protected:
    Sprite GetSymbolSprite(int column, int id) const override;
    float StopDelay(int column, Landing landing) const override;
    /// What is left of it runs as many times faster as the stop interval of the speed now, the quick one once a
    /// stop is asked for, is shorter than the scheduled one.
    Routine WaitStopDelay(int column, Landing landing) override;
    Routine StopSingleReel(int column, Landing landing) override;
    /// At the normal speed and without a stop asked for, three loops of the strip; otherwise none.
    int LeastCycles(int column) const override;
    /// The stop is heard as the reel comes to rest, not as it begins to land.
    void OnReelStopping(int) override {}
    /// The strips turn without a sound of their own: only their stops are heard.
    void PlaySpinSound() override {}
    void StopSpinSound() override {}
    int RandomFiller() const override;

private:
    Routine PlaySanta(int column);
    /// Drops from above its rest through the overshoot and settles back, by the timing of the speed it was scheduled
    /// at.
    Routine DropStrip(int column, Landing landing);
    /// The speed whose timing a stop runs at now: the quick one once a stop is asked for.
    Landing EffectiveStop() const;
    Routine PlayMoonLandingAnimations(int column);
    /// Each moon shown among `positions` plays the frames once, for `moonOneShotDuration`.
    Routine PlayMoonAnimationsOnce(std::vector<int> positions, bool isLandingAnimation);
    bool IsMoonSymbolAt(int column, int row) const;
    void StopMoonAnimations();
    /// Sets each strip's pace from the speed and the suspense.
    void ApplyReelMotionSpeed();
    /// The reel turns faster under a pulsing frame and the suspense loop plays for `seconds`, fading over their end;
    /// they run at the pace of the speed now against the one that the stop was `scheduled` at.
    Routine Anticipate(int column, float seconds, Landing scheduled);
    void ShowAnticipationFrame(int column, bool shown);
    void StopAnticipation();
    void HideSantas();
    /// Over the symbols, Santa and the lines, once the reels have their size.
    Node& Overlay(std::string_view name);

    std::map<int, Sprite> sprites;
    std::map<int, Cast> casts;
    std::vector<int> fillers;
    int moonId = -1;
    /// The init named no symbols: ids are places in the cast.
    bool isLegacy = false;
    Sprite fallback;
    mutable std::set<int> reportedUnknownSymbolIds;
    std::set<int> reportedMissingWinLineIds;
    std::vector<Ref<Node>> santas;
    std::vector<RoutineHandle> santaRuns;
    /// For the top, middle and bottom rows.
    std::vector<SpriteDigits> reelWinTexts;
    Ref<Node> reelWinAmountRoot;
    Ref<Node> santaBoxes;
    Slot::SpinSpeed spinSpeed = Slot::SpinSpeed::Normal;
    std::set<int> anticipating;
    std::vector<Ref<Node>> anticipationFrames;
    Landing landingUnderWay = Landing::Normal;
    /// Each reel's settle while it runs, and the speed it was built for.
    std::map<int, std::pair<Tween, Landing>> stopTweens;
    /// Moon-landing groups still playing: the landing waits for them.
    int activeMoonLandingAnimations = 0;
    std::vector<RoutineHandle> moonLandings;
};

} // namespace Platform::Games::SL_JAVU
