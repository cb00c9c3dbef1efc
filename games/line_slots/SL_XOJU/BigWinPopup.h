#pragma once

#include "kit/line_slot/UIManager.h"
#include "kit/popups/WinCelebration.h"
#include "kit/widgets/TossFountain.h"

namespace Platform::Games::SL_XOJU {

using namespace Kit;
using namespace Kit::LineSlot;

/// The one big-win popup of every tier: the sequence "bigwin" over a fountain of coins, for 4 s of real time or until
/// its skip button. The amount is the win text's, which counts beside it.
class BigWinPopup : public WinCelebration {
public:
    /// Its picture and coins centred at `at`, in the window's reference units.
    static BigWinPopup& Build(UIManager& ui, AudioController& audio, Vec2 at);
    BigWinPopup(UIManager& ui, AudioController& audio, Vec2 at);

    /// Ends when the popup has closed. A tier outside 1 to 3, or a bundle without the frames, shows nothing.
    Routine PopulateWin(int tier);
    void SkipWin();

    static constexpr double closeSeconds = 4;

private:
    void Close();

    Ref<UIManager> ui;
    Ref<AudioController> audio;
    Ref<ImageAnimation> Win_Image;
    Ref<TossFountain> coins;
};

} // namespace Platform::Games::SL_XOJU
