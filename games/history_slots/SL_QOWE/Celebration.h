#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/slot_client/WinPopup.h"
#include "kit/widgets/ImageAnimation.h"
#include "kit/widgets/StarRain.h"

namespace Platform::Games::SL_QOWE {

using namespace Kit;

/// Fireworks, a title and the amount counting for two seconds: the big title from 30 stakes, the colossal one above 50,
/// for wheel prizes and for the total of free games. A statue climbs from below to stand behind the title, coins and
/// gems rain from its fifth second, and a second burst of fireworks closes it. Before a wheel prize or that total a
/// win panel covers the screen, behind which the game can change its look. It needs the pictures "big-win",
/// "colossal-win", "fireworks", "statue", "coin" and "gem", the sequence "fireworks-burst", and plays "colossal-win",
/// "coins" and "win-panel".
class Celebration : public Slot::WinPopup {
public:
    Celebration(Node& layer, GameAudio& audio);

    Routine ShowBigWin(double win, double ratio) override;
    /// Counts `win` up in the popup; the meter counts with it from 0.
    Routine PlayBigWinVisuals(double win, bool isColossal);
    /// Covers the screen for a moment; `onOpaque` runs while it does.
    Routine WinPanelRoutine(std::function<void()> onOpaque);
    bool IsSpecialWinActive() const {
        return winPopupPanel->IsActiveSelf() || winPanel->IsActiveSelf() ||
               firstFireWorkImageAnimation->GetNode().IsActiveSelf() ||
               secondFireWorkImageAnimation->GetNode().IsActiveSelf();
    }

    static constexpr double bigWinRatio = 30;
    static constexpr double colossalWinRatio = 50;
    /// The statue climbs from below the screen to stand whole under the game's logo, its foot behind the title.
    static constexpr float statueStart = -1300, statueRest = 245, statueClimbDuration = 2.5f;

    /// The meter, as the amount counts, and at the win once it has counted.
    std::function<void(double)> onCount;
    /// While it holds, a round's big win is not celebrated: free games celebrate only their total.
    std::function<bool()> isQuiet = [] { return false; };

private:
    /// Until its frames have played, or at most so long.
    static Routine WaitForAnimationFinished(ImageAnimation& animation, float maxWaitSeconds);

    Ref<GameAudio> audio;
    Ref<Node> winPopupPanel, bgAnimation, winPanel, winTitleBG, winStatueImageRect;
    Ref<ImageAnimation> firstFireWorkImageAnimation, secondFireWorkImageAnimation;
    std::array<Ref<StarRain>, 2> coinDiamondAnimation;
    Ref<Image> winPopupTitleImage;
    Ref<Label> winPopupText;
    Tween statueClimb;
};

} // namespace Platform::Games::SL_QOWE
