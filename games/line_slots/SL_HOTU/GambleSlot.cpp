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
    if (result.winAmount > 0 && !IsFreeSpin() && !IsAutoSpin()) SendGambleOffer(result.winAmount);
    runs->AwardFreeSpins();
}

} // namespace Platform::Games::SL_HOTU
