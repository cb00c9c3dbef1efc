#pragma once

// The strip of the room's last ten results, the newest at the right.
//
// The round loop calls `AddNewResult` with each round's dice, `PopulateFromStats` with the room's statistics when the
// player joins a room, `ReconcileFromStats` when the application regains focus (it rebuilds only a strip with gaps)
// and `ClearAllResults` when the player leaves. A new result slides the whole strip one slot to the left and pops in
// its sum, its badge and its dice one after another. The eleven rows are made once and reused in a ring.

#include "Messages.h"

namespace Platform::Games::ML_JEVO {

/// One slot of the strip: its dice, its sum coloured by parity, and a small or big badge.
struct ResultRow {
    Ref<Node> rowContainer;
    Ref<Label> sumText;
    Ref<Image> bigImage, smallImage, dice1Image, dice2Image, dice3Image;

    void SetData(const ResultData& data, const std::function<Sprite(int)>& diceSprite) const;
    void SetScaleToOne() const { SetScale(1); }
    void SetScaleToZero() const { SetScale(0); }
    void SetScale(float scale) const;
    /// In order of their pop: the sum, the badges, the three dice.
    std::vector<Ref<Node>> Elements() const;
};

class ResultPlaneController : public Component {
public:
    /// Lays eleven rows into `strip`, which clips them, `rowWidth` apart.
    explicit ResultPlaneController(Node& strip, float rowWidth = 92);

    void AddNewResult(const DiceResultData& result);
    void PopulateFromStats(const std::vector<std::string>* stats);
    void ReconcileFromStats(const std::vector<std::string>& stats);
    void ClearAllResults();

    Sprite GetDiceSprite(int face) const;
    bool IsAnimating() const { return isAnimating; }

    static constexpr Color EvenColor{0.1f, 0.1f, 0.1f, 1};
    static constexpr Color OddColor{0.8f, 0.1f, 0.1f, 1};

    float slideDuration = 0.3f;
    Ease slideEase = Ease::OutCubic;
    float scaleAnimationDuration = 0.2f;
    float chainDelay = 0.05f;
    Ease scaleEase = Ease::OutBack;
    float winAnimationDelaySeconds = 0.3f;
    std::array<Sprite, 6> diceSprites;

private:
    void OnDestroy() override { StopSlide(); }

    /// The first ten readable entries, most recent first.
    static std::vector<ResultData> ReadStats(const std::vector<std::string>& stats);
    void StopSlide();
    void RecycleFirstRow();
    void PlaceRowsAtSlots();
    Routine Slide(ResultData data);

    std::vector<ResultRow> resultRows;
    std::array<Vec2, 11> slotPositions{};
    float rowWidth;
    Tween slideSeq, scaleSeq;
    RoutineHandle slideRoutine;
    bool isAnimating = false;
};

} // namespace Platform::Games::ML_JEVO
