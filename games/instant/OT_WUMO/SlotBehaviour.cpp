#include "SlotBehaviour.h"

namespace Platform::Games::OT_WUMO {

SlotBehaviour::SlotBehaviour(Cabinet around, Controls built, Road& crossed)
    : cabinet(std::move(around)), controls(std::move(built)), road(crossed) {
    Session& session = *cabinet.session;
    // Every init is read again, also after a later hand-off; only the first enters the game.
    session.OnInit<InitMessage<GameData>>(this, [this](const auto& init) {
        if (!init.gameData) RefuseInit("GameData not found!");
        SetInitData(init.Data());
        cabinet.session->EnterOnce();
    });
    session.onBalanceSync.Add(this, [this](double balance) {
        // Shown at once, also during a crossing.
        ShowBalance();
        if (balance < bets.Value()) cabinet.ui->LowBalPopup();
    });
    // Every step answer is shown, also one that no GO of ours waits for.
    session.OnMessage<RoundAnswer<Payload>>("Go", this, [this](const RoundAnswer<Payload>& answer) {
        if (std::exchange(stepAwaited, false)) return;
        const Payload& step = answer.Outcome();
        if (answer.player->balance) cabinet.session->SetServerBalance(*answer.player->balance);
        OnStep(step);
    });
    // Every round that the server opens takes its first step, also one that no PLAY of ours asked for.
    session.OnMessage<RoundAnswer<Payload>>("Play", this, [this](const RoundAnswer<Payload>& answer) {
        if (std::exchange(playAwaited, false) || !answer.payload) return;
        StepFrom(answer.payload->difficulty);
    });
    // A cash-out that the server tells of is shown as our own, unless an exchange of ours is under way.
    session.OnMessage<RoundAnswer<Payload>>("Cashout", this, [this](const RoundAnswer<Payload>& answer) {
        if (std::exchange(cashoutAwaited, false) || !answer.payload || !answer.player) return;
        if (answer.player->balance) cabinet.session->SetServerBalance(*answer.player->balance);
        if (phase == Phase::Busy) return ShowBalance();
        Run(PresentCashOut(*answer.payload));
    });
    // A server may also drive a crossing by events: "Play" asks for a step, and "Go" shows the last one again.
    session.TextEvent("Play").Add(this, &SlotBehaviour::StepFrom);
    // The last step is shown again where the character stands: only a new answer takes it a lane further.
    session.TextEvent("Go").Add(this, [this] {
        if (lastStep) ShowAmounts(*lastStep);
    });

    // Only the menu, the popups and the way out click: the round and stake controls play no cue of their own.
    controls.PlayBtn->onClick.Add(this, [this] { OnClickPlay(); });
    controls.GoBtn->onClick.Add(this, [this] { Run(Go(Choices())); });
    controls.CollectBtn->onClick.Add(this, [this] { Run(CashOut()); });
    for (const bool up : {true, false})
        (up ? *controls.MinBetBtn : *controls.MaxBetBtn).onClick.Add(this, [this, up] {
            bets.StepClamped(up);
            ShowStake();
        });
    for (int index = 0; index < int(controls.betOptions.size()); ++index)
        controls.betOptions[std::size_t(index)]->onClick.Add(this, [this, index] {
            if (index < bets.Count()) bets.Select(index);
            ShowStake();
        });
    for (int index = 0; index < int(controls.levels.size()); ++index)
        controls.levels[std::size_t(index)]->onClick.Add(this, [this, index] { ChooseLevel(index); });
}

void SlotBehaviour::SetInitData(const GameData& data) {
    cabinet.doubt->End();
    bets.SetValues(data.bets);
    paytable = data.paytable;
    controls.MinBetText->SetText(FormatNumber(data.bets.front()));
    controls.MaxBetText->SetText(FormatNumber(data.bets.back()));
    for (std::size_t index = 0; index < controls.betOptions.size(); ++index)
        controls.betOptions[index]->label->SetText(index < data.bets.size() ? FormatNumber(data.bets[index]) : "");
    ShowStake();
    ShowBalance();
    ChooseLevel(level);
    onSeeds.Raise(data.provablyFair);
}

void SlotBehaviour::ShowBalance() {
    const double balance = cabinet.session->ServerBalance();
    controls.PlayerbalanceTxt->SetText(cabinet.doubt->IsInDoubt() ? "" : FormatNumber(balance));
}

void SlotBehaviour::ShowStake() {
    controls.currentBetText->SetText(FormatNumber(bets.Value()));
    MarkChosen(controls.betOptions, bets.Index());
}

void SlotBehaviour::ChooseLevel(int chosen) {
    level = chosen;
    MarkChosen(controls.levels, level);
    road->ActivatePaytable(paytable.Of(level));
}

void SlotBehaviour::Enter(Phase next) {
    phase = next;
    controls.Show(phase);
}

void SlotBehaviour::OnClickPlay() {
    if (cabinet.session->ServerBalance() < bets.Value()) return cabinet.ui->LowBalPopup();
    controls.ShowCashcollect(0);
    Run(Play());
}

void SlotBehaviour::StepFrom(const std::string& difficulty) {
    if (phase != Phase::Busy) return Run(Go({.difficulty = difficulty}));
    // Its answer comes while this exchange is under way, and is shown as any other step.
    cabinet.session->Send("GO", Data{.difficulty = difficulty});
}

void SlotBehaviour::Run(Routine step) {
    Enter(Phase::Busy);
    StartRoutine(GuardRound(std::move(step), [this](const RoundFailure& failure) {
        cabinet.TellUnread(failure);
        ShowBalance();
        ResetGame();
    }));
}

Task<Payload> SlotBehaviour::Ask(std::string type, std::string answerId, Data request) {
    const auto answer = co_await cabinet.session->Request<RoundAnswer<Payload>>(type, request, {.ids = {answerId}});
    const Payload& outcome = answer.Outcome();
    // Once a round has used the seed that the init committed to, the hash shown is that of the next one.
    if (outcome.provablyFair && !outcome.provablyFair->nextServerSeedHash.empty()) onSeeds.Raise(*outcome.provablyFair);
    co_return outcome;
}

Routine SlotBehaviour::Play() {
    playAwaited = true;
    const Payload opened = co_await Ask("PLAY", "Play", Choices());
    co_await Go({.difficulty = opened.difficulty});
}

Routine SlotBehaviour::Go(Data request) {
    stepAwaited = true;
    co_await PresentStep(co_await Ask("GO", "Go", request));
}

void SlotBehaviour::OnStep(const Payload& step) {
    if (phase == Phase::BetweenRounds) return ShowBalance();
    if (phase == Phase::WaitingForPlayer) return Run(PresentStep(step));
    // A step is being shown, or the round is closing: the balance and the Collect button take the answer at once,
    // and a crash or the finish follows the step under way.
    lastStep = step;
    ShowAmounts(step);
    if (isJumping && (step.isCrash || step.completedAllSteps)) endingStep = step;
}

void SlotBehaviour::ShowAmounts(const Payload& step) {
    ShowBalance();
    controls.ShowCashcollect(step.isCrash || step.completedAllSteps ? 0 : step.currentWinAmount);
}

Routine SlotBehaviour::PresentStep(Payload step) {
    lastStep = step;
    ShowBalance();
    if (step.completedAllSteps) {
        co_await road->Win();
    } else if (step.isCrash) {
        controls.ShowCashcollect(0);
        co_await road->Die();
    } else {
        controls.ShowCashcollect(step.currentWinAmount);
        isJumping = true;
        co_await road->JumpHopper();
        isJumping = false;
        if (const std::optional<Payload> ending = std::exchange(endingStep, std::nullopt))
            co_return co_await PresentStep(*ending);
        co_return Enter(Phase::WaitingForPlayer);
    }
    ResetGame();
}

Routine SlotBehaviour::CashOut() {
    cashoutAwaited = true;
    co_await PresentCashOut(co_await Ask("CASHOUT", "Cashout", Choices()));
}

Routine SlotBehaviour::PresentCashOut(Payload paid) {
    cabinet.audio->Play("cashout");
    controls.WinPopupText->SetText(FormatNumber(paid.winAmount));
    controls.WinPopup->SetActive(true);
    PopIn(*controls.WinPopup);
    ShowBalance();
    co_await Wait(2);
    ResetGame();
}

void SlotBehaviour::ResetGame() {
    road->Reset();
    lastStep.reset();
    endingStep.reset();
    playAwaited = stepAwaited = cashoutAwaited = isJumping = false;
    // The win popup is put away as it is shown, with its sound, and with nothing won on it.
    cabinet.audio->Play("cashout");
    controls.WinPopup->SetActive(false);
    controls.WinPopupText->SetText("0");
    Enter(Phase::BetweenRounds);
}

} // namespace Platform::Games::OT_WUMO
