// The server's configuration and the player's choices. Drops.cpp plays them.

#include "GameManager.h"

#include "InfoText.h"

namespace Platform::Games::OT_DRUMY {

// Connects the server's messages, the player's controls and the boards of all layouts, and holds
// the configuration and the choices made from it. The first accepted init fills `data`, and later
// ones only refresh balance, bets and mappings. A choice of rows or risk is stored as an index
// into `data`, and `ShowMultipliers` then carries it to every board and launcher. What the
// controls allow is worked out afresh in `ControlStates` from the open request, the pending
// results and the autoplay and lock flags.
GameManager::GameManager(SocketIOManager& link, UIManager& controls, Popups& shared, GameAudio& audio,
                         BalanceDoubt& unsure)
    : session(link), ui(controls), popups(shared), doubt(unsure) {
    session->OnInit<InitMessage<PegDropGameData>>(this, [this](const InitMessage<PegDropGameData>& init) {
        Log::Info("[INIT] Processing data");
        doubt->End();
        // Filled rows mean that a configuration has been accepted before. A rejected one leaves
        // them empty, so the next init counts as the first again.
        if (!data.rows.empty()) {
            OnDataRefreshed(init.gameData.value_or(PegDropGameData{}));
            return session->EnterAtInit();
        }
        OnInitDataReceived(init.gameData.value_or(PegDropGameData{}));
        session->EnterAtInit();
        Log::Info("[INIT] Game ready");
    });
    // The balance passed in is ignored, as the session already holds it.
    session->onBalanceSync.Add(this, [this](double) { ShowServerBalance(); });
    // Every outcome drops a ball, also one that no bet of ours waits for.
    session->OnMessage<RoundAnswer<PegDropResultPayload>>(
        "ResultData", this, [this](const RoundAnswer<PegDropResultPayload>& answer) {
            // The answer to our own bet is handled by `RequestDrop`, so it is passed over here;
            // otherwise one outcome would drop two balls. Reading the flag also clears it, and the
            // next outcome is taken here unless another bet has been placed.
            if (std::exchange(isResultAwaited, false) || !answer.payload || !answer.player) return;
            TakeOutcome(answer, answer.player->balance.value_or(session->ServerBalance()));
        });
    session->onProblem.Add(&shared, &Popups::ShowErrorPopup);
    popups->onExitGame.Add(this, &GameManager::OnExitGame);
    // Once a popup has gone, the bet button is usable only for a bet that can be placed now.
    popups->onPopupClosed.Add(this, [this] { UpdateControls(CanPlaceBet()); });

    ui->onBet.Add(this, &GameManager::OnBetButtonClicked);
    // The round count matters only when autoplay starts.
    ui->onAutoplayToggle.Add(this, [this](int rounds) { isAutoplayActive ? StopAutoplay() : StartAutoplay(rounds); });
    ui->onBetChanged.Add(this, [this](bool up) {
        bets.StepClamped(up);
        ui->UpdateBetDisplay(bets.Value());
        UpdateControls();
    });
    // Risk changes the labels and the balls' look but not the pegs, so no rebuild is needed.
    ui->onRiskChanged.Add(this, [this](int index) {
        currentRiskIndex = index;
        ShowMultipliers();
    });
    // The board of the other layout gets its rows as the layout changes.
    ui->onRowChanged.Add(this, [this](int index) {
        currentRowIndex = index;
        ui->Active().board->SetRows(GetRowCountFromIndex(currentRowIndex));
        ShowMultipliers();
    });
    for (const ScreenLayout& layout : ui->Layouts()) {
        layout.launcher->onBallLanded.Add(this, &GameManager::OnBallLanded);
        // The handler outlives the constructor's `audio` parameter and no member holds it, so it
        // keeps a `Ref` of its own.
        layout.board->onCatcherEnter.Add(this, [this, sound = Ref(audio)](int catcher) {
            sound->Play("hover");
            ShowCatcher(catcher);
        });
        layout.board->onCatcherClick.Add(
            this, [this](int catcher) { ui->IsHoverPopupVisible() ? ui->HideHoverPopup() : ShowCatcher(catcher); });
        layout.board->onCatcherExit.Add(&controls, &UIManager::HideHoverPopup);
    }
}

void GameManager::OnInitDataReceived(const PegDropGameData& received) {
    // Checked before anything is stored, so bad data leaves the earlier state whole.
    if (received.risks.empty() || received.rows.empty())
        return popups->ShowErrorPopup("Invalid game data received from server");
    // Has to come before the calls below that turn an index into a row count or risk name, as
    // those read `data`.
    data = received;
    bets.SetValues(data.bets);
    multiplierService.GenerateMappings(data);
    ui->InitializeFromGameData(data);
    ui->UpdateBalance(session->ServerBalance());
    ui->UpdateBetDisplay(bets.Value());
    popups->SetInfoText(GenerateInfoText(data));
    // Every layout's board gets the rows, not just the one showing.
    for (const ScreenLayout& layout : ui->Layouts()) layout.board->SetRows(GetRowCountFromIndex(currentRowIndex));
    ShowMultipliers();
}

void GameManager::OnDataRefreshed(const PegDropGameData& received) {
    // Balls in the air show the balances of their own outcomes as they land; without one, the init's shows at once.
    if (pendingResults.empty()) ui->UpdateBalance(session->ServerBalance());
    multiplierService.GenerateMappings(received);
    // An empty list keeps the bets in force, since no bet can be placed without any.
    if (!received.bets.empty()) bets.SetValues(received.bets);
    ui->UpdateBetDisplay(bets.Value());
    // The choices, their lists and the boards stay as they are, with the mappings already made.
}

// An index outside the list gives the fewest rows, which also covers the time before the first
// configuration.
int GameManager::GetRowCountFromIndex(int index) const {
    return index >= 0 && index < int(data.rows.size()) ? data.rows[std::size_t(index)].Count() : PegDropRow::fewest;
}

std::string GameManager::GetRiskNameFromIndex(int index) const {
    return index >= 0 && index < int(data.risks.size()) ? data.risks[std::size_t(index)].name : "LOW";
}

// The result can be null, and callers test for it.
const MultiplierMapping* GameManager::MappingOf(int rowIndex, int riskIndex) const {
    return multiplierService.Find(GetRowCountFromIndex(rowIndex), GetRiskNameFromIndex(riskIndex));
}

void GameManager::ShowMultipliers() {
    const MultiplierMapping* mapping = MappingOf(currentRowIndex, currentRiskIndex);
    for (const ScreenLayout& layout : ui->Layouts()) {
        // Without a mapping the labels keep their old values, while the balls still take on the
        // look of the risk.
        if (mapping) layout.board->UpdateCatcherMultipliers(mapping->fullMultipliers);
        layout.launcher->UpdateBallSprites(GetRiskNameFromIndex(currentRiskIndex));
    }
}

void GameManager::ShowCatcher(int catcher) {
    // With no mapping these defaults show a profit of 0 and a probability of 0.
    double multiplier = 1;
    double probability = 0;
    if (const MultiplierMapping* mapping = MappingOf(currentRowIndex, currentRiskIndex)) {
        multiplier = mapping->fullMultipliers.at(std::size_t(catcher));
        // Probabilities are listed by the server's index and not by catcher, so the catcher is
        // translated first.
        const auto index = std::size_t(mapping->backendIndices.at(std::size_t(catcher)));
        const std::vector<PegDropRisk>& risks = data.rows.at(std::size_t(currentRowIndex)).risks;
        const auto risk = std::size_t(currentRiskIndex);
        // A list that is too short leaves the probability at 0.
        if (risk < risks.size() && index < risks[risk].probability.size()) probability = risks[risk].probability[index];
    }
    // Shows the profit after the stake: a bet of 2 gives 4 at a multiplier of 3, and -1 at 0.5.
    ui->ShowHoverPopup(catcher, bets.Value() * multiplier - bets.Value(), probability);
}

void GameManager::LockSettingsDuringOrientationChange(bool locked) {
    isLocked = locked;
    ui->LockControlsDuringOrientationChange(ControlStates());
    Log::Info("[GameManager] Orientation change controls lock: {0}", locked ? "True" : "False");
}

void GameManager::ForceRowAndRiskSettings(int rowCount, const std::string& riskLevel) {
    Log::Info("[GameManager] FORCING settings: {0} rows, {1} risk", rowCount, riskLevel);
    // Before the first configuration there is nothing to choose from.
    if (data.rows.empty()) return;
    const auto row = std::ranges::find(data.rows, rowCount, &PegDropRow::Count);
    if (row == data.rows.end()) return Log::Error("[GameManager] Could not find row index for {0} rows!", rowCount);
    const auto risk = std::ranges::find(data.risks, riskLevel, &RiskLevel::name);
    if (risk == data.risks.end()) return Log::Error("[GameManager] Could not find risk index for {0}!", riskLevel);
    // Both entries have been found by now, so an unknown row count or risk changes neither choice.
    currentRowIndex = int(row - data.rows.begin());
    currentRiskIndex = int(risk - data.risks.begin());
    ui->ShowChoices(currentRiskIndex, currentRowIndex);
    // The boards keep their rows: the change has given the new one those of the balls already.
    ShowMultipliers();
    Log::Info("[GameManager] Settings enforced: rowIndex={0}, riskIndex={1}", currentRowIndex, currentRiskIndex);
}

// The new board has just been built afresh with the rows in force, and keeps them.
void GameManager::OnLayoutSwitched(bool isHorizontal) {
    ShowMultipliers();
    Log::Info("[GameManager] Layout switched to {0}", isHorizontal ? "HORIZONTAL" : "VERTICAL");
}

// A round is open from the request until the last ball lands, but is dropping only once an outcome
// is in. Right after a first bet, `isRoundOpen` is true while `isDropping` and `canBet` are false.
ControlState GameManager::ControlStates(bool affordable) const {
    return {.canBet = HasRoom() && affordable,
            .isRoundOpen = isWaitingForResult || !pendingResults.empty(),
            .isDropping = !pendingResults.empty(),
            .isAutoplayActive = isAutoplayActive,
            .isLocked = isLocked};
}

void GameManager::UpdateControls(bool affordable) { ui->UpdateControlStates(ControlStates(affordable)); }

void GameManager::OnExitGame() {
    // Stops first, so that autoplay places no further bet while the game closes.
    StopAutoplay();
    multiplierService.ClearCache();
    // With no results left, `OnBallLanded` ignores a ball that is still falling.
    pendingResults.clear();
    session->CloseSocket();
}

} // namespace Platform::Games::OT_DRUMY
