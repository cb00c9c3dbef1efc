// Rounds that follow each other by themselves: endless auto spin, and a run of free spins.

#include "kit/line_slot/SlotRuns.h"

namespace Kit::LineSlot {

void SlotRuns::AutoSpin() {
    if (isAutoSpin || isSpinning || isFreeSpin || session->IsLost()) return;
    isAutoSpin = true;
    controls.ShowAutoSpin(true);
    RestartRoutine(AutoSpinRoutine, AutoSpinSequence());
}

Routine SlotRuns::AutoSpinSequence() {
    while (isAutoSpin && AutoSpinGoesOn()) co_await SpinAndPause();
    // Run out rather than stopped: auto spin ends once the last round's pause has passed.
    if (isAutoSpin) StopAutoSpin();
}

Routine SlotRuns::SpinAndPause() {
    if (inputLocked) co_await WaitUntil([this] { return !inputLocked; });
    // Behind the disconnection popup no run goes on, free spins included: it waits there until the player leaves.
    co_await StandWhileLost();
    StartSlots();
    co_await roundRoutine;
    co_await Wait(SpinDelay);
}

Routine SlotRuns::StandWhileLost() {
    if (session->IsLost()) co_await WaitUntil([] { return false; });
}

void SlotRuns::StopAutoSpin() {
    if (!EndAutoSpin()) return;
    // A frame later, so that the press that ended it does not count as a click on the spin button.
    After(this, 0, [this] { ReleaseControls(); });
}

void SlotRuns::StopAutoSpinAfterRound() {
    if (!std::exchange(isAutoSpin, false)) return;
    if (options.autoSpinEndClicks) audio->PlayButtonAudio();
    controls.AutoSpinStop_Button->SetInteractable(false);
    StartRoutine(ShowAutoSpinAfterRound());
}

Routine SlotRuns::ShowAutoSpinAfterRound() {
    co_await RoundEnd();
    controls.AutoSpinStop_Button->SetInteractable(true);
    // Unless the player has started it again since.
    if (!isAutoSpin) controls.ShowAutoSpin(false);
    ReleaseControls();
}

bool SlotRuns::EndAutoSpin() {
    if (!std::exchange(isAutoSpin, false)) return false;
    if (options.autoSpinEndClicks) audio->PlayButtonAudio();
    controls.ShowAutoSpin(false);
    return true;
}

void SlotRuns::AwardFreeSpins() {
    if (!result.freeSpin.isFreeSpin) return;
    const int spins = std::max(result.freeSpin.count, 0);
    const int extra = spins - std::exchange(freeSpinsLeft, spins);
    freeSpinsTotal = FreeSpinRunTotal(freeSpinsTotal, spins, extra);
    const int told = spins - std::exchange(lastAward, spins);
    if (options.logsFreeSpinAward) {
        Log::Info("ExtraSpins: {}", extra);
        Log::Info("Total Spins: {}", spins);
    }
    const bool retriggered = BeginFreeSpinRun();
    RestartRoutine(FreeSpinRoutine, FreeSpinSequence(options.extraFromLastAward ? told : extra, retriggered));
}

bool SlotRuns::BeginFreeSpinRun() {
    const bool running = std::exchange(isFreeSpin, true);
    WasAutoSpinOn |= isAutoSpin;
    StopAutoSpin();
    return running;
}

void SlotRuns::EndFreeSpinRun() {
    isFreeSpin = false;
    if (std::exchange(WasAutoSpinOn, false)) AutoSpin();
    // A failed round may have ended the auto spin that the run waited for.
    if (!isAutoSpin) controls.ShowAutoSpin(false);
    ReleaseControls();
}

void SlotRuns::ShowFreeSpinsLeft(int left, int total) {
    controls.FSnum_text->SetText(fmt::format(fmt::runtime(options.freeSpinsLeftText), left, total));
}

Routine SlotRuns::AnnounceFreeSpins(int /*spins*/, int extra, bool retriggered) {
    co_await ui->freeSpinPopup->Announce(extra, retriggered);
}

Routine SlotRuns::FreeSpinSequence(int extra, bool retriggered) {
    if (retriggered && options.retriggerPause > 0) co_await Wait(options.retriggerPause);
    co_await AnnounceFreeSpins(freeSpinsLeft, extra, retriggered);
    co_await roundRoutine;
    ShowFreeSpinsLeft(freeSpinsLeft, freeSpinsTotal);
    controls.FSBoard_Object->SetActive(true);
    if (options.freeSpinLead > 0) co_await WaitRealtime(options.freeSpinLead);
    while (freeSpinsLeft > 0) {
        co_await StandWhileLost();
        const int underWay = freeSpinsLeft--;
        ShowFreeSpinsLeft(options.freeSpinCountedAfterPause ? underWay : freeSpinsLeft, freeSpinsTotal);
        if (options.freeSpinPause > 0) co_await Wait(options.freeSpinPause);
        const int read = resultsRead, refused = spinsRefused;
        co_await SpinAndPause();
        if (resultsRead != read) freeSpinsLeft = FreeSpinsLeftAfterResult(freeSpinsLeft);
        // The server has not played a spin it refused: the run keeps it, and plays it again.
        else if (spinsRefused != refused) freeSpinsLeft = underWay;
    }
    controls.FSBoard_Object->SetActive(false);
    EndFreeSpinRun();
}

} // namespace Kit::LineSlot
