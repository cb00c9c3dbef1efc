// A round of the slot-manager template, from the stake to the server's balance.

#include "kit/slot_manager/SlotManager.h"

namespace Kit::Managed {

void SlotManager::StartSlots() {
    if (std::exchange(isSpinning, true)) return;
    isAutoSpinEnding = false;
    StartRoutine(GuardRound(TweenRoutine(), [this](const RoundFailure&) { EndFailedRound(); }));
}

Routine SlotManager::TweenRoutine() {
    UIManager& ui = *client.ui;
    winLines->StopWinLinesLoop();
    OnRoundStart();
    if (!isInFreeSpins) {
        if (ui.currentBalance < ui.CurrentTotalBet()) co_return co_await RefuseSpin();
        ui.currentBalance -= ui.CurrentTotalBet();
        ui.UpdateBalance(ui.currentBalance, false);
        ui.UpdateWin(0, false);
    }
    co_await PlaySpin();
    TakeServerBalance();
    co_await AfterRound();
    isSpinning = false;
}

Routine SlotManager::RefuseSpin() {
    StopAutoSpin();
    winLines->ResetOverlays();
    co_await Wait(round.refusalWait);
    client.popups->LowBalPopup();
    isSpinning = false;
}

Routine SlotManager::PlaySpin() {
    haveReelsSettled = false;
    co_await NextFrame();
    winLines->ResetOverlays();
    isTweening = true;
    if (round.reelStartGap > 0) {
        for (int reel = 0; reel < reels->Options().reelCount; ++reel) {
            reels->InitializeTweening(reel);
            co_await Wait(round.reelStartGap);
        }
    } else {
        reels->InitializeTweening();
    }
    client.audio->Play("reelSpinning");
    co_await BeforeRequest();
    co_await RequestOutcome("SPIN", {{"betIndex", client.ui->BetCounter()}});

    reels->Show(outcome.grid);
    OnResultLaid();
    co_await StopReels();
    co_await PlayFeatures();
    co_await PresentWins();
}

void SlotManager::RequestInstantStop() {
    if (isTweening) stopSpinToggle = true;
}

Routine SlotManager::StopReels() {
    const int reelCount = reels->Options().reelCount;
    const bool isTurbo = currentSpinSpeed == SpinSpeed::Turbo;
    if (currentSpinSpeed == SpinSpeed::QuickSpin) stopSpinToggle = true;
    for (int waits = 0; waits < reelCount && !isTurbo && !stopSpinToggle; ++waits) co_await Wait(round.resultWait);

    for (int reel = 0; reel < reelCount; ++reel) {
        co_await BeforeReelStop(reel);
        co_await reels->StopTweening(reel, isTurbo || stopSpinToggle);
        co_await AfterReelStop(reel);
        client.audio->Play("reelStop");
        OnReelStopped(reel);
        if (isTurbo && !stopSpinToggle && turboStopGap > 0) co_await Wait(turboStopGap);
    }
    isTweening = false;
    stopSpinToggle = false;
    co_await reels->Settle();
    reels->KillAllTweens();
    haveReelsSettled = true;
}

Routine SlotManager::PresentWins() {
    if (!outcome.wins.lineWins.empty()) co_await ShowWinLineAnimation(outcome.wins.winAmount);
}

Routine SlotManager::ShowWinLineAnimation(double winDisplay, std::optional<int> alsoAnimated) {
    UIManager& ui = *client.ui;
    winLines->PlayWinSound(outcome);
    ui.UpdateWin(winDisplay, true);
    if (!isInFreeSpins) ui.UpdateBalance(ui.currentBalance + outcome.wins.winAmount, true);

    const bool wasAutoSpinOn = isAutoSpin;
    winLines->ShowCombinedWinLinesHighlight(outcome);
    if (alsoAnimated) winLines->PlaySymbolAnimations(outcome.grid, *alsoAnimated);
    co_await Wait(WinLines::highlightDuration);
    if (!isInFreeSpins && !(wasAutoSpinOn && isAutoSpin)) winLines->StartWinLinesLoop();
}

void SlotManager::EndFailedRound() {
    StopAutoSpin();
    reels->KillAllTweens();
    winLines->ResetOverlays();
    client.audio->StopSource("game");
    client.controls->HideStartButton();
    outcome = {};
    TakeServerBalance();
    isSpinning = isTweening = stopSpinToggle = isInFreeSpins = false;
    haveReelsSettled = true;
}

} // namespace Kit::Managed
