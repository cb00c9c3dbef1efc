#include "ForgeSlot.h"

namespace Platform::Games::SL_KOTI {

ForgeSlot::ForgeSlot(const Cabinet& cabinet, SlotOptions options, LineCounter& lines)
    : SlotBehaviour(cabinet, std::move(options)), lines(lines) {
    bets = std::make_unique<Bets>(*this);
    awards = std::make_unique<Awards>(*this);
    runs = std::make_unique<Runs>(*this);
}

void ForgeSlot::Awake() {
    SlotBehaviour::Awake();
    bar = FreeSpinBar::Build(controls, {.at = {-117, -62}, .scale = 0.44f});
}

void ForgeSlot::Bets::ReadFeatures(const Json& message) { slot.init = ReadForgeInit(message); }

void ForgeSlot::Bets::ShowFirstTexts() { slot.lines->Reset(slot.init.LinesCount, LineCount()); }

void ForgeSlot::Bets::ChangeBet(bool IncDec) {
    BetsOf::ChangeBet(IncDec);
    checkedLines = LineCount();
}

void ForgeSlot::Bets::MaxBet() {
    BetsOf::MaxBet();
    checkedLines = Lines;
}

// No bonus and no scatter: the result is the grid, its lines, the jackpot and the free spins. A list of wins left
// out is none, a won round's too: its win shows and is paid on no line.
SpinResult ForgeSlot::ReadResult(const Json& message) {
    SpinResult read = ReadSpin(message, reels->Shape());
    read.wins = ReadWins(message, AbsentWins::AsNone);
    read.jackpot = Required<Jackpot>(message, "jackpot");
    read.freeSpin = Required<FreeSpins>(message, "freeSpin");
    return read;
}

Routine ForgeSlot::Tail() {
    // The reels rest: their loop ends, and a win sound left from the round before plays on to its end.
    audio->StopSource("spin");
    Settle();
    winLines->CheckPayoutLineBackend();
    winLines->CheckForFeaturesAnimation();
    if (result.jackpot.isTriggered) co_await ui->winPopup->PopulateWin(WinTier::Jackpot, result.jackpot.amount);
    else co_await awards->CheckWinPopups();
    Settle();
    runs->AwardFreeSpins();
}

std::optional<WinTier> ForgeSlot::Awards::WinTierOfResult() const {
    if (slot.result.jackpot.amount != 0) return std::nullopt;
    return AwardsOf::WinTierOfResult();
}

float ForgeSlot::PauseAfterRound(bool failed) const {
    return IsFreeSpin() ? freeSpinGap : SlotBehaviour::PauseAfterRound(failed);
}

// A result that wins spins during a run ends that run, and a new one of the new count follows the announcement.
void ForgeSlot::Runs::AwardFreeSpins() {
    const FreeSpins& award = slot.result.freeSpin;
    if (!award.isFreeSpin) return;
    BeginFreeSpinRun();
    slot.RestartRoutine(FreeSpinRoutine, FreeSpinRun(std::max(award.count, 0)));
}

Routine ForgeSlot::Runs::FreeSpinRun(int count) {
    co_await slot.ui->freeSpinPopup->Announce(count);
    co_await slot.RoundEnd();
    slot.controls.FSBoard_Object->SetActive(true);
    slot.bar->StartFreeSpins(count);
    co_await Wait(freeSpinGap);
    for (int played = 1; played <= count; ++played) {
        co_await SpinAndPause();
        slot.bar->UpdateFreeSpinData(1 - float(played) / float(count), count - played);
    }
    slot.controls.FSBoard_Object->SetActive(false);
    EndFreeSpinRun();
}

} // namespace Platform::Games::SL_KOTI
