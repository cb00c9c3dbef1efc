#pragma once

#include "kit/card_gamble/GambleOffer.h"
#include "kit/line_slot/SlotAwards.h"
#include "kit/line_slot/SlotLines.h"
#include "kit/line_slot/SlotReadouts.h"

namespace Kit::LineSlot {

/// What a result shows until the next spin: it holds what the result lights on the reels and its clearing
/// (`winLines`) and its jackpot and win popups (`awards`), and keeps the win sound's guard and the gamble offered after
/// it. A layer of `SlotBehaviour`.
class SlotWins : public SlotReadouts {
public:
    using SlotReadouts::SlotReadouts;

    /// The round's result triggers a bonus.
    bool IsBonusTriggered() const { return result.bonusStop.has_value(); }

protected:
    /// `SlotOptions::winSoundOnReturn`.
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    /// From now on a return stops the win sound (`SlotOptions::winSoundOnReturn`), unless the guard lasts from the
    /// first spin: for the step of a game's own that shows the win lines, or one that ends the round's sound.
    void LiftWinSoundGuard();

    /// The gamble that this slot offers after its wins, which the next spin takes away once it has cleared them.
    template <class Gamble> Gamble& Offering(Gamble& gamble) {
        offeredGamble = gamble;
        return gamble;
    }

    /// Of the round that is running, or the last.
    SpinResult result;
    /// What a result lights on the reels; a game that lights it otherwise sets its own here as it is made.
    std::unique_ptr<SlotLines> winLines;
    /// The jackpot and win popups of a result; a game whose tiers or popups differ sets its own here as it is made.
    std::unique_ptr<SlotAwards> awards;

private:
    friend class SlotAwards;
    friend class SlotLines;
    friend class SlotReels;
    friend class SlotRound;
    friend class SlotRuns;

    void StopShownWinSound();
    /// Takes away the gamble offered after the last round's win, if any.
    void WithdrawGamble();

    /// From a round's start until its win lines have been shown (`SlotOptions::winSoundGuard`): a return to the window
    /// leaves the win sound alone.
    bool CheckSpinAudio = false;
    bool wasAway = false, wasPaused = false;
    Ref<CardGamble::OfferedGamble> offeredGamble;
};

} // namespace Kit::LineSlot
