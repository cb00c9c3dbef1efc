// From a bet to the landing of its ball, by hand or by autoplay.

#include "GameManager.h"

namespace Platform::Games::OT_DRUMY {

void GameManager::OnBetButtonClicked() {
    if (!HasRoom()) return;
    if (CanPlaceBet()) PlaceBet();
    else popups->ShowErrorPopup("Insufficient balance");
}

void GameManager::PlaceBet() {
    stakeOut = bets.Value();
    isWaitingForResult = true;
    ShowBalance();
    UpdateControls();
    StartRoutine(GuardRound(RequestDrop(), [this](const RoundFailure& failure) { FailDrop(failure); }));
}

Routine GameManager::RequestDrop() {
    const PegDropBetPayload bet{bets.Index(), currentRiskIndex, currentRowIndex};
    // A link lost before the answer fails the drop: the disconnection popup tells of it, over the server's balance.
    const auto answer = co_await session->Request<RoundAnswer<PegDropResultPayload>>(
        "SPIN", bet, {.ids = {"ResultData"}, .failsWhenLost = true});
    Log::Info("[RESULT] Processing");
    const PegDropResultPayload& outcome = answer.Outcome();
    const MultiplierMapping* mapping = MappingOf(outcome.selectedRowIndex, outcome.selectedRisk);
    const int catcher = mapping ? mapping->ChooseCatcher(outcome.generatedMultiplerIndex) : 0;
    Log::Info("[TARGET] Catcher {0}", catcher);

    pendingResults.push_back({outcome.winAmount, outcome.multiplier, catcher});
    ui->Active().launcher->DropBallToTarget(catcher);
    isWaitingForResult = false;
    UpdateControls();
    if (autoplayRoundsRemaining == 0) co_return;
    ui->SetAutoplayRounds(--autoplayRoundsRemaining);
    if (autoplayRoundsRemaining == 0) StopAutoplay();
}

void GameManager::FailDrop(const RoundFailure& failure) {
    isWaitingForResult = false;
    StopAutoplay();
    // The stake counts as not taken, as the server's last balance has it.
    ShowBalance();
    if (failure.kind != RoundFailure::Kind::LinkLost) popups->ShowErrorPopup(unreadableResponse);
}

void GameManager::ShowBalance() {
    double balance = session->ServerBalance() - (isWaitingForResult ? stakeOut : 0);
    for (const PendingResult& result : pendingResults) balance -= result.winAmount;
    ui->UpdateBalance(balance);
}

void GameManager::OnBallLanded(int catcher) {
    if (pendingResults.empty()) return;
    // Balls overtake each other: each settles the outcome that sent it there, or the oldest when none did.
    const auto own = std::ranges::find(pendingResults, catcher, &PendingResult::targetCatcherIndex);
    const auto settled = own == pendingResults.end() ? pendingResults.begin() : own;
    const PendingResult result = *settled;
    pendingResults.erase(settled);
    Log::Info("[GameManager] Ball landed in catcher {}", catcher);
    UpdateControls();
    ShowBalance();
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
