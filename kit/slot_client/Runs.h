#pragma once

#include "kit/slot_client/AutoPlay.h"
#include "kit/slot_client/FreeSpins.h"
#include "kit/slot_client/Records.h"

namespace Kit::Slot {

class GameManager;

/// The rounds of a slot client that follow by themselves: a run of autoplay, and free spins, the way into them,
/// through them and back to the autoplay that they put aside. Free spins show through the round's
/// `freeSpinPresenter`.
class Runs {
public:
    explicit Runs(GameManager& round) : round(round) {}

    void StartAutoPlay(int rounds);
    /// A round in flight ends normally.
    void StopAutoPlay();
    bool IsAutoPlaying() const { return autoPlay.has_value(); }
    const std::optional<AutoPlay>& AutoPlayRun() const { return autoPlay; }
    /// Puts autoplay aside for a feature that the round plays itself, for good: the run comes back as the round ends,
    /// counted as usual, and its next round follows at once, without the pause between rounds; or, when the round won
    /// free spins, it waits for their end as a run that they put aside.
    void SetAutoPlayAsideForFeature() {
        if (autoPlay) autoPlayAfterFeature = std::exchange(autoPlay, std::nullopt);
    }
    bool IsInFreeSpins() const;
    const FreeSpins& FreeSpinCounts() const;
    /// A free spin failed and the series waits for the spin button to play it again.
    bool IsFreeSpinHalted() const;
    /// The free spins are over and their end is presented.
    bool IsConcludingFreeSpins() const;
    /// Autoplay runs or its last round settles, or free spins are offered, played or concluded.
    bool IsInAutoPlayOrFreeSpins() const;
    /// Starts free spins without an announcement, putting autoplay aside, or adds to those that run. Shows the count.
    void AwardFreeSpins(int spins);

private:
    friend class GameManager;
    friend class SessionLink;
    friend class Buttons;

    /// Autoplay and the autoplay that free spins put aside end.
    void Drop();
    bool ContinueAutoPlay();
    void EnterFreeSpins(int spins);
    Routine AnnounceFreeSpins(int spins);
    Task<bool> ContinueFreeSpins(FreeSpinData data);

    GameManager& round;
    std::optional<AutoPlay> autoPlay, savedAutoPlay, autoPlayAfterFeature;
};

} // namespace Kit::Slot
