#pragma once

#include "Messages.h"

namespace Platform::Games::SL_CK2 {

struct FlipCardData {
    int value = 0;
    Sprite topSprite, bottomSprite;
};

/// The fourth slot: a split-flap card that shuffles through its faces and stops on the multiplier applied.
class FlipCardMultiplier : public Component {
public:
    /// Beside the reels, at `at` in `parent`, with a face for each of `values` ("flip/<value>" of the bundle).
    static FlipCardMultiplier& Build(Node& parent, Vec2 at, const std::vector<int>& values);

    /// Without a face for `targetValue` it warns, stays highlighted and does not call `onComplete`.
    void PlayFlip(int targetValue, std::function<void()> onComplete = {});
    void SetNormal() { ForthSlotImage->SetSprite(normalSprite); }
    int GetRandomIndexExcluding(int exclude) const;
    /// The face on show, or -1 before the first flip.
    int ShownValue() const { return lastShownIndex < 0 ? -1 : cardData[lastShownIndex].value; }

    Sprite normalSprite, HighlightedSprite;
    Ref<Image> ForthSlotImage, topHalfImage, bottomHalfImage;
    Ref<Node> topHalfRect, bottomHalfRect;
    std::vector<FlipCardData> cardData;
    float halfFlipDuration = 0.12f;
    int shuffleFlips = 3;

private:
    Tween BuildFlipStep(int index);

    Tween masterSequence;
    int lastShownIndex = -1;
};

} // namespace Platform::Games::SL_CK2
