#pragma once

#include "kit/Kit.h"
#include "kit/line_slot/UIManager.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_QULA {

using namespace Kit;

/// The win visuals over the slot: the opening burst of a big win over an overlay that runs through the colour wheel,
/// the tier's title that loops for 4 s, and the short combo pictures of small wins. A tap on the overlay ends them.
class WinShow : public Component {
public:
    static WinShow& Build(Node& awards, Node& game);

    void PlayBigWinStart();
    /// The tier's title over the amount, over the overlay, until 4 s have passed.
    void PlayWinAnimation(const Sprite& title, const std::string& amount);
    /// Everything of a big win out; it releases `BigWinAnimating`.
    void StopWinAnimation();
    /// Picture 0, 1 or 2: in with a tilt and a bounce, held, then out growing.
    void PlayComboSprite(int index);
    void ResetComboVisual();
    void ForceResetWinVisuals();
    /// As the game comes back to the front: 2.5 s later on the real clock, and once more a second after, win visuals
    /// that are still up while no big win is being presented are taken down, and `onStuckReset` is raised.
    void WatchForStuckVisuals();
    /// Up on the screen while no big win is being presented.
    bool IsWinVisualStuck() const;

    /// Set by the round as it starts a big win; it waits until this is false again.
    bool BigWinAnimating = false;
    bool isComboSpritesAnimating = false;
    /// After the watch has taken stuck visuals down, for the reels to take down theirs.
    Event<> onStuckReset;

private:
    Routine BigWinStartAnim();
    void CycleColors();
    Routine StartWinAnimation(Sprite title, std::string amount);
    Routine AnimateSprite(int index);
    void BlockTouches(bool on);
    Routine RecoverStuckWinVisuals();

    Ref<Image> targetImage, bigWinStart, Win_Image, comboAnimationImage;
    Ref<Label> WinAmount_Text;
    Ref<ImageAnimation> opening;
    Ref<Node> SkipWinAnimation;
    Tween ColorCycleTween;
    RoutineHandle BigWinStartRoutine, WinAnimationRoutine, ComboRoutine, WinVisualWatchdog;
};

/// The nova's interface: each report of focus that brings the game to the front raises `onFront`.
class NovaPopups final : public LineSlot::UIManager {
public:
    using LineSlot::UIManager::UIManager;

    Event<> onFront;

protected:
    void OnCombinedFocus(bool inFront) override {
        if (inFront) onFront.Raise();
    }
};

} // namespace Platform::Games::SL_QULA
