#pragma once

#include "SlotIconView.h"
#include "kit/slot_controller/Cabinet.h"
#include "kit/slot_controller/SlotController.h"

namespace Platform::Games::SL_JOQE {

/// The cells and strip of one reel. Cells 0 to 6 are those that a result fills, cell 0 at the top.
struct SlotImage {
    std::vector<Ref<SlotIconView>> slotImages;
    /// Every cell of the strip, from the top: the copies that loop into sight above, the seven, the fillers below.
    std::vector<Ref<SlotIconView>> allImages;
    Ref<Node> strip, background;
};

/// The geometry of one level on a window `height` high.
struct LevelLayout {
    /// `barWidth` is the one before, for the levels that keep it.
    static LevelLayout For(int level, float height, float barWidth = 890);

    int level = 0;
    /// Cell height and width.
    float c = 0, f = 0;
    /// The strips' resting y, and how far a loop carries them.
    float initialPos = 0, tweenHeight = 0;
    /// The side bars stand at plus and minus `sideBarX`; the bars above and below the grid are `barWidth` long, which
    /// only the smallest and the largest grid set.
    float sideBarX = 0, barWidth = 890;
    float ReelX(int reel) const { return f * float(reel - reelCount / 2); }
};

/// Five reels of seven cells, of which the lowest level + 3 show: the grid grows a row a level, from 243 ways to
/// 16807, and shrinks back.
class SlotController : public Controller::SlotController {
public:
    static constexpr float windowHeight = 600;

    static SlotController& Build(const Cabinet& cabinet);
    using Controller::SlotController::SlotController;

    /// Starts the reels 0.1 s apart, or together after a stop.
    Routine StartSpin() override;
    /// Lands them 0.2 s apart (0.1 s in turbo), or all at once after a stop.
    Routine StopSpin() override;
    /// Three to seven rows of five known symbols.
    void Check(const Matrix& matrix) const override;
    /// Bottom-aligned: the last row fills the bottom cells.
    void PopulateSlotMatrix(const Matrix& matrix) override;
    void shuffleInitialMatrix();
    /// Sets the level and lays the grid out again over 1 s.
    void ResizeSlotMatrix(int levelCount);
    /// "reel,row" texts; rows count from the top of what shows.
    void StartIconAnimation(const std::vector<std::string>& positions);
    void StopIconAnimation();

    int Level() const { return level; }
    const LevelLayout& Layout() const { return layout; }
    SlotIconView& CellAt(int reel, int cell) const { return *slotMatrix.at(reel).slotImages.at(cell); }
    int AnimatingCount() const { return int(animatingIcons.size()); }
    Ref<ImageAnimation> watchAnimation;
    Ref<Node> disableIconsPanel;

private:
    void Start() override { shuffleInitialMatrix(); }
    void ApplyLayout(const LevelLayout& shown);
    Routine Relayout(LevelLayout from, LevelLayout to);
    Tween InitializeTweening(int reel);
    void StopTweening(int reel);
    void KillAllTweens();

    std::vector<SlotImage> slotMatrix;
    Ref<Node> mask_transform, bg_mask_transform, frame;
    std::array<Ref<Node>, 2> sideBars, sideBarTubes;
    std::array<Ref<ImageAnimation>, 2> sideBarsAnim;
    std::array<Ref<Node>, 2> horizontalBars;
    Ref<Label> noOfWays;
    std::vector<Ref<Image>> levelIndicator;
    std::vector<Sprite> wildAnimSprite, chronoPod1Sprite, chronoPod2Sprite, circleAnimSprite, squareAnimSprite;
    std::vector<Ref<SlotIconView>> animatingIcons;
    std::vector<Tween> alltweens;
    LevelLayout layout = LevelLayout::For(0, windowHeight);
    int level = 0;
    /// The top cell that the last result filled.
    int firstFilled = MaxRows;
    RoutineHandle relayout;
};

} // namespace Platform::Games::SL_JOQE
