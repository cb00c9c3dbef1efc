#include "BarqueSlot.h"

namespace Platform::Games::SL_TRUV {

BarqueSlot::BarqueSlot(const Cabinet& cabinet, SlotOptions options, std::vector<Ref<Node>> FireAnim_Objects)
    : SlotBehaviour(cabinet, std::move(options)), FireAnim_Objects(std::move(FireAnim_Objects)) {
    bets = std::make_unique<Bets>(*this);
    reelSteps = std::make_unique<ReelSteps>(*this);
    winLines = std::make_unique<Lines>(*this);
    awards = std::make_unique<Awards>(*this);
}

// The win opens at two decimals; each round clears it to three.
void BarqueSlot::Bets::ShowFirstTexts() { slot.ShowWin(0, "F2"); }

// The paytable is written from the first init alone; its pays are multiples, which no bet changes.
void BarqueSlot::Bets::RefreshPays() {
    if (!std::exchange(slot.paysShown, true)) BetsOf::RefreshPays();
}

SpinResult BarqueSlot::ReadResult(const Json& message) {
    SpinResult read = ReadSpin(message, reels->Shape());
    read.wins = ReadWins(message);
    read.jackpot = Required<Jackpot>(message, "jackpot");
    read.scatter = Required<Scatter>(message, "scatter");
    read.freeSpin = Required<FreeSpins>(message, "freeSpin");
    return read;
}

// The reels' sound ends once a reel that landed in its own time has settled; landed together, they let it play out.
Routine BarqueSlot::ReelSteps::StopReel(int reel) {
    const bool hurried = slot.StopSpinToggle;
    co_await ReelsOf::StopReel(reel);
    if (!hurried) slot.audio->StopWLAaudio();
}

Routine BarqueSlot::Tail() {
    if (result.winAmount > 0) winLines->CheckPayoutLineBackend();
    winLines->CheckForFeaturesAnimation();
    Settle();
    co_await awards->ShowJackpot();
    co_await awards->CheckWinPopups();
    runs->AwardFreeSpins();
}

std::optional<WinTier> BarqueSlot::Awards::WinTierOfResult() const {
    if (const std::optional<WinTier> tier = AwardsOf::WinTierOfResult()) return tier;
    if (slot.result.jackpot.isTriggered) return WinTier::Jackpot;
    if (slot.result.scatter.amount > 0) return WinTier::Mega;
    return std::nullopt;
}

void BarqueSlot::Lines::CheckPayoutLineBackend() {
    LinesOf::CheckPayoutLineBackend();
    slot.ShowFires(slot.result.winAmount > 0 && !slot.result.wins.empty());
}

// A press writes the win as 0.000 before the balance is checked, so a spin refused for it clears the last win too.
void BarqueSlot::Lines::ClearWins() {
    LinesOf::ClearWins();
    slot.ShowFires(false);
}

void BarqueSlot::ShowFires(bool shown) const {
    for (const Ref<Node>& fire : FireAnim_Objects) fire->SetActive(shown);
}

} // namespace Platform::Games::SL_TRUV
