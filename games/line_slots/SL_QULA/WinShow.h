#pragma once

#include "kit/Kit.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_QULA {

using namespace Kit;

/// The win visuals over the slot: the opening burst of a big win over an overlay that runs through the colour wheel,
/// the tier's title that loops for 4 s, and the short combo pictures of small wins. A tap on the overlay ends them.
class WinShow : public Component {
public:
    static WinShow& Build(Node& awards, Node& game);

    void PlayBigWinStart();
    /// The tier's title, over the overlay, until 4 s have passed.
    void PlayWinAnimation(const Sprite& title);
    /// Everything of a big win out; it releases `BigWinAnimating`.
    void StopWinAnimation();
    /// Picture 0, 1 or 2: in with a tilt and a bounce, held, then out growing.
    void PlayComboSprite(int index);
    void ResetComboVisual();
    void ForceResetWinVisuals();

    /// Set by the round as it starts a big win; it waits until this is false again.
    bool BigWinAnimating = false;
    bool isComboSpritesAnimating = false;

private:
    Routine BigWinStartAnim();
    void CycleColors();
    Routine StartWinAnimation(Sprite title);
    Routine AnimateSprite(int index);
    void BlockTouches(bool on);

    Ref<Image> targetImage, bigWinStart, Win_Image, comboAnimationImage;
    Ref<ImageAnimation> opening;
    Ref<Node> SkipWinAnimation;
    Tween ColorCycleTween;
    RoutineHandle BigWinStartRoutine, WinAnimationRoutine, ComboRoutine;
};

} // namespace Platform::Games::SL_QULA
