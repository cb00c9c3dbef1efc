#pragma once

#include "kit/buffer_reels/BigWinPopup.h"
#include "kit/buffer_reels/WinPresenter.h"
#include "kit/slot_client/Client.h"
#include "kit/slot_client/FreeSpins.h"
#include "kit/widgets/SpriteDigits.h"

namespace Platform::Games::SL_MIXO {

using namespace Kit;

/// The free spins' prompt, counter and summary, in the logo's place and over the board: a pulsing prompt until the
/// start press, a counter of the spins left and of their total whose total counts up, and a summary whose win counts
/// up before it waits for the take press in the spin button's place. It plays "free-games-complete" and
/// "congratulations".
class FreeGameView : public Slot::FreeSpinPresenter {
public:
    explicit FreeGameView(const Slot::Client& client);

    /// The prompt until the start press, then the counter's intro.
    Routine Announce(int spins) override;
    void ShowCount(int played, int total) override { UpdateCounter(total - played, total); }
    Routine Conclude(double totalWin, int spinsUsed) override;

    void UpdateCounter(int remaining, int total);
    /// The total counts from one to the other in 1 s.
    Routine AnimateTotalTo(int remaining, int fromTotal, int newTotal);
    void ResetToDefault();

    bool IsAwaitingPress() const { return isAwaitingStart || isAwaitingTake; }

    float promptPulseAlpha = 0.25f;
    float promptPulseDuration = 0.7f;
    float counterCountUpDuration = 1;
    float totalWinCountUpDuration = 2;
    float overlayFadeDuration = 0.5f;
    float darkOverlayAlpha = 0.75f;
    float summaryHoldBeforeCountUp = 0.3f;

private:
    Routine CountTotal(int remaining, int fromTotal, int toTotal);

    Slot::Client client;
    Ref<Node> panel, prompt, counter, overlay, summary;
    SpriteDigits remainingText, totalText, winText;
    Twin<Button> startButton, takeButton;
    Tween pulse, count;
    bool isAwaitingStart = false, isAwaitingTake = false;
};

} // namespace Platform::Games::SL_MIXO
