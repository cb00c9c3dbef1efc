// The way into free spins, through them, and back to the autoplay that was put aside.

#include "kit/slot_client/Runs.h"

#include "kit/slot_client/GameManager.h"

namespace Kit::Slot {

bool Runs::IsInFreeSpins() const { return round.freeSpins.isActive; }

const FreeSpins& Runs::FreeSpinCounts() const { return round.freeSpins; }

bool Runs::IsFreeSpinHalted() const { return round.isFreeSpinHalted && round.freeSpins.isActive; }

bool Runs::IsConcludingFreeSpins() const { return round.isConcluding; }

bool Runs::IsInAutoPlayOrFreeSpins() const {
    return autoPlay || round.isWindingDown || round.freeSpins.isActive || round.isConcluding;
}

void Runs::StartAutoPlay(int rounds) {
    if (const auto refusal = round.buttons.WhyNotStartPlaying()) return round.OnAutoPlayRefused(*refusal);
    if (round.freeSpins.isActive) return round.OnAutoPlayRefused(StartRefusal::FreeSpins);
    if (!round.wallet.CoverStake()) return round.OnAutoPlayRefused(StartRefusal::LowBalance);
    autoPlay = AutoPlay{rounds};
    savedAutoPlay.reset();
    round.StartPlaying();
}

void Runs::StopAutoPlay() {
    const bool wasRunning = autoPlay.has_value();
    round.isWindingDown |= autoPlay && round.playing;
    Drop();
    if (wasRunning && !round.freeSpins.isActive) round.reels->OnAutoPlayStopped();
}

void Runs::Drop() {
    autoPlay.reset();
    savedAutoPlay.reset();
    autoPlayAfterFeature.reset();
}

bool Runs::ContinueAutoPlay() { return autoPlay && autoPlay->HasRoundsLeft() && round.wallet.CoverStake(); }

void Runs::EnterFreeSpins(int spins) {
    round.freeSpins = {.isActive = true, .remaining = spins, .total = spins};
    // The round that won them will not reach the end at which it would be counted.
    if (autoPlay && round.options.autoPlayCounted == CountedAt::End) autoPlay->CountRound();
    savedAutoPlay = std::exchange(autoPlay, std::nullopt);
    if (!round.options.resumesAutoPlay) savedAutoPlay.reset();
}

void Runs::AwardFreeSpins(int spins) {
    constexpr int most = 100'000;
    spins = std::clamp(spins, 0, most);
    FreeSpins& freeSpins = round.freeSpins;
    if (freeSpins.isActive) {
        freeSpins.remaining = std::min(freeSpins.remaining, most) + spins;
        freeSpins.total = std::min(freeSpins.total, most) + spins;
    } else {
        EnterFreeSpins(spins);
        round.client.ui->UpdateWinDisplay(0);
    }
    round.freeSpinPresenter->ShowCount(freeSpins.used, freeSpins.total);
}

Routine Runs::AnnounceFreeSpins(int spins) {
    EnterFreeSpins(spins);
    co_await round.freeSpinPresenter->Announce(spins);
    round.freeSpinPresenter->ShowCount(0, spins);
    if (round.options.clearsWinForFreeSpins) round.client.ui->UpdateWinDisplay(0);
    co_await Wait(round.options.firstFreeSpinDelay);
}

Task<bool> Runs::ContinueFreeSpins(FreeSpinData counts) {
    round.freeSpins.remaining = counts.spinsRemaining;
    if (!counts.isRoundOver && round.freeSpins.remaining > 0) {
        co_await Wait(round.options.nextFreeSpinDelay);
        co_await round.winCelebration.WaitForCelebration();
        co_return true;
    }
    round.freeSpins = {};
    round.isPresenting = round.isConcluding = true;
    co_await round.freeSpinPresenter->Conclude(counts.totalRoundWin, counts.spinsUsed);
    round.isPresenting = round.isConcluding = false;
    // Written again once free spins are over, so that the readout's caption is the one of a base game: a round that won
    // nothing wishes good luck again instead of keeping the free spins' caption over its 0.
    UIManager& ui = *round.client.ui;
    if (round.options.clearsWinAfterFreeSpins) ui.UpdateWinDisplay(0);
    else {
        const std::string shown = ui.hud.winAmountText->GetText();
        ui.UpdateWinDisplay(ui.ShownWin(), shown);
    }
    autoPlay = std::exchange(savedAutoPlay, std::nullopt);
    co_return ContinueAutoPlay();
}

} // namespace Kit::Slot
