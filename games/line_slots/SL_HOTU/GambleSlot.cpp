#include "GambleSlot.h"

#include "Messages.h"

namespace Platform::Games::SL_HOTU {

void GambleSlot::Awake() {
    WheelSlot::Awake();
    session->TextEvent("gamble:result").Add(this, &GambleSlot::OnGambleResult);
}

// Feature symbols are alive as they land.
void GambleSlot::PlaceResult() {
    WheelSlot::PlaceResult();
    CheckForFeaturesAnimation();
}

Routine GambleSlot::Tail() {
    CheckPayoutLineBackend();
    Settle();
    co_await ShowJackpot();
    co_await ShowBonus();
    co_await CheckWinPopups();
    if (result.winAmount > 0 && !IsFreeSpin() && !IsAutoSpin())
        session->Send("GAMBLE_OFFER", GamblePayload{result.winAmount});
    AwardFreeSpins();
}

void GambleSlot::OnGambleResult(const std::string& text) {
    Log::Info("Gamble Result Event: {}", text);
    const Result<GambleResultPayload> answer = ParseRecord<GambleResultPayload>(text);
    if (!answer) return;
    if (answer->success) UpdateGambleResult(answer->balance, answer->winAmount);
    else Log::Error("Gamble result failed: {}", text);
}

void GambleSlot::UpdateGambleResult(double newBalance, double newWinAmount) {
    session->SetServerBalance(newBalance);
    ShowWin(newWinAmount);
    WinningsAnim(newWinAmount > 0);
    UpdateBalanceDisplay(newBalance);
}

} // namespace Platform::Games::SL_HOTU
