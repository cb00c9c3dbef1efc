// The double-up that a slot offers by itself after a win.

#include "kit/line_slot/SlotBehaviour.h"

namespace Kit::LineSlot {

void SlotBehaviour::HearGambleResults() {
    session->TextEvent("gamble:result").Add(this, [this](const std::string& text) {
        Log::Info("Gamble Result Event: {}", text);
        const bool answersOffer = std::exchange(offerOut, false);
        const Result<GambleResultPayload> answer = ParseRecord<GambleResultPayload>(text);
        if (!answer) {
            // The server may have doubled or taken the win that it was offered: the balance is in doubt, and the
            // player is told, until the server gives one again.
            if (answersOffer) doubt->Begin();
            return;
        }
        if (answer->success) UpdateGambleResult(answer->balance, answer->winAmount);
        else Log::Error("Gamble result failed: {}", text);
    });
}

// No win is offered for the gamble behind the disconnection popup of a link still open; a closed link drops the offer
// with the warning of any request sent without one.
void SlotBehaviour::SendGambleOffer(double win) {
    const bool open = session->GameSocket().IsOpen();
    if (session->IsLost() && open) return;
    session->Send("GAMBLE_OFFER", GamblePayload{win});
    offerOut = open;
}

void SlotBehaviour::UpdateGambleResult(double newBalance, double newWinAmount) {
    session->SetServerBalance(newBalance);
    // The offer's result is the win on show, also during a later round, until that round writes its own.
    ShowWin(newWinAmount);
    WinningsAnim(newWinAmount > 0);
    if (!ShowGambleInRound(newBalance)) UpdateBalanceDisplay(newBalance);
}

// The server took the offer before the spin that followed it, so its balance still holds that spin's stake. The
// round's own end shows its balance and checks it.
bool SlotBehaviour::ShowGambleInRound(double newBalance) {
    if (!isSpinning && !isFreeSpin) return false;
    BalanceTween.Kill();
    currentBalance = newBalance;
    ShowBalance(newBalance - stakeOut, stakeOut > 0 ? options.debitFormat : std::string());
    return true;
}

} // namespace Kit::LineSlot
