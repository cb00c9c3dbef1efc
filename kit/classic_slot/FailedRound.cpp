// A refused or unreadable answer ends the round on the server's last balance, where the client knows it.

#include "kit/classic_slot/FailedRound.h"

#include "kit/classic_slot/GameManager.h"
#include "kit/classic_slot/Interface.h"

namespace Kit::Classic {

void FailedRound::EndFailedRound(const RoundFailure& failure) {
    if (failure.kind == RoundFailure::Kind::Refused) Log::Error("[SocketIO] Spin failed");
    else Log::Error("[SocketIO] Result parse failed: {}", failure.what());
    round.lastResult.reset();
    round.spinAnswer = {};
    lastSpinFailed = true;
    if (round.autoPlay.IsAutoPlaying()) round.autoPlay.StopAutoPlay();
    // An answer that could not be read at all may have been played: the stake stays off, nothing is paid, the player
    // is told, and the server's next balance stands.
    const bool isOutcomeUnread = failure.kind == RoundFailure::Kind::Unusable && round.session->IsBalanceUnknown();
    if (isOutcomeUnread)
        round.popups->ShowErrorPopup(round.options.unreadOutcomeTitle, round.options.unreadOutcome, false);
    else round.balance = round.session->ServerBalance();
    // The round is over once its reels have landed back where they stood, so that the next spin turns them again.
    if (round.reels->IsSpinning()) {
        round.ui->UpdateBalanceDisplay();
        settling = round.StartRoutine(SettleFailedRound());
    } else RestAfterFailedRound();
}

Routine FailedRound::SettleFailedRound() {
    co_await round.reels->Land(round.reels->DisplayMatrix(), Landing::Quick);
    RestAfterFailedRound();
}

void FailedRound::RestAfterFailedRound() {
    round.currentState = GameState::Idle;
    round.ui->OnSpinCompleted(nullptr);
    round.init.TakeHeldSetup();
}

} // namespace Kit::Classic
