#pragma once

#include "Messages.h"

namespace Platform::Games::SL_CK2 {

/// One position of the bonus: its prize slides in from above and the card flashes.
class BonusDollar : public Component {
public:
    explicit BonusDollar(const BonusTile& tile);

    /// Face `index` of `ResultSprite`: a multiplier index, 6 an extra offer, 7 no prize.
    void ShowResult(int index);
    void ResetResult();

    Ref<Node> Highlight, SemiHighlight;
    Ref<Image> BonusResult;
    std::vector<Sprite> ResultSprite;
    float slideDistance = 150;
    float slideDuration = 0.4f;
    Ease slideEase = Ease::OutBack;

private:
    Routine Flash();

    Vec2 restingPosition{0};
    Tween slideTween;
};

} // namespace Platform::Games::SL_CK2
