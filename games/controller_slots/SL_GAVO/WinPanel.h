#pragma once

#include "DigitSlots.h"
#include "kit/slot_controller/Cabinet.h"
#include "kit/slot_manager/CoinFountain.h"

namespace Platform::Games::SL_GAVO {

/// Counts a win up in the bar: a small one under a red light, and one of seven bets or more also on a panel, under a
/// yellow light and a fountain of coins.
class WinPanel : public Component {
public:
    explicit WinPanel(const Cabinet& cabinet);

    void PlayWinCelebration(double winValue, double totalBet);
    /// A big win's panel jumps to its amount and fades while the reels turn.
    void ResetWinForNewSpin();
    bool IsPlaying() const { return bigWinRoutine || fadeRoutine || valueTween; }

private:
    Tween StartValueLerp(double target, float seconds);
    Routine BigWinSequence(double winValue);
    Routine GracefulFadeOut();

    Ref<AudioController> audio;
    DigitSlots winDigits, winValueTexts;
    Ref<Node> redLight, yellowLight, panel, winPanelBG;
    Ref<Managed::CoinFountainPool> coinPool;
    double targetWin = 0;
    Tween valueTween;
    RoutineHandle bigWinRoutine, fadeRoutine;
};

} // namespace Platform::Games::SL_GAVO
