#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/slot_client/WinPopup.h"
#include "kit/widgets/SkeletalAnimController.h"

namespace Platform::Games::SL_QOVI {

using namespace Kit;

/// The celebration of a win of five stakes or more: the big-win or, from 25, the mega-win animation plays its way in,
/// loops while the amount counts at five units a second, and plays its way out. A tap on skip ends the count. It needs
/// the rigs "big-win" and "mega-win", with the animations "in", "loop" and "out", and plays "big-win-loop".
class BigWinPopup : public Slot::WinPopup {
public:
    BigWinPopup(Node& layer, GameAudio& audio);

    Routine ShowBigWin(double win, double ratio) override;
    bool IsSpecialWinActive() const { return IsShowing(); }

    /// The value shown, as it counts.
    std::function<void(double)> onCount;
    /// The balance counts along with the win over so many seconds, or jumps to its end for 0, when the player skips.
    std::function<void(float)> onBalanceCount;

    static constexpr double megaWinThreshold = 25;
    static constexpr double winCountSpeed = 5;

private:
    float Length(const std::string& animation) const;
    Routine Until(float seconds);

    Ref<GameAudio> audio;
    Ref<RigGraphic> graphic;
    Ref<Label> winPopupText;
};

} // namespace Platform::Games::SL_QOVI
