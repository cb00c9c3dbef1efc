#include "QuarrySlot.h"

namespace Platform::Games::SL_VUKO {

QuarrySlot::QuarrySlot(const Cabinet& cabinet, SlotOptions options) : SlotBehaviour(cabinet, std::move(options)) {
    bets = std::make_unique<Bets>(*this);
    winLines = std::make_unique<Lines>(*this);
}

// The win opens at two decimals; each round clears it to three.
void QuarrySlot::Bets::ShowFirstTexts() { slot.ShowWin(0, "F2"); }

SpinResult QuarrySlot::ReadResult(const Json& message) { return ReadQuarryResult(message, reels->Shape()); }

Routine QuarrySlot::Tail() {
    Settle();
    winLines->CheckPayoutLineBackend();
    winLines->CheckForFeaturesAnimation();
    if (!result.wins.empty()) co_await Wait(IsTurboOn || IsFreeSpin() ? hurriedLineHold : lineHold);
    Log::Info("Scatter amount before if: {}", result.scatter.amount);
    std::optional<WinTier> tier = awards->WinTierOfResult();
    double amount = result.winAmount;
    if (result.scatter.amount > 0) {
        Log::Info("Scatter amount: {}", result.scatter.amount);
        tier = WinTier::Mega;
        amount = result.scatter.amount;
    }
    if (!tier) co_return;
    Log::Info(" PopulateWin called with value: {}, amount: {}", int(*tier), amount);
    co_await ui->winPopup->PopulateWin(*tier, amount);
    if (!ui->winPopup->WasSkipped() && !IsAutoSpin()) co_return;
    co_await WaitRealtime(popupReset);
    // Auto spin, still on after the popup, goes on.
    if (IsAutoSpin()) Log::Info("callAutoSpinAgain");
}

// The lines and their cells stay until the next spin, without a sound or a pulse of the win.
void QuarrySlot::Lines::CheckPayoutLineBackend() {
    if (slot.result.wins.empty()) return;
    Log::Info("CheckPayoutLineBackend called with LineId count: {} and jackpot: {}", slot.result.wins.size(), 0);
    for (const Win& win : slot.result.wins) {
        slot.PayCalculator->DrawLine(win.line);
        AnimateWin(win);
    }
}

// The gems are the grid's as read: a cell that kept its picture holds none, whatever it shows.
void QuarrySlot::Lines::CheckForFeaturesAnimation() {
    if (slot.result.scatter.amount <= 0) return;
    for (int row = 0; row < std::ssize(slot.result.matrix); ++row)
        for (int reel = 0; reel < std::ssize(slot.result.matrix[row]); ++reel)
            if (slot.result.matrix[row][reel] == scatter) StartGameAnimation({.row = row, .reel = reel});
}

} // namespace Platform::Games::SL_VUKO
