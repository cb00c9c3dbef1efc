#pragma once

#include "AnimationManager.h"
#include "WinPopupAnimation.h"

#include "kit/slot_manager/StripWindow.h"

namespace Platform::Games::SL_ZEXA {

/// One answer of the hold and win.
struct BonusResult {
    Payload payload;
    /// Row by row: a symbol id, "Blank", or anything else, which leaves the cell as it is.
    std::vector<std::vector<std::string>> matrix;
    double balance = 0;
};

/// The hold and win: an intro with a countdown, then respins of 20 cells, each turning and stopping on its own, a
/// lamp for each respin left, and a stack of prize slides, the front one of which flies to every purple moon or boost
/// that lands and gives it its prize. A boost gathers the held values; the end is the grand prize, or the wolf and the
/// collect of every held value into the bonus win.
class BonusManger : public Component {
public:
    struct Parts {
        Managed::Client client;
        Ref<Node> normalSlotPanel;
        Ref<Node> mainBG, bonusBG;
        /// Stands aside for the slides.
        Ref<Node> moonMeter;
        Ref<AnimationManager> animationManager;
        Ref<WinPopupAnimation> winPopupAnimation;
        Ref<TrailObject> trails;
        /// Sends a respin and waits for its answer.
        std::function<Task<BonusResult>()> respin;
        /// The free-spin panel, hidden as the intro goes on.
        std::function<void()> hideFreeSpins;
    };
    BonusManger(Node& board, Node& layer, Parts parts);
    void BindRound(std::function<Task<BonusResult>()> respin, std::function<void()> hideFreeSpins) {
        parts.respin = std::move(respin);
        parts.hideFreeSpins = std::move(hideFreeSpins);
    }

    static constexpr int lampCount = 3;
    static constexpr int placeCount = 5;

    /// From the triggering result to the hand back; ends on the balance of the last answer.
    Task<BonusResult> StartBonus(BonusResult trigger);

private:
    struct BonusCell {
        /// The strip that turns behind the cell's window: the result at its foot, and blanks above.
        Ref<Managed::StripWindow> strip;
        Ref<Image> result;
        /// Rides on the result.
        Ref<Label> value;
        Ref<Image> overlay;
        Ref<Image> overlayLabel;
        Ref<Label> overlayValue;
        Ref<Node> mask;
        Ref<Image> boostMark;
    };

    void BuildGrid(Node& panel);
    void BuildIntro(Node& layer);
    void BuildSide(Node& layer);
    BonusCell& CellAt(int reel, int row) { return cells.at(std::size_t(row * ReelCount + reel)); }
    bool Has(int reel, int row) const { return reel >= 0 && reel < ReelCount && row >= 0 && row < RowCount; }

    Routine BonusIntroAnimation();
    void InitializeBonusUI(const BonusResult& trigger);
    void BlankFill();
    void InitializeTweening(BonusCell& cell);
    void StopTweening(BonusCell& cell);
    void LampOut(int index);
    Routine LampOn(int index);
    void RefreshLockedSymbols(const Payload& payload);
    Routine BonusBoostSequence(const Payload& payload);
    Routine MultiplierAnimation(const Payload& payload);
    void HandBack(double balance);

    // The prize slides
    void InitializeSlide(const std::vector<std::string>& queue);
    Node& CreateSlide(int place);
    void ConfigureSlide(Node& slide, int place, int entry);
    std::string EntryAt(int entry) const;
    Routine FortuneSlideAnimation(const BonusResult& result);
    Routine SlideMoveAnimation(Ref<Node> slide);
    void UpdateWinSlotImageFromSlide(int reel, int row, const Payload& payload);
    void MergeQueue(const std::vector<std::string>& queue);
    void RefreshSlideSprites();
    Vec2 PlaceOf(int place) const;

    Parts parts;
    Ref<Node> bonusSlotPanel, spinIndicatorObject, spinIndicatorGlowObject, bonusIntroPage;
    Ref<Image> bonusSlotBG, spinIndicatorAnimationObject, slideAnimationObject, firstSlideOverlayAnimation;
    Ref<Image> boostSymbol, transitionAnimationObject;
    Ref<Node> wolfImage, moonImage, leftTree, rightTree;
    Ref<Label> timerText;
    Ref<Node> slideParentObject, slideAnimationParent;
    std::vector<BonusCell> cells;
    std::vector<Ref<Node>> spinIndicators;
    std::vector<Ref<Node>> currentSlideObjects;
    std::vector<std::string> snapshotSlideQueue;
    int slideQueueConsumedCount = 0;
    int currentSpinCount = 0;
    bool timerSkipped = false;
    bool isSlideFinished = false;
};

} // namespace Platform::Games::SL_ZEXA
