#include "SlotBehaviour.h"

namespace Platform::Games::OT_WUMO {

SlotBehaviour::SlotBehaviour(Cabinet around, Controls built, Road& crossed)
    : cabinet(std::move(around)), controls(std::move(built)), road(crossed) {
    Session& session = *cabinet.session;
    session.OnInit<InitMessage<GameData>>(this, [this](const auto& init) { SetInitData(init.Data()); });
    session.onBalanceSync.Add(this, [this](double balance) {
        ShowBalance();
        if (balance < bets.Value()) cabinet.ui->LowBalPopup();
    });
    // A server may also drive a crossing by events: "Play" asks for a step, and "Go" shows the last one again.
    session.TextEvent("Play").Add(this, [this](const std::string& difficulty) {
        if (phase != Phase::Busy) Run(Go({.difficulty = difficulty}));
    });
    session.TextEvent("Go").Add(this, [this] {
        if (phase == Phase::WaitingForPlayer && lastStep) Run(PresentStep(*lastStep));
    });

    cabinet.Bind(*controls.PlayBtn, this, "click", [this] { OnClickPlay(); });
    controls.GoBtn->onClick.Add(this, [this] { Run(Go(Choices())); });
    controls.CollectBtn->onClick.Add(this, [this] { Run(CashOut()); });
    for (const bool up : {true, false})
        cabinet.Bind(up ? *controls.MinBetBtn : *controls.MaxBetBtn, this, "click", [this, up] {
            bets.StepClamped(up);
            ShowStake();
        });
    for (int index = 0; index < int(controls.betOptions.size()); ++index)
        cabinet.Bind(*controls.betOptions[std::size_t(index)], this, "click", [this, index] {
            if (index < bets.Count()) bets.Select(index);
            ShowStake();
        });
    for (int index = 0; index < int(controls.levels.size()); ++index)
        cabinet.Bind(*controls.levels[std::size_t(index)], this, "click", [this, index] { ChooseLevel(index); });
}

void SlotBehaviour::SetInitData(const GameData& data) {
    bets.SetValues(data.bets);
    paytable = data.paytable;
    controls.MinBetText->SetText(FormatNumber(data.bets.front()));
    controls.MaxBetText->SetText(FormatNumber(data.bets.back()));
    for (std::size_t index = 0; index < controls.betOptions.size(); ++index)
        controls.betOptions[index]->label->SetText(index < data.bets.size() ? FormatNumber(data.bets[index]) : "");
    ShowStake();
    ShowBalance();
    ChooseLevel(level);
    onInitData.Raise(data);
}

void SlotBehaviour::ShowBalance() {
    controls.PlayerbalanceTxt->SetText(FormatNumber(cabinet.session->ServerBalance()));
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

void SlotBehaviour::Run(Routine step) {
    Enter(Phase::Busy);
    StartRoutine(GuardRound(std::move(step), [this](const RoundFailure&) {
        ShowBalance();
        ResetGame();
    }));
}

Task<Payload> SlotBehaviour::Ask(std::string type, std::string answerId, Data request) {
    const auto answer = co_await cabinet.session->Request<RoundAnswer<Payload>>(type, request, {.ids = {answerId}});
    co_return answer.Outcome();
}

Routine SlotBehaviour::Play() {
    const Payload opened = co_await Ask("PLAY", "Play", Choices());
    co_await Go({.difficulty = opened.difficulty});
}

Routine SlotBehaviour::Go(Data request) {
    lastStep = co_await Ask("GO", "Go", request);
    co_await PresentStep(*lastStep);
}

Routine SlotBehaviour::PresentStep(Payload step) {
    ShowBalance();
    if (step.completedAllSteps) {
        co_await road->Win();
    } else if (step.isCrash) {
        controls.ShowCashcollect(0);
        co_await road->Die();
    } else {
        controls.ShowCashcollect(step.currentWinAmount);
        co_await road->JumpHopper();
        co_return Enter(Phase::WaitingForPlayer);
    }
    ResetGame();
}

Routine SlotBehaviour::CashOut() {
    const Payload paid = co_await Ask("CASHOUT", "Cashout", Choices());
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
    cabinet.audio->Play("cashout");
    controls.WinPopup->SetActive(false);
    Enter(Phase::BetweenRounds);
}

} // namespace Platform::Games::OT_WUMO
