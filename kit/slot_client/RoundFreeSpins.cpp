// The way into free spins, through them, and back to the autoplay that was put aside.

#include "kit/slot_client/GameManager.h"

namespace Kit::Slot {

void GameManager::EnterFreeSpins(int spins) {
    freeSpins = {.isActive = true, .remaining = spins, .total = spins};
    // The round that won them will not reach the end at which it would be counted.
    if (autoPlay && options.autoPlayCounted == CountedAt::End) autoPlay->CountRound();
    savedAutoPlay = std::exchange(autoPlay, std::nullopt);
    if (!options.resumesAutoPlay) savedAutoPlay.reset();
}

void GameManager::AwardFreeSpins(int spins) {
    constexpr int most = 100'000;
    spins = std::clamp(spins, 0, most);
    if (freeSpins.isActive) {
        freeSpins.remaining = std::min(freeSpins.remaining, most) + spins;
        freeSpins.total = std::min(freeSpins.total, most) + spins;
    } else {
        EnterFreeSpins(spins);
        client.ui->UpdateWinDisplay(0);
    }
    freeSpinPresenter->ShowCount(freeSpins.used, freeSpins.total);
}

Routine GameManager::AnnounceFreeSpins(int spins) {
    EnterFreeSpins(spins);
    co_await freeSpinPresenter->Announce(spins);
    freeSpinPresenter->ShowCount(0, spins);
    if (options.clearsWinForFreeSpins) client.ui->UpdateWinDisplay(0);
    co_await Wait(options.firstFreeSpinDelay);
}

Task<bool> GameManager::ContinueFreeSpins(FreeSpinData counts) {
    freeSpins.remaining = counts.spinsRemaining;
    if (!counts.isRoundOver && freeSpins.remaining > 0) {
        co_await Wait(options.nextFreeSpinDelay);
        co_await WaitForCelebration();
        co_return true;
    }
    freeSpins = {};
    isPresenting = isConcluding = true;
    co_await freeSpinPresenter->Conclude(counts.totalRoundWin, counts.spinsUsed);
    isPresenting = isConcluding = false;
    // Written again once free spins are over, so that the readout's caption is the one of a base game: a round that won
    // nothing wishes good luck again instead of keeping the free spins' caption over its 0.
    if (options.clearsWinAfterFreeSpins) client.ui->UpdateWinDisplay(0);
    else {
        const std::string shown = client.ui->hud.winAmountText->GetText();
        client.ui->UpdateWinDisplay(client.ui->ShownWin(), shown);
    }
    autoPlay = std::exchange(savedAutoPlay, std::nullopt);
    co_return ContinueAutoPlay();
}

} // namespace Kit::Slot
