#include "kit/slot_client/SessionLink.h"

#include "kit/slot_client/GameManager.h"

namespace Kit::Slot {

void SessionLink::Listen() {
    GameManager* const owner = &round;
    Session& session = *round.client.session;
    session.OnInit<Json>(owner, [this](const Json& message) { OnInitDataReceived(round.ReadInit(message)); });
    session.onInitFailed.Add(owner, [this] {
        initializationFailed = true;
        round.OnInitFailed();
    });
    session.onError.Add(owner, [this] { initializationFailed |= !round.client.session->IsInitialized(); });
    session.onLost.Add(owner, [this] { round.OnDisconnected(); });
    session.onBalanceSync.Add(owner, [this](double amount) { round.OnServerBalanceSync(amount); });
    round.reels->onSymbolTapped.Add(owner, [this](const SymbolTap& tap) { OnSymbolTapped(tap); });
}

void SessionLink::AbandonRound() {
    round.playing.Stop();
    round.winCelebration.celebration.Stop();
    round.winPopup->CancelImmediate();
    round.wallet.balanceCount.Kill();
    round.runs.Drop();
    round.freeSpins = {};
    round.lastResult.reset();
    round.wallet.stakeTaken = round.wallet.heldBack = 0;
    round.stopRequested = round.isWindingDown = round.isPresenting = round.isConcluding =
        round.buttons.isAwaitingPress = false;
    if (round.reels->IsSpinning())
        round.settling = round.StartRoutine(round.reels->Land(round.restingMatrix, Landing::Quick));
    if (round.turns.State() != GameState::Initializing) round.turns.SetState(GameState::Idle);
}

void SessionLink::OnInitDataReceived(const GameInit& init) {
    Expect(!init.config.availableBets.empty(), "a bet");
    round.gameConfig = init.config;
    // The init's balance is the server's, which already holds whatever a feature still has to pay. One that comes
    // during a round may already hold its win: the round shows its own figures, and ends on the init's balance once
    // its answer is in; an answer still to come brings a balance of its own.
    const bool duringRound = bool(round.playing);
    if (!duringRound) round.wallet.TakeInit(init.balance);
    else if (round.lastResult) round.lastResult->balance = init.balance;
    UIManager& ui = *round.client.ui;
    if (init.jackpots) ui.UpdateJackpotDisplay(*init.jackpots);
    // A repeated init must not pull the reels or the bet from under a round.
    const GameConfig& config = round.gameConfig;
    if (round.playing) {
        round.wallet.SetBetIndex(std::min(round.wallet.BetIndex(), int(config.availableBets.size()) - 1));
    } else {
        round.reels->Configure(config);
        round.reels->SetInitialMatrix(round.StartMatrix());
        round.wallet.SetBetIndex(0);
        ui.UpdateWinDisplay(0);
        round.turns.SetState(GameState::Idle);
    }
    ui.ShowLineCount(config.paylineCount);
    round.OnInitialized();
    // A game that starts afresh at every init has given the round up.
    if (duringRound && !round.playing) round.wallet.TakeInit(init.balance);
}

void SessionLink::OnSymbolTapped(const SymbolTap& tap) {
    ControlSounds& sounds = *round.client.sounds;
    const bool clicksFirst = sounds.SymbolTapAtEveryTap();
    if (clicksFirst) sounds.PlaySymbolTap();
    if (round.buttons.isAwaitingPress) round.buttons.Press();
    else if (round.reels->IsSpinning()) round.client.card->HideCard();
    else if (tap.symbolId >= 0) {
        if (!clicksFirst) sounds.PlaySymbolTap();
        round.client.card->ShowCard(tap);
    }
}

} // namespace Kit::Slot
