#pragma once

#include "kit/buffer_reels/BigWinPopup.h"
#include "kit/buffer_reels/WinPresenter.h"
#include "kit/free_games/GameCount.h"
#include "kit/free_games/PlatePlace.h"
#include "kit/slot_client/Client.h"
#include "kit/slot_client/FreeSpins.h"
#include "kit/widgets/SpriteDigits.h"

namespace Platform::Games::SL_MIXO {

using namespace Kit;

/// The free spins' prompt, counter and summary, in the logo's place and over the board: a pulsing prompt until the
/// start press, a counter of the spins left and of their total whose total counts up, and at the end a shade that
/// dims the jackpots away and back, the completed state, and a summary whose win counts up before it waits for the
/// take press in the spin button's place. The free games play to "feature-music" from their prompt on, and
/// "music" is back as their end begins. It plays "free-games-complete", whose clip it waits out, and "congratulations".
class FreeGameView : public Slot::FreeSpinPresenter {
public:
    /// What "free-games-complete" plays, and so how long the completed state stands before the summary.
    static constexpr const char* completeClip = "fanfare";

    explicit FreeGameView(const Slot::Client& client);

    /// The prompt until the start press, then the counter's intro.
    Routine Announce(int spins) override;
    /// A spin that adds games leaves the counter as it stands until its count (`AnimateTotalTo`) runs.
    void ShowCount(int played, int total) override {
        if (!awaitsTotalCount) UpdateCounter(total - played, total);
    }
    Routine Conclude(double totalWin, int spinsUsed) override;

    void UpdateCounter(int remaining, int total);
    /// The total counts from one to the other in 1 s.
    Routine AnimateTotalTo(int remaining, int fromTotal, int newTotal);
    void ResetToDefault();
    /// As the free games end, before their summary: the walk over the last free spin's wins.
    std::function<void()> onEnding = [] {};
    /// Whether the spin just answered adds games, whose count then shows them.
    void AwaitTotalCount(bool adds) { awaitsTotalCount = adds; }

    bool IsAwaitingPress() const { return start.IsAwaiting() || take.IsAwaiting(); }

    float promptPulseAlpha = 0.25f;
    float promptPulseDuration = 0.7f;
    float counterCountUpDuration = 1;
    float totalWinCountUpDuration = 2;
    float overlayFadeDuration = 0.5f;
    float darkOverlayAlpha = 0.75f;
    float summaryHoldBeforeCountUp = 0.3f;

private:
    Routine CountTotal(int remaining, int fromTotal, int toTotal);
    /// One state of the text block at a time: the prompt, the counter, the completed state, or none.
    void ShowPanelState(bool showsPrompt, bool showsCounter, bool showsCompleted);
    /// Plays "free-games-complete" unless the effects are off, and gives its clip's length; 0 when it has none.
    float PlayFreeGamesComplete();
    /// The summary, the text block and the shade fade out together.
    Routine FadeOutRoundElements();

    Slot::Client client;
    SpinPlacePress start, take;
    Ref<Node> panel, prompt, counter, completed, overlay, summary;
    /// The top of the interface, which the end of the free games dims away and back: the jackpots of each layout.
    std::vector<Ref<Node>> top;
    GameCount games;
    SpriteDigits winText;
    Tween pulse, count;
    bool awaitsTotalCount = false;
};

} // namespace Platform::Games::SL_MIXO
