// A spin from the tap to its end.

#include "kit/slot_controller/GameManager.h"

namespace Kit::Controller {

void GameManager::ExecuteSpin() {
    // Behind the disconnection popup no spin starts, whatever reaches the controls.
    if (IsIdle() && !session->IsLost()) StartRoutine(SpinRoutine());
}

Routine GameManager::SpinRoutine() {
    ToggleButtonGrp(false);
    if (!OnSpinStart()) {
        state->isAutoSpin = false;
        co_return;
    }
    co_await OneSpinFlow();
    co_await AfterSpin();
    state->isSpinning = false;
    if (!state->isAutoSpin && !session->IsLost()) ToggleButtonGrp(true);
}

void GameManager::TellUnreadRound() {
    if (state->isAutoSpin) autoSpins->End();
    shownBalance.ShowServerBalance();
    // A lost link leads out as it is, and the relaunch reads the server's balance.
    if (!session->IsLost()) ui->ShowMessage(std::string(unreadRoundTitle), std::string(unreadRoundText));
}

bool GameManager::OnSpinStart() {
    // A spin that costs nothing is not refused for want of the stake.
    const bool covered = !IsPaidSpin() || bets->Covered();
    if (covered || options.resetsBeforeBalanceTest) ResetWinAnimation();
    if (covered) state->isSpinning = true;
    else ui->LowBalPopup();
    return covered;
}

Routine GameManager::OneSpinFlow() {
    // Behind the disconnection popup no spin starts, whichever run asks for it: it goes as a result that cannot be
    // used, so that a run that steps on its payload finds nothing to step on.
    spinAsked = false;
    spinRefused = false;
    if (session->IsLost()) {
        hasResult = false;
        ReadPayload({});
        co_return;
    }
    if (state->isFreeSpin) ResetWinAnimation();
    co_await OnSpin();
    if (!spinAsked) co_return;
    co_await GuardRound(OnSpinEnd(), [this](const RoundFailure&) { shownBalance.ShowServerBalance(); });
}

Routine GameManager::OnSpin() {
    if (IsPaidSpin()) shownBalance.Debit();
    state->immediateStop = false;
    ShowStopButton(ShowsStopButton());
    if (!options.stopPressHides) hud.StopSpin_Button->SetInteractable(true);
    const auto request = [this] {
        return GuardRound(AccumulateResult(), [this](const RoundFailure& failure) {
            spinRefused = failure.kind == RoundFailure::Kind::Refused;
            ReadPayload({});
            autoSpins->End();
        });
    };
    if (options.requestsBeforeReels) {
        const RoutineHandle answer = StartRoutine(request());
        co_await reels->StartSpin();
        co_await answer;
    } else {
        co_await reels->StartSpin();
        // A link lost as the reels start leaves the spin unasked: it goes as a result that cannot be used, and its
        // reels turn on behind the disconnection popup, as a spin's that no answer will reach.
        if (session->IsLost()) {
            hasResult = false;
            ReadPayload({});
            ShowStopButton(false);
            co_return;
        }
        co_await request();
    }
    co_await BeforeLanding();

    if (options.turboStopsQuickly && state->turboMode) state->immediateStop = true;
    for (int tick = 0; tick < options.displayTicks; ++tick) {
        if (state->immediateStop && tick >= options.leastDisplayTicks) break;
        co_await WaitRealtime(0.1);
    }
    co_await LandReels();
    state->immediateStop = false;
    ShowStopButton(false);
}

Routine GameManager::AccumulateResult() {
    hasResult = false;
    spinAsked = true;
    // The server may have booked a spin whose answer came but could not be read.
    const Json answer = co_await doubt->Watch(session->Request<Json>("SPIN", SpinPayload(), {.ids = {"ResultData"}}));
    const ResultData result = doubt->Reading(answer, [this](const Json& message) {
        ResultData read = ReadResult(message);
        Expect(read.player.has_value(), "a player");
        reels->Check(read.matrix);
        ReadPayload(read.payload);
        return read;
    });
    reels->PopulateSlotMatrix(result.matrix);
    hasResult = true;
}

} // namespace Kit::Controller
