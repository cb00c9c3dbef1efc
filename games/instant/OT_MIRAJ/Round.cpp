// The round and the auto-bet run.

#include "GameManager.h"

namespace Platform::Games::OT_MIRAJ {

// All four bet buttons lead here, and the auto switch decides between a single round and a run.
void GameManager::SendBetData(Range range) {
    // Stop and a low balance give the buttons back while the pointer still turns.
    if (round) return;
    view.winningui_Object->SetActive(false);
    ToggleUI(false);
    if (!CoversBet()) return LowBalance();
    if (view.autoSwitch->IsOn()) run = StartRoutine(StartAutoBet(range));
    else StartRound(range);
}

// Keeps the round's handle, which bars a second bet and lets a run wait for the round. A failed
// round takes the dial back to its resting state and shows the server's balance, which undoes the
// stake taken off the readout.
void GameManager::StartRound(Range range) {
    round = StartRoutine(GuardRound(AccumulateResult(range), [this](const RoundFailure& failure) {
        cabinet.TellUnread(failure);
        view.dial->Abandon();
        ShowServerBalance();
        // Before `EndRound`, which does nothing while a run is on and would leave the screen
        // blocked.
        if (run) StopAutoBet();
        EndRound();
    }));
}

Routine GameManager::AccumulateResult(Range range) {
    cabinet.audio->Play("spin");
    view.winningui_Object->SetActive(false);
    view.dial->ShowPlaying(true);
    cabinet.touchDisable->SetActive(true);
    // Only the readout loses the stake here. The session's balance is untouched, and
    // `ShowServerBalance` shows it again once the pointer has stopped.
    view.balance_text->SetText(cabinet.BalanceText(cabinet.session->ServerBalance() - bets.Value()));
    view.dial->StartRotation();

    // `spins` stays at its default of 1, as a run sends a request for each of its rounds.
    const SpinRequest request{{.betIndex = bets.Index(), .selectedX = Selectedx, .selectedRange = range}};
    const auto answer = co_await cabinet.Play<RoundAnswer<Payload>>(request);
    const Payload outcome = answer.Outcome();
    // Checked before the dial gets it: 100 is one whole turn, and a larger number would wrap
    // around to a wrong place.
    Expect(outcome.randomValue >= 0 && outcome.randomValue <= 100, "a number on the dial");
    view.dial->StopRotation(outcome.randomValue);
    co_await Wait(Dial::stopEaseDuration + 0.2);

    view.dial->ShowPlaying(false);
    // The side's multiplier as it stands now, which an init during the round may have worked out afresh.
    if (outcome.winAmount > 0) ShowWin(outcome.winAmount, multipliers[range]);
    view.win_text->SetText(Money(outcome.winAmount));
    ShowServerBalance();
    co_await Wait(1);
    EndRound();
}

void GameManager::ShowServerBalance() {
    view.balance_text->SetText(cabinet.BalanceText(cabinet.session->ServerBalance()));
}

void GameManager::ShowWin(double amount, double multiplier) {
    view.winninguiAmount_Text->SetText(Money(amount));
    view.winninguiMultiplier_Text->SetText(Money(multiplier) + "X");
    view.winningui_Object->SetActive(true);
    PopIn(*view.winningui_Object);
    view.sparks->Play();
    cabinet.audio->Play("win");
}

// Between the rounds of a run the screen stays blocked and the controls off. `StopAutoBet` gives
// them back when the run is over.
void GameManager::EndRound() {
    if (run) return;
    cabinet.touchDisable->SetActive(false);
    ToggleUI(true);
}

Routine GameManager::StartAutoBet(Range range) {
    Button& stop = *view.autoBet_Stop;
    stop.image->shape->border = sideColors[range];
    stop.image->shape->shadow.color = sideColors[range];
    stop.GetNode().SetActive(true);
    view.autoSwitch->SetInteractable(false);
    if (autoBetTotalCount) Log::Info("{}", *autoBetTotalCount);
    // Without a count the condition is always true. With 3 chosen, the stop button shows 2, 1 and
    // 0 as the rounds begin. The balance is weighed again before each round, since the one before
    // has changed it.
    for (int played = 0; !autoBetTotalCount || played < *autoBetTotalCount; ++played) {
        if (!CoversBet()) co_return LowBalance();
        if (autoBetTotalCount) ShowRoundsLeft(*autoBetTotalCount - played - 1);
        StartRound(range);
        co_await round;
        co_await Wait(2);
    }
    StopAutoBet();
}

// Stops the run but not the round in play, which still shows its result and then, finding no run,
// ends as a single round does.
void GameManager::StopAutoBet() {
    run.Stop();
    SetAutoMode(false);
    view.autoSwitch->SetInteractable(true);
    view.autoBet_Stop->GetNode().SetActive(false);
    cabinet.touchDisable->SetActive(false);
}

} // namespace Platform::Games::OT_MIRAJ
