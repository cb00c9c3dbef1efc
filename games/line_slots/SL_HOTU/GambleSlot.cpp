#include "GambleSlot.h"

namespace Platform::Games::SL_HOTU {

void GambleSlot::Awake() {
    WheelSlot::Awake();
    HearGambleResults();
}

// Feature symbols are alive as they land.
void GambleSlot::ReelSteps::PlaceResult() {
    ReelsOf::PlaceResult();
    slot.winLines->CheckForFeaturesAnimation();
}

Routine GambleSlot::PlayBonus() {
    PopulateWheel();
    return WheelSlot::PlayBonus();
}

Routine GambleSlot::Tail() {
    winLines->CheckPayoutLineBackend();
    Settle();
    co_await awards->ShowJackpot();
    co_await ShowBonus();
    co_await awards->CheckWinPopups();
    // A round of a run that the lost link ended is still the run's.
    if (result.winAmount > 0 && !IsFreeSpin() && !IsAutoSpin() && !AutoSpinEndedByLoss())
        SendGambleOffer(result.winAmount);
    runs->AwardFreeSpins();
}

} // namespace Platform::Games::SL_HOTU
