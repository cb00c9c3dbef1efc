// Rounds that follow each other by themselves: endless auto spin, and a run of free spins.

#include "kit/line_slot/SlotBehaviour.h"

namespace Kit::LineSlot {

void SlotRuns::AutoSpin() {
    if (slot.isAutoSpin || slot.isSpinning || slot.isFreeSpin || slot.session->IsLost()) return;
    slot.isAutoSpin = true;
    slot.controls.ShowAutoSpin(true);
    slot.RestartRoutine(AutoSpinRoutine, AutoSpinSequence());
}

Routine SlotRuns::AutoSpinSequence() {
    while (slot.isAutoSpin && AutoSpinGoesOn()) co_await SpinAndPause();
    // Run out rather than stopped: auto spin ends once the last round's pause has passed.
    if (slot.isAutoSpin) StopAutoSpin();
}

Routine SlotRuns::SpinAndPause() {
    if (slot.inputLocked) co_await WaitUntil([this] { return !slot.inputLocked; });
    // Behind the disconnection popup no run goes on, free spins included: it waits there until the player leaves.
    co_await StandWhileLost();
    slot.StartSlots();
    co_await slot.roundRoutine;
    co_await Wait(slot.SpinDelay);
}

Routine SlotRuns::StandWhileLost() {
    if (slot.session->IsLost()) co_await WaitUntil([] { return false; });
}

void SlotRuns::StopAutoSpinOnRefusal() {
    // A run that was on clicks as it ends by itself with `autoSpinEndClicks`.
    const bool endClicks = slot.isAutoSpin && slot.options.autoSpinEndClicks;
    if (slot.options.refusalStopClicks && !endClicks) slot.audio->PlayButtonAudio();
    StopAutoSpin();
}

void SlotRuns::StopAutoSpin() {
    if (!EndAutoSpin()) return;
    // A frame later, so that the press that ended it does not count as a click on the spin button.
    After(&slot, 0, [this] { slot.ReleaseControls(); });
}

void SlotRuns::OnAutoSpinStopPressed() {
    if (slot.options.autoStopWaitsForRound && slot.IsSpinning()) return StopAutoSpinAfterRound();
    StopAutoSpin();
}

void SlotRuns::StopAutoSpinAfterRound() {
    if (!std::exchange(slot.isAutoSpin, false)) return;
    if (slot.options.autoSpinEndClicks) slot.audio->PlayButtonAudio();
    slot.controls.AutoSpinStop_Button->SetInteractable(false);
    slot.StartRoutine(ShowAutoSpinAfterRound());
}

Routine SlotRuns::ShowAutoSpinAfterRound() {
    co_await slot.RoundEnd();
    slot.controls.AutoSpinStop_Button->SetInteractable(true);
    // Unless the player has started it again since.
    if (!slot.isAutoSpin) slot.controls.ShowAutoSpin(false);
    slot.ReleaseControls();
}

bool SlotRuns::EndAutoSpin() {
    if (!std::exchange(slot.isAutoSpin, false)) return false;
    if (slot.options.autoSpinEndClicks) slot.audio->PlayButtonAudio();
    slot.controls.ShowAutoSpin(false);
    return true;
}

void SlotRuns::AwardFreeSpins() {
    const FreeSpins& award = slot.result.freeSpin;
    if (!award.isFreeSpin) return;
    const int spins = std::max(award.count, 0);
    const int extra = spins - std::exchange(freeSpinsLeft, spins);
    freeSpinsTotal = FreeSpinRunTotal(freeSpinsTotal, spins, extra);
    const int told = spins - std::exchange(lastAward, spins);
    if (slot.options.logsFreeSpinAward) {
        Log::Info("ExtraSpins: {}", extra);
        Log::Info("Total Spins: {}", spins);
    }
    const bool retriggered = BeginFreeSpinRun();
    slot.RestartRoutine(FreeSpinRoutine, FreeSpinSequence(slot.options.extraFromLastAward ? told : extra, retriggered));
}

bool SlotRuns::BeginFreeSpinRun() {
    const bool running = std::exchange(slot.isFreeSpin, true);
    slot.WasAutoSpinOn |= slot.isAutoSpin;
    StopAutoSpin();
    return running;
}

void SlotRuns::EndFreeSpinRun() {
    slot.isFreeSpin = false;
    if (std::exchange(slot.WasAutoSpinOn, false)) AutoSpin();
    // A failed round may have ended the auto spin that the run waited for.
    if (!slot.isAutoSpin) slot.controls.ShowAutoSpin(false);
    slot.ReleaseControls();
}

bool SlotRuns::ResumesAutoSpin() const { return slot.WasAutoSpinOn; }

void SlotRuns::ShowFreeSpinsLeft(int left, int total) {
    slot.controls.FSnum_text->SetText(fmt::format(fmt::runtime(slot.options.freeSpinsLeftText), left, total));
}

Routine SlotRuns::AnnounceFreeSpins(int /*spins*/, int extra, bool retriggered) {
    co_await slot.ui->freeSpinPopup->Announce(extra, retriggered);
}

Routine SlotRuns::FreeSpinSequence(int extra, bool retriggered) {
    const SlotOptions& options = slot.options;
    awardStands = options.controlsOnBehindAward;
    if (retriggered && options.retriggerPause > 0) co_await Wait(options.retriggerPause);
    co_await AnnounceFreeSpins(freeSpinsLeft, extra, retriggered);
    co_await slot.roundRoutine;
    if (std::exchange(awardStands, false)) slot.controls.ToggleButtonGrp(false);
    ShowFreeSpinsLeft(freeSpinsLeft, freeSpinsTotal);
    slot.controls.FSBoard_Object->SetActive(true);
    if (options.freeSpinLead > 0) co_await WaitRealtime(options.freeSpinLead);
    while (freeSpinsLeft > 0) {
        co_await StandWhileLost();
        const int underWay = freeSpinsLeft--;
        ShowFreeSpinsLeft(options.freeSpinCountedAfterPause ? underWay : freeSpinsLeft, freeSpinsTotal);
        if (options.freeSpinPause > 0) co_await Wait(options.freeSpinPause);
        const int read = slot.resultsRead, refused = slot.spinsRefused;
        co_await SpinAndPause();
        if (slot.resultsRead != read) freeSpinsLeft = FreeSpinsLeftAfterResult(freeSpinsLeft);
        // The server has not played a spin it refused: the run keeps it, and plays it again.
        else if (slot.spinsRefused != refused) freeSpinsLeft = underWay;
    }
    slot.controls.FSBoard_Object->SetActive(false);
    EndFreeSpinRun();
}

} // namespace Kit::LineSlot
