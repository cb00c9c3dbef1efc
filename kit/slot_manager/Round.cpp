// A round of the slot-manager template, from the stake to the server's balance.

#include "kit/slot_manager/SlotManager.h"

namespace Kit::Managed {

void SlotManager::StartSlots() {
    if (std::exchange(isSpinning, true)) return;
    autoSpins.isAutoSpinEnding = isPushedInRound = false;
    StartRoutine(GuardRound(TweenRoutine(), [this](const RoundFailure&) { EndFailedRound(); }));
}

Routine SlotManager::TweenRoutine() {
    UIManager& ui = *client.ui;
    winLines->StopWinLinesLoop();
    standing = {};
    OnRoundStart();
    if (!isInFreeSpins) {
        // A balance in doubt is the server's to judge.
        if (!client.doubt->IsInDoubt() && ui.currentBalance < ui.CurrentTotalBet()) co_return co_await RefuseSpin();
        const double before = ui.currentBalance;
        ui.currentBalance -= ui.CurrentTotalBet();
        ui.ShowStake(before);
        ui.UpdateWin(0, false);
        if (round.stakeWait > 0) co_await Wait(round.stakeWait);
    }
    const double staked = ui.currentBalance;
    co_await PlaySpin();
    TakeServerBalance();
    co_await AfterRound();
    // The player never ends a round on a figure the server does not hold: a count that ends elsewhere gives way to it,
    // unless the game's round leaves a figure that it gathered standing until the next update.
    const bool leaves = ui.ShowsStake() ||
                        (!isInFreeSpins && ui.ShowsCountTo(staked + (standing.ontoStake + outcome.wins.winAmount))) ||
                        (standing.counted && ui.ShowsCountTo(*standing.counted)) ||
                        (standing.written && ui.ShowsWritten(*standing.written));
    if (!(round.leavesStakeShown && leaves)) ui.ShowCurrentBalance();
    isSpinning = false;
}

void SlotManager::LeaveShown(double figure, Shown how) {
    (how == Shown::Counted ? standing.counted : standing.written) = figure;
}

void SlotManager::TellUnreadRound() {
    autoSpins.StopAutoSpin();
    client.ui->UpdateBalance(client.ui->currentBalance, false);
    // A lost link leads out as it is, and the relaunch reads the server's balance.
    if (!client.session->IsLost()) client.popups->UnreadRoundPopup();
}

Routine SlotManager::RefuseSpin() {
    autoSpins.StopAutoSpin();
    winLines->ResetOverlays();
    co_await TellRefusal();
    isSpinning = false;
}

Routine SlotManager::TellRefusal() {
    co_await Wait(round.refusalWait);
    client.popups->LowBalPopup();
}

Routine SlotManager::PlaySpin() {
    if (isInFreeSpins) co_await StandWhileLost();
    haveReelsSettled = false;
    co_await NextFrame();
    winLines->ResetOverlays();
    co_await StartSpin();
    reels->Show(outcome.grid);
    OnResultLaid();
    co_await StopReels();
    co_await PlayFeatures();
    co_await PresentWins();
}

Routine SlotManager::StandWhileLost() {
    if (client.session->IsLost()) co_await WaitUntil([] { return false; });
}

Routine SlotManager::StartSpin() {
    co_await StartReels();
    co_await SendSpin();
}

Routine SlotManager::StartReels() {
    isTweening = true;
    const bool isTurbo = IsTurboOn();
    if (round.reelStartGap > 0) {
        float gap = round.reelStartGap;
        for (int reel = 0; reel < reels->Options().reelCount; ++reel) {
            gap = NextStartGap(gap, isTurbo);
            reels->InitializeTweening(reel, isTurbo);
            co_await Wait(gap);
        }
    } else {
        reels->InitializeTweening();
    }
    if (!round.spinCue.empty()) client.audio->Play(round.spinCue);
}

Routine SlotManager::SendSpin() {
    // A free spin whose reels set off as the link went asks for nothing on it.
    if (isInFreeSpins) co_await StandWhileLost();
    co_await BeforeRequest();
    co_await RequestOutcome("SPIN", SpinPayload());
}

void SlotManager::RequestInstantStop() {
    if (isTweening) stopSpinToggle = true;
}

Routine SlotManager::StopReels() {
    const int reelCount = reels->Options().reelCount;
    const bool isTurbo = currentSpinSpeed == SpinSpeed::Turbo;
    if (currentSpinSpeed == SpinSpeed::QuickSpin) stopSpinToggle = true;
    const int waitCount = isTurbo ? round.turboResultWaits : round.resultWaits < 0 ? reelCount : round.resultWaits;
    for (int waits = 0; waits < waitCount && !stopSpinToggle; ++waits) co_await Wait(round.resultWait);

    for (int reel = 0; reel < reelCount; ++reel) {
        co_await BeforeReelStop(reel);
        co_await reels->StopTweening(reel, isTurbo || stopSpinToggle, isTurbo && !stopSpinToggle);
        co_await AfterReelStop(reel);
        if (!round.reelStopCue.empty()) client.audio->Play(round.reelStopCue);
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
    // A balance pushed since the result shows the round's end already. One pushed before it is older than the result's
    // balance, which the win then counts up to.
    if (!isInFreeSpins && !isBalancePushed) {
        if (isPushedInRound && outcome.balance) ui.currentBalance = *outcome.balance - outcome.wins.winAmount;
        ui.UpdateBalance(ui.currentBalance + outcome.wins.winAmount, true);
    }

    const bool wasAutoSpinOn = autoSpins.IsAutoSpin();
    winLines->ShowCombinedWinLinesHighlight(outcome);
    if (alsoAnimated) winLines->PlaySymbolAnimations(outcome.grid, *alsoAnimated);
    co_await Wait(WinLines::highlightDuration);
    if (!isInFreeSpins && !(wasAutoSpinOn && autoSpins.IsAutoSpin())) winLines->StartWinLinesLoop();
}

void SlotManager::EndFailedRound() {
    autoSpins.StopAutoSpin();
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
