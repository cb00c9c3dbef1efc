// The init of a classic round, and an init that comes while a round is under way.

#include "kit/classic_slot/Initialization.h"

#include "kit/classic_slot/GameManager.h"
#include "kit/classic_slot/Interface.h"

namespace Kit::Classic {

void Initialization::OnInitDataReceived(const Json& message) {
    InitSetup setup = round.ReadInit(message);
    // An init while a round is under way waits for its end: the round keeps its stake and its controls.
    if (isInitialized && RoundUnderWay()) {
        setup.initialMatrix.clear();
        heldSetup = std::move(setup);
        return;
    }
    ApplySetup(std::move(setup));
}

bool Initialization::RoundUnderWay() const {
    return round.currentState != GameState::Idle || round.autoPlay.IsAutoPlaying() || round.lastResult ||
           round.freeGamesUnderWay || round.InFreeGames() || round.IsPresenting();
}

void Initialization::TakeHeldSetup() {
    if (!heldSetup || RoundUnderWay()) return;
    ApplySetup(*std::exchange(heldSetup, std::nullopt));
}

void Initialization::ApplySetup(InitSetup setup) {
    round.bets.SetLadder(std::move(setup.bets), setup.lines);
    round.balance = setup.balance;
    round.session->SetServerBalance(round.balance);
    if (!setup.initialMatrix.empty()) round.reels->SetInitialMatrix(setup.initialMatrix);
    isInitialized = true;
    round.currentState = GameState::Idle;
    round.ui->OnGameInitialized();
    // An open symbol card tells its pays again, by the init's table at the first bet.
    round.card->RefreshCard();
    round.OnBetChanged();
}

} // namespace Kit::Classic
