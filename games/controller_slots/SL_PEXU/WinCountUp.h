#pragma once

#include "Messages.h"
#include "kit/slot_controller/AudioController.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_PEXU {

/// Counts up a win of five bets or more. From ten it gains the big-win stage, and from fifteen the super-win stage too.
class WinCountUp : public Component {
public:
    static WinCountUp& Build(Node& parent, AudioController& audio);

    void TriggerWinAnimation(double winAmount, double betAmount);
    /// A running count shows its whole amount, and shrinks away.
    void ResetWinAnimation();
    bool IsWinAnimating() const { return winCoroutine.IsRunning(); }

private:
    struct Stage {
        double multiplier;
        float lerpDuration;
        /// The parts of the count at which the big-win and the super-win stage come; above 1 they never do.
        float bigAt, superAt;
    };

    Routine WinAnimationCoroutine(Stage stage);
    Routine ShowBigWin();
    Routine ShowSuperWin();
    void Close();
    Routine EndCoins();
    void SnapResetWinAnimation();
    void ShowAmount(double shown);

    Ref<AudioController> audio;
    Ref<Label> Win_Text;
    Ref<Node> amount, bigWinBgRect, bigWinAnimRect, superWinAnimRect;
    Ref<ImageAnimation> superWinBgAnim, superWinCoinAnim;
    Tween superWinBgFade, superWinCoinFade;
    RoutineHandle winCoroutine;
    double currentWinAmount = 0;
};

} // namespace Platform::Games::SL_PEXU
