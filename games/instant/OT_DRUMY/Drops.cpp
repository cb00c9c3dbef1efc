// From a bet to the landing of its ball, by hand or by autoplay.

#include "GameManager.h"

namespace Platform::Games::OT_DRUMY {

void GameManager::OnBetButtonClicked() {
    if (!HasRoom()) return;
    if (CanPlaceBet()) PlaceBet();
    else popups->ShowErrorPopup("Insufficient balance");
}

void GameManager::PlaceBet() {
    ShowBalance(session->ServerBalance() - bets.Value());
    isWaitingForResult = true;
    UpdateControls();
    StartRoutine(GuardRound(RequestDrop(), [this](const RoundFailure& failure) { FailDrop(failure); }));
}

Routine GameManager::RequestDrop() {
    const PegDropBetPayload bet{bets.Index(), currentRiskIndex, currentRowIndex};
    // A link lost before the answer fails the drop: the disconnection popup tells of it, over the server's balance.
    isResultAwaited = true;
    const auto answer = co_await session->Request<RoundAnswer<PegDropResultPayload>>(
        "SPIN", bet, {.ids = {"ResultData"}, .failsWhenLost = true});
    answer.Outcome();
    isWaitingForResult = false;
    // The session has taken the balance that came with the answer; one whose player holds none leaves the server's
    // last, where the record would read a zero.
    TakeOutcome(answer, session->ServerBalance());
}

void GameManager::TakeOutcome(const RoundAnswer<PegDropResultPayload>& answer, double balance) {
    Log::Info("[RESULT] Processing");
    const PegDropResultPayload& outcome = answer.Outcome();
    const MultiplierMapping* mapping = MappingOf(outcome.selectedRowIndex, outcome.selectedRisk);
    const int catcher = mapping ? mapping->ChooseCatcher(outcome.generatedMultiplerIndex) : 0;
    Log::Info("[TARGET] Catcher {0}", catcher);

    pendingResults.push_back({outcome.winAmount, outcome.multiplier, balance});
    ui->Active().launcher->DropBallToTarget(catcher);
    UpdateControls();
    if (autoplayRoundsRemaining == 0) return;
    ui->SetAutoplayRounds(--autoplayRoundsRemaining);
    if (autoplayRoundsRemaining == 0) StopAutoplay();
}

void GameManager::FailDrop(const RoundFailure& failure) {
    isWaitingForResult = isResultAwaited = false;
    StopAutoplay();
    // The stake counts as not taken, as the server's last balance has it, unless an answer came that could not be read:
    // the server may have booked the drop, and the balance is unknown until it gives one again.
    if (failure.unread) doubt->Begin();
    ShowServerBalance();
    if (failure.kind != RoundFailure::Kind::LinkLost) popups->ShowErrorPopup(unreadableResponse);
}

void GameManager::ShowBalance(double balance) {
    if (doubt->IsInDoubt()) ui->ClearBalance();
    else ui->UpdateBalance(balance);
}

void GameManager::ShowServerBalance() {
    // A ball in the air keeps the balance that came with its outcome, and shows it as it lands.
    ShowBalance(session->ServerBalance());
}

void GameManager::OnBallLanded(int catcher) {
    if (pendingResults.empty()) return;
    // The oldest outcome, whichever ball landed: it shows the balance that came with it.
    const PendingResult result = pendingResults.front();
    pendingResults.pop_front();
    Log::Info("[GameManager] Ball landed in catcher {}", catcher);
    UpdateControls();
    ShowBalance(result.newBalance);
    if (result.multiplier > 1) popups->ShowWinPopup(result.winAmount, result.multiplier);
    ui->AddToHistory(result.multiplier, DistanceFromCenter(catcher, GetRowCountFromIndex(currentRowIndex)));
}

void GameManager::StartAutoplay(int rounds) {
    if (!CanPlaceBet()) return popups->ShowErrorPopup("Insufficient balance to start autoplay");
    isAutoplayActive = true;
    autoplayRoundsRemaining = rounds;
    UpdateControls();
    autoplay = StartRoutine(Autoplay());
}

Routine GameManager::Autoplay() {
    while (true) {
        co_await WaitUntil([this] { return HasRoom(); });
        if (!CanPlaceBet()) break;
        PlaceBet();
        co_await Wait(autoplayDelay);
    }
    popups->ShowErrorPopup("Insufficient balance - autoplay stopped");
    StopAutoplay();
}

void GameManager::StopAutoplay() {
    autoplay.Stop();
    autoplayRoundsRemaining = 0;
    if (std::exchange(isAutoplayActive, false)) ui->SetAutoplayRounds(0);
    UpdateControls();
}

} // namespace Platform::Games::OT_DRUMY
