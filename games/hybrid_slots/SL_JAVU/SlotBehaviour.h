#pragma once

#include "InitDataConverter.h"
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
    /// A quick landing ends any suspense at once.
    Routine Land(Matrix matrix, Landing landing) override;
    /// The landing becomes a quick one: the suspense ends, its loop fading out, and the reels still to stop follow at
    /// the quick pace.
    void Hurry() override;
    /// The strips turn at the pace of the normal speed or of the faster ones; a change takes them to the other pace
    /// at once.
    void ApplySpinSpeed(Slot::SpinSpeed speed);

    /// The amount of a line in turn, popping in the digits' glyphs over the centre reel, at the height of the line's
    /// cell nearest to it; `decimals` at least, more when the amount has them.
    void ShowReelLineWinAmount(const WinLine& line, int decimals);
    void HideReelWinAmounts();
    /// Warns once for each line id, while the board lasts, that a result names a line the board has no drawing of.
    void ReportMissingWinLineVisual(int lineId);
    /// Boxes on the winning cells until the next spin, over Santa on his reels; the symbols of the other reels play.
    void ShowSantaWinBoxes(const std::set<int>& positions);

    /// How long the reel waits before its stop in suspense: exactly two moons have been scheduled to its left.
    float AnticipationOf(int column, Landing landing) const;

protected:
    Sprite GetSymbolSprite(int column, int id) const override;
    float StopDelay(int column, Landing landing) const override;
    /// A hurry shortens what is left of it to the quick stagger's share.
    Routine WaitStopDelay(int column, Landing landing) override { return WaitHurriableStopDelay(column, landing); }
    Routine StopSingleReel(int column, Landing landing) override;
    /// The stop is heard as the reel comes to rest, not as it begins to land.
    void OnReelStopping(int) override {}
    int RandomFiller() const override;

private:
    Routine PlaySanta(int column);
    /// Sets each strip's pace from the speed and the suspense.
    void ApplyReelMotionSpeed();
    /// After `after`, the reel turns faster and the suspense loop plays for `seconds`, fading over their end.
    Routine Anticipate(int column, float after, float seconds);
    void StopAnticipation();
    void HideSantas();
    /// Over the symbols, Santa and the lines, once the reels have their size.
    Node& Overlay(std::string_view name);

    std::map<int, Sprite> sprites;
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
    std::vector<RoutineHandle> anticipations;
};

} // namespace Platform::Games::SL_JAVU
