// The award step at the end of a round, and the run of free spins that it starts.

#include "CampaignSlot.h"

namespace Platform::Games::SL_OKRU {

// The symbols of the award light up: the jokers for free spins, the ORVEL seals for ORVEL spins, also outside a run,
// where they award nothing.
void CampaignSlot::PlayFeatureAnimation() {
    const bool freeSpin = result.freeSpin.isFreeSpin;
    for (int row = 0; row < reels->Options().rows; ++row)
        for (int reel = 0; reel < reels->Options().reels; ++reel) {
            const int id = result.matrix.at(row).at(reel);
            if ((freeSpin && id == joker) || (isOrvelSpin && id == orvel)) Tempimages->Highlight({row, reel});
        }
}

Routine CampaignSlot::AwardStep() {
    const int count = result.freeSpin.count;
    if (result.freeSpin.isFreeSpin) {
        const bool autoSpun = IsAutoSpin();
        // Ends a run under way, and stops auto spin to start it again after the new run.
        runs->BeginFreeSpinRun();
        RestartRoutine(runs->FreeSpinRoutine, FreeSpinRun(count, 1.5f));
        if (autoSpun) co_await Wait(0.1f);
    } else if (IsFreeSpin() && isOrvelSpin) {
        runs->BeginFreeSpinRun();
        RestartRoutine(runs->FreeSpinRoutine, FreeSpinRun(count, 1));
        co_await Wait(1 + 1.5f);
    }
}

Routine CampaignSlot::FreeSpinRun(int count, float delay) {
    co_await Wait(delay);
    co_await uiManager->FreeSpinProcess(count);
    co_await RoundEnd();
    UIManager& ui = *uiManager;
    runs->ShowFreeSpinsLeft(ui.localfreespin, count);
    controls.FSBoard_Object->SetActive(true);
    for (int spin = 0; spin < count; ++spin) {
        co_await runs->StandWhileLost();
        runs->ShowFreeSpinsLeft(--ui.localfreespin, count);
        co_await runs->SpinAndPause();
    }
    ui.localfreespin = 0;
    controls.FSBoard_Object->SetActive(false);
    // Auto spin that the award stopped starts again, and is then the player's to stop.
    runs->EndFreeSpinRun();
}

} // namespace Platform::Games::SL_OKRU
