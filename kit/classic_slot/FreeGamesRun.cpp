// A run of free games as one routine, and its count.

#include "kit/classic_slot/FreeGamesRun.h"

#include "kit/classic_slot/GameManager.h"
#include "kit/classic_slot/Interface.h"

namespace Kit::Classic {
namespace {
// From the press that starts them (or goes on after games won again) to the first spin, and from one free spin's close
// to the next.
constexpr float freeGamesStartPause = 0.5f;
constexpr float freeSpinPause = 0.3f;
} // namespace

void FreeGamesRun::StartFreeGames() {
    freeGamesRun.Stop();
    freeGamesRun = round.StartRoutine(PlayFreeGames());
}

void FreeGamesRun::CountNewFreeGames(int spins) {
    round.freeSpinsRemaining = round.totalFreeSpinsAwarded = std::max(spins, 0);
    round.freeSpinsUsed = 0;
    round.totalFreeSpinWin = 0;
}

void FreeGamesRun::CountFreeSpinsLeft(int left) {
    round.freeSpinsRemaining = left;
    round.freeSpinsUsed = std::max(0, round.totalFreeSpinsAwarded - left);
}

Routine FreeGamesRun::PlayFreeGames() {
    round.freeGamesUnderWay = round.isInFreeSpins = true;
    round.autoPlay.SetAutoPlayAside();
    round.currentState = GameState::Idle;
    round.waitingForFreeSpinStart = true;
    co_await round.StartFreeSpins();
    round.waitingForFreeSpinStart = false;
    float pause = freeGamesStartPause;
    int refusedInARow = 0;
    while (true) {
        co_await Wait(pause);
        co_await WaitWhile([this] { return round.IsPresenting() || round.ui->isSpecialWinActive; });
        round.RequestSpin();
        if (!round.IsSpinning()) co_return;
        co_await round.spinRoutine;
        pause = freeSpinPause;
        if (round.failure.LastSpinFailed()) {
            // A free spin that the server refused used none of the games: once its reels stand again it is asked for
            // anew, and a second refusal in a row ends the free games on what they have won.
            co_await WaitWhile([this] { return round.currentState != GameState::Idle; });
            if (++refusedInARow > 1) break;
            continue;
        }
        refusedInARow = 0;
        if (const int more = std::exchange(round.freeGamesWonAgain, 0); more > 0) {
            round.waitingForFreeSpinStart = true;
            round.currentState = GameState::Idle;
            co_await round.ContinueFreeSpinsAfterRetrigger(more);
            round.waitingForFreeSpinStart = false;
            pause = freeGamesStartPause;
        } else if (round.FreeSpinsLeft() < 1) {
            break;
        }
        round.currentState = GameState::Idle;
    }
    round.isInFreeSpins = false;
    round.currentState = GameState::Idle;
    co_await round.EndFreeSpins();
    round.freeGamesUnderWay = round.waitingForFreeSpinStart = false;
    round.currentState = GameState::Idle;
    round.CompleteFreeSpinPresentation();
    round.autoPlay.ResumeAutoPlayAside();
    round.init.TakeHeldSetup();
}

} // namespace Kit::Classic
