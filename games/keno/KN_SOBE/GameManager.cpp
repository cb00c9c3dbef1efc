#include "GameManager.h"

namespace Platform::Games::KN_SOBE {

GameManager::GameManager(Keno::Table stand, UIManager& controls, std::vector<Ref<OptionBtn>> cells, Node& gridBlocker)
    : table(std::move(stand)), ui(controls), optionsBtn(std::move(cells)), RaycastBlocker(gridBlocker) {
    for (int number = 1; const Ref<OptionBtn>& cell : optionsBtn)
        cell->btn->onClick.Add(this, [this, cell, indexK = number++] {
            if (isAuto) ToggleMark(*cell);
            else OnoptionClicked(indexK);
        });
    ui->StartBet->onClick.Add(this, &GameManager::Startbet);
    ui->ManualBtn->onClick.Add(this, [this] { ToggleAuto(false); });
    ui->AutoBtn->onClick.Add(this, [this] { ToggleAuto(true); });
    ui->onMineCountChanged.Add(this, &GameManager::HardReset);
    table.session->OnInit<Keno::InitMessage>(this, [this](const Keno::InitMessage& init) {
        Expect(init.gameData && !init.gameData->bets.empty(), "a list of bets");
        table.doubt->End();
        ui->SetInitData(init.gameData->bets);
    });
    table.session->onBalanceSync.Add(this, [this] {
        ui->UpdateBalanceDisplay();
        BalanceCoversStake();
    });
}

void GameManager::Startbet() {
    table.audio->Play("start");
    if (!isbetInProgress) {
        if (!BalanceCoversStake()) return;
        if (!isAuto) StartManualRound();
        else if (!MarkedCells().empty()) StartRoutine(Autobet());
        return;
    }
    // Both a stop and a cash-out free the settings at once, before the round on show is over.
    ui->StartBet->SetInteractable(false);
    ui->SettingsBlocker->SetActive(false);
    if (isAuto) {
        StopAutoLoop();
    } else {
        RaycastBlocker->SetActive(true);
        Ask("CASH");
    }
}

void GameManager::ToggleAuto(bool chosen) {
    if (isbetInProgress) return;
    HardReset();
    table.audio->Play("button");
    isAuto = chosen;
    ui->ShowTab(isAuto);
    ui->SetStartButtonText(isAuto ? "Start AutoBet" : "Start Bet");
    RaycastBlocker->SetActive(!isAuto);
    SetOptionintractable(isAuto);
}

bool GameManager::BalanceCoversStake() {
    const bool covers = table.session->ServerBalance() >= ui->Stake();
    if (!covers) table.popups->OpenPopup(*table.popups->LBPopup_Object);
    return covers;
}

Task<Payload> GameManager::AccumulateResult(std::string kind) {
    const SentDeta request{ui->BetIndex(), std::move(kind), selectedOptions, ui->MineCount()};
    RequestOptions options{.ids = {"ResultData"}};
    // A cash-out's answer says that it is one, and comes before that of the pick still out when the player cashes out
    // while waiting: each goes to its own request.
    if (request.Event != "AT")
        options.claims = [cashOut = request.Event == "CASH"](const Json& answer) {
            return answer["payload"]["isCashOut"].ToBool().value_or(false) == cashOut;
        };
    const Root answer = co_await table.session->Request<Root>("DRAW", request, std::move(options));
    Expect(answer.payload && answer.player, "payload and player");
    co_return *answer.payload;
}

void GameManager::RevealGrid(const Payload& result) {
    for (int number = 1; const Ref<OptionBtn>& cell : optionsBtn)
        cell->SetResult(std::ranges::count(result.mines, number++) > 0);
}

void GameManager::SetOptionintractable(bool on) {
    for (const Ref<OptionBtn>& cell : optionsBtn) cell->btn->SetInteractable(on && !cell->isopend);
}

void GameManager::HardReset() {
    for (const Ref<OptionBtn>& cell : optionsBtn) {
        cell->ResetAll();
        cell->SelectForAuto(false);
    }
}

// A manual round. Nothing is sent until the first pick, which carries the bet and the mine count.

void GameManager::StartManualRound() {
    isbetInProgress = true;
    ui->SettingsBlocker->SetActive(true);
    ui->SetStartButtonText("CASH OUT  0.00");
    ui->StartBet->SetInteractable(false);
    RaycastBlocker->SetActive(false);
    SetOptionintractable(true);
}

void GameManager::OnoptionClicked(int number) {
    OptionBtn& cell = *optionsBtn.at(std::size_t(number - 1));
    cell.isopend = true;
    cell.WaitTillResult();
    selectedOptions = {number};
    SetOptionintractable(false);
    Ask("MN");
}

void GameManager::Ask(std::string kind) {
    StartRoutine(GuardRound(TakeAnswer(std::move(kind), selectedOptions.at(0)), [this](const RoundFailure& failure) {
        table.popups->TellUnread(*table.doubt, failure);
        EndManualRound();
    }));
}

Routine GameManager::TakeAnswer(std::string kind, int picked) {
    const Payload result = co_await AccumulateResult(kind);
    if (!result.isCashOut) {
        ui->SetStartButtonText("CASH OUT  " + FormatNumber(result.currentWinning));
        table.audio->Play(result.isMine ? "bomb" : "diamond");
    }
    if (result.isCashOut || result.isMine) {
        RevealGrid(result);
        EndManualRound();
        co_return;
    }
    Expect(kind != "CASH", "a cash-out");
    optionsBtn.at(std::size_t(picked - 1))->SetResult(false);
    ui->UpdateBalanceDisplay();
    // The grid is blocked when the player has cashed out while this pick was waiting.
    ui->StartBet->SetInteractable(!RaycastBlocker->IsActiveSelf());
    SetOptionintractable(true);
}

void GameManager::EndManualRound() {
    ui->UpdateBalanceDisplay();
    if (!isbetInProgress || pendingReset.IsPending()) return;
    ui->SettingsBlocker->SetActive(false);
    ui->StartBet->SetInteractable(false);
    RaycastBlocker->SetActive(true);
    pendingReset = After(this, 3, [this] {
        HardReset();
        ui->SetStartButtonText("START BET");
        ui->StartBet->SetInteractable(true);
        isbetInProgress = false;
    });
}

// Auto-bet

void GameManager::ToggleMark(OptionBtn& cell) {
    table.audio->Play("b2");
    if (!cell.IsSelectedForAuto() && int(MarkedCells().size()) >= cellCount - ui->MineCount())
        ui->ShowToast("Can not select more than number of Diamonds");
    else cell.SelectForAuto(!cell.IsSelectedForAuto());
}

std::vector<int> GameManager::MarkedCells() const {
    std::vector<int> marked;
    for (int number = 1; number <= cellCount; ++number)
        if (optionsBtn[std::size_t(number - 1)]->IsSelectedForAuto()) marked.push_back(number);
    return marked;
}

Routine GameManager::Autobet() {
    selectedOptions = MarkedCells();
    isbetInProgress = true;
    autoLooping = true;
    ui->SettingsBlocker->SetActive(true);
    RaycastBlocker->SetActive(true);
    ui->SetStartButtonText("STOP  0.00");
    co_await GuardRound(AutoRounds(), [this](const RoundFailure& failure) {
        table.popups->TellUnread(*table.doubt, failure);
        ui->UpdateBalanceDisplay();
    });

    isbetInProgress = false;
    ui->SettingsBlocker->SetActive(false);
    RaycastBlocker->SetActive(false);
    ui->SetStartButtonText("START AUTOBET");
    ui->StartBet->SetInteractable(true);
    // The revealed cells were shut until now; every cell takes marks again.
    for (const Ref<OptionBtn>& cell : optionsBtn) cell->btn->SetInteractable(true);
}

Routine GameManager::AutoRounds() {
    double TotalPLInAuto = 0;
    while (autoLooping && BalanceCoversStake()) {
        const Payload result = co_await AccumulateResult("AT");
        RevealGrid(result);
        table.audio->Play(result.isMine ? "bomb" : "diamond");
        ui->SetStartButtonText("STOP  " + FormatNumber(result.currentWinning));
        // The round on show is not counted yet, so a limit reached by one round ends the run after the next.
        checkForStopLoss(TotalPLInAuto);
        co_await Wait(1);
        SetOptionintractable(false);
        for (const Ref<OptionBtn>& cell : optionsBtn) cell->ResetAll();
        co_await Wait(2);
        ui->UpdateBalanceDisplay();
        // Kept in cents, so that wins adding up to a limit exactly reach it; the stake as the bet list shows it now.
        TotalPLInAuto = RoundHalfAway(TotalPLInAuto + result.currentWinning - ui->Stake(), 2);
    }
}

void GameManager::checkForStopLoss(double profit) {
    if (ui->ProfitLimit() != 0 && profit >= ui->ProfitLimit()) StopAutoLoop();
    if (ui->LossLimit() != 0 && -profit >= ui->LossLimit()) StopAutoLoop();
}

void GameManager::StopAutoLoop() {
    // The round on show is the run's last; until its grid is revealed the player may mark the cells of the next run.
    autoLooping = false;
    RaycastBlocker->SetActive(false);
}

} // namespace Platform::Games::KN_SOBE
