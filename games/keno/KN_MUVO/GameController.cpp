/*
 * Carries each round from the press of Play to its end. Requests arrive as events, are checked
 * against the model, and are answered with further events that the views draw from. A successful
 * draw spans two steps: StartGame asks the backend and publishes the result, and
 * OnAnimationCompleted closes the round when the balls have been shown. Until then `isPlaying`
 * blocks changes to picks and bet. Auto-play repeats this through a timer, and stops when a draw
 * is refused or the link falters.
 */
#include "GameController.h"

namespace Platform::Games::KN_MUVO {

GameController::GameController(const Game& game, Session& link, IBackendService& backend)
    : events(game.events), model(game.model), session(link), backendService(backend) {
    backend.onInitialized.Add(this, &GameController::OnGameInitialized);
    HearPicks();
    HearLink();
    events->OnPlayButtonClicked.Add(this, &GameController::OnPlayButtonClicked);
    events->OnAnimationCompleted.Add(this, &GameController::OnAnimationCompleted);
    events->OnAutoBetRoundsChanged.Add(this, [this](int rounds) { model->totalAutoRounds = rounds; });
    events->OnAutoPlayToggled.Add(this, [this](bool isActive) {
        model->SetAutoPlay(isActive);
        // Without this, a round already scheduled would still start after the player has paused.
        if (!isActive) nextAutoRound.Cancel();
    });
}

void GameController::HearPicks() {
    events->OnNumberSelected.Add(this, [this](int number) {
        if (!TakesChanges()) return;
        if (!model->CanSelectNumber(number)) return events->OnError.Raise(ErrorMessages::TOO_MANY_NUMBERS);
        model->SelectNumber(number);
        events->OnNumberVisualUpdate.Raise(number, true);
        events->OnPaytableUpdate.Raise();
    });
    events->OnNumberDeselected.Add(this, [this](int number) {
        if (!TakesChanges()) return;
        // Erasing a number that is not picked does nothing, and the events below still go out.
        std::erase(model->selectedNumbers, number);
        events->OnNumberVisualUpdate.Raise(number, false);
        events->OnPaytableUpdate.Raise();
    });
    events->OnAllNumbersCleared.Add(this, [this] { ReplacePicks({}); });
    events->OnQuickPickSelected.Add(this, &GameController::ReplacePicks);
    events->OnBetChanged.Add(this, [this](double bet) {
        // A bet must equal an entry of the server's list exactly; others are dropped without an
        // answer.
        if (!TakesChanges() || std::ranges::count(model->initData.bets, bet) == 0) return;
        model->currentBet = bet;
        events->OnBetAccepted.Raise();
    });
}

void GameController::HearLink() {
    session->onBalanceSync.Add(this, [this](double balance) {
        model->balance = balance;
        // A balance told by the server settles the doubt that an unreadable answer left.
        model->isBalanceInDoubt = false;
        events->OnBalanceUpdated.Raise(balance);
    });
    events->OnConnectionLost.Add(this, &GameController::StopAutoPlay);
    events->OnConnectionUnstable.Add(this, &GameController::StopAutoPlay);
    events->OnConnectionError.Add(
        this, [this](const std::string& message) { events->OnError.Raise("Connection error: " + message); });
    events->OnAnotherDeviceLogin.Add(this, [this] {
        events->OnError.Raise("Your account has been logged in from another device");
        After(this, 2, [this] { events->OnGameExit.Raise(); });
    });
    events->OnGameExit.Add(this, [this] {
        StopAutoPlay();
        session->CloseSocket();
    });
}

// The model is filled at once, but the views hear of it after a pause, unless the session is
// exiting by then. OnGameInitialized has to come before OnBetAccepted: the first makes the bet
// buttons, the second marks the current one.
void GameController::OnGameInitialized(const GameInitData& data) {
    model->Initialize(data);
    model->isBalanceInDoubt = false;
    isInitialized = true;
    After(this, 0.5, [this] {
        if (session->isExiting) return;
        events->OnGameInitialized.Raise();
        events->OnBalanceUpdated.Raise(model->balance);
        events->OnBetAccepted.Raise();
        events->OnWinAmountUpdated.Raise(0);
        session->ReportEntered();
    });
}

// SelectNumber skips duplicates and whatever exceeds the limit, so with a limit of 10 a list of 12
// different numbers keeps its first 10. An empty list clears the board. The views get one event
// for the whole change.
void GameController::ReplacePicks(const std::vector<int>& numbers) {
    if (!TakesChanges()) return;
    model->selectedNumbers.clear();
    for (const int number : numbers) model->SelectNumber(number);
    events->OnPicksReplaced.Raise();
    events->OnPaytableUpdate.Raise();
}

// The first objection found is the one the player reads, so the order of the tests decides the
// message.
const char* GameController::Objection() const {
    if (!isInitialized) return ErrorMessages::SERVER_ERROR;
    if (!backendService->IsConnected()) return ErrorMessages::CONNECTION_LOST;
    if (model->PickCount() == 0) return ErrorMessages::NO_NUMBERS_SELECTED;
    if (model->balance < model->currentBet) return ErrorMessages::INSUFFICIENT_BALANCE;
    if (model->isPlaying) return ErrorMessages::GAME_IN_PROGRESS;
    // With an empty list the model falls back to a bet of 0.2, which the server never offered;
    // this keeps it from being staked.
    if (model->initData.bets.empty()) return ErrorMessages::INVALID_BET;
    return nullptr;
}

void GameController::OnPlayButtonClicked() {
    const char* objection = Objection();
    if (objection) events->OnError.Raise(objection);
    // CanPlay adds the game's own cap of 15 picks, which a higher server limit would let through.
    // Any refusal also ends auto-play.
    if (objection || !model->CanPlay()) StopAutoPlay();
    else StartRoutine(StartGame());
}

// The stake leaves the shown balance before the request is sent, and the answer then replaces the
// figure instead of adding to it: from 100 with a bet of 2 the readout shows 98, and a win of 24
// makes the server's balance 122. On success the round stays open for the animation.
Routine GameController::StartGame() {
    model->StartGame();
    events->OnGameStarted.Raise();
    events->OnBalanceUpdated.Raise(model->balance);
    const GameResultData result = co_await backendService->SendDrawRequest(model->currentBet, model->selectedNumbers);
    if (result.success) {
        model->balance = result.balance;
        model->isBalanceInDoubt = false;
        model->lastWinAmount = result.currentWinning;
        events->OnBalanceUpdated.Raise(result.balance);
        events->OnGameResultReceived.Raise(result);
        events->OnWinAmountUpdated.Raise(result.currentWinning);
    } else {
        // A refused draw keeps the stake taken above until the server next tells the balance. A draw that was never
        // sent, one cut off by a lost link, or an answer that cannot be read shows the server's latest figure.
        if (result.told || result.isUnread) {
            model->balance = result.balance;
            if (result.isUnread) model->isBalanceInDoubt = true;
            events->OnBalanceUpdated.Raise(result.balance);
        }
        if (result.isUnread) events->OnError.Raise(std::string(unreadRoundText));
        else if (!result.told) events->OnError.Raise(ErrorMessages::SERVER_ERROR);
        // OnGameResultReceived is not raised on this path, so the round is closed here and not by
        // OnAnimationCompleted.
        model->EndGame();
        events->OnGameEnded.Raise();
    }
}

void GameController::OnAnimationCompleted() {
    events->OnPaytableHighlight.Raise();
    model->EndGame();
    events->OnGameEnded.Raise();
    // Must follow EndGame, which switches auto-play off after the last round: in a run of 3, the
    // third ends with the counter at 3 and schedules nothing.
    if (model->isAutoPlayActive) nextAutoRound = After(this, 0.5, [this] { OnPlayButtonClicked(); }, TimeBase::Real);
}

// Goes through the event and not straight to the model, so that the pending round is cancelled and
// other listeners hear of it too.
void GameController::StopAutoPlay() {
    if (model->isAutoPlayActive) events->OnAutoPlayToggled.Raise(false);
}

} // namespace Platform::Games::KN_MUVO
