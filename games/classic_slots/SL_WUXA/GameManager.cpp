#include "GameManager.h"

#include "kit/classic_slot/Interface.h"

namespace Platform::Games::SL_WUXA {

GameManager::GameManager(const RoundParts& parts, SlotView& slotView, Slot::SymbolInfoCard& card,
                         FreeGamesPanels& freeGames)
    : Classic::GameManager(parts, {.normalSpinDuration = 0,
                                   .turboSpinDuration = 0,
                                   .quickSpinCycleDuration = 0,
                                   .readsMinimumEachFrame = false,
                                   .hurriesOnQuickSpeed = false,
                                   .autoPlayWinMinimum = 0,
                                   .fallbackLines = 40,
                                   .stopsWhileLanding = true,
                                   .freeGamesHoldBalance = true}),
      view(slotView), panels(freeGames) {
    view->round = {.config = [this]() -> const GameConfig& { return gameConfig; },
                   .speed = [this] { return currentSpinSpeed; },
                   .isUnattended = [this] { return isInFreeSpins || isAutoPlaying; },
                   .featureTriggered = [this] { return current.freeSpinData && current.freeSpinData->isTriggered; }};
    card.describe = [this](int id) { return DescribeSymbol(id); };
}

bool GameManager::AreFreeSpinControlsLocked() const {
    return isInFreeSpins || waitingForFreeSpinStart || freeGamesUnderWay ||
           (lastResult && current.freeSpinData && current.freeSpinData->isTriggered) ||
           (lastResult && current.freeGames && current.freeGames->active && current.serverSpinsRemaining > 0);
}

GameManager::Setup GameManager::ReadInit(const Json& message) {
    const InitData init = ReadMessage<InitData>(message);
    gameConfig = InitDataConverter::ConvertToGameConfig(init, message);
    Expect(message["player"].IsObject(), "an init with its player");
    if (init.jackpotData.values) ui->UpdateJackpotDisplay(*init.jackpotData.values);
    ui->UpdateLineCountDisplay(gameConfig.paylineCount);
    view->OnConfigured();
    WriteRules();
    return {
        .bets = gameConfig.availableBets, .lines = gameConfig.paylineCount, .balance = init.player.balance.value_or(0)};
}

Outcome GameManager::ReadResult(const Json& message) {
    Expect(message["payload"].IsObject(), "Spin response is missing payload data.");
    const auto response = ReadMessage<ServerSpinResponse>(message);
    SpinResult result = InitDataConverter::ConvertServerResponseToSpinResult(response, Balance(), gameConfig);
    // The reels read five columns of the configured rows; any other grid cannot be shown.
    Expect(int(result.outcome.matrix.size()) == SlotView::reelCount &&
               std::ranges::all_of(
                   result.outcome.matrix,
                   [this](const std::vector<int>& reel) { return int(reel.size()) == gameConfig.rowCount; }),
           "a matrix of five reels of the configured rows");
    current = std::move(result);
    currentFreeGamesState = current.freeGames;
    if (current.freeSpinData && current.freeSpinData->isTriggered) ui->SetFreeGamesButtonLock(true);
    if (isInFreeSpins) ApplyFreeGamesState(current);
    return current.outcome;
}

bool GameManager::MaySpin() const {
    if (waitingForFreeSpinStart) return false;
    return isInFreeSpins || !AreFreeSpinControlsLocked();
}

void GameManager::ApplyFreeGamesState(const SpinResult& result) {
    if (const std::optional<ServerFreeGamesState>& state = result.freeGames) {
        const int before = totalFreeSpinsAwarded;
        totalFreeSpinsAwarded = std::max(0, state->totalSpins);
        if (state->retriggered && current.freeSpinData)
            current.freeSpinData->spinsAwarded = std::max(0, totalFreeSpinsAwarded - before);
        totalFreeSpinWin = state->featureWin     ? *state->featureWin
                           : state->totalWinCash ? *state->totalWinCash
                                                 : totalFreeSpinWin + result.outcome.winAmount;
        totalFreeSpinWin = std::max(0.0, totalFreeSpinWin);
    } else {
        if (result.freeSpinData && result.freeSpinData->isTriggered)
            totalFreeSpinsAwarded += std::max(0, result.freeSpinData->spinsAwarded);
        totalFreeSpinWin += result.outcome.winAmount;
    }
    freeSpinsRemaining = result.serverSpinsRemaining;
    freeSpinsUsed = std::max(0, totalFreeSpinsAwarded - freeSpinsRemaining);
    const bool retrigger =
        current.freeSpinData && current.freeSpinData->isTriggered && current.freeSpinData->spinsAwarded >= 1;
    if (!retrigger) panels->UpdateFreeSpinCount(freeSpinsUsed, totalFreeSpinsAwarded);
}

// The round after the reels have stopped

Routine GameManager::PresentResult() {
    const Outcome result = *lastResult;
    // Free games hold the balance of their trigger until they are taken.
    if (!isInFreeSpins) balance = result.balance;
    const bool triggered = current.freeSpinData && current.freeSpinData->isTriggered;
    if (result.winAmount > 0 && !result.winLines.empty()) {
        currentState = GameState::ShowingWin;
        ui->OnSpinStopping(&result);
        ui->OnSpinCompleted(&result);
        if (isInFreeSpins) panels->UpdateRunningWin(totalFreeSpinWin);
        if (!triggered) audio->Play("win-normal");
        co_await view->ShowWins(result.winLines, {.isUnattended = isAutoPlaying || isInFreeSpins});
    } else {
        ui->OnSpinStopping(&result);
    }
    if (currentState == GameState::ShowingWin || currentState == GameState::Stopping) currentState = GameState::Idle;
    if (!AreFreeSpinControlsLocked()) ui->EnableControlsAfterWinAnimation();
    co_await SpecialFeatures();
}

Routine GameManager::CelebrateAward() {
    view->AnimateAllScatters(2);
    co_await Wait(2.0);
}

void GameManager::ProcessSpinResult() {
    if (!lastResult) return;
    const Outcome result = *lastResult;
    if (!isInFreeSpins) balance = result.balance;
    ui->OnSpinCompleted(&result);
    if (isInFreeSpins) {
        // The run of free games goes on from here.
        freeSpinsRemaining = current.serverSpinsRemaining;
        lastResult.reset();
        return;
    }
    const bool running = current.ReportsRunningSession();
    if (current.freeSpinData && (current.freeSpinData->isTriggered || running))
        AwardFreeSpins(current.freeSpinData->spinsAwarded);
    else if (running) AwardFreeSpins(current.serverSpinsRemaining);
    lastResult.reset();
    if (freeGamesUnderWay) return;
    if (isAutoPlaying) return ContinueAutoPlay();
    currentState = GameState::Idle;
}

// Free games

void GameManager::AwardFreeSpins(int spins) {
    if (const std::optional<ServerFreeGamesState>& state = currentFreeGamesState) {
        freeSpinsRemaining = std::max(0, state->spinsRemaining);
        totalFreeSpinsAwarded = std::max(0, state->totalSpins);
        freeSpinsUsed = std::max(0, totalFreeSpinsAwarded - freeSpinsRemaining);
        totalFreeSpinWin = std::max(0.0, state->featureWin ? *state->featureWin : state->totalWinCash.value_or(0));
    } else {
        freeSpinsRemaining = totalFreeSpinsAwarded = std::max(0, spins);
        freeSpinsUsed = 0;
        totalFreeSpinWin = 0;
    }
    StartFreeGames();
}

Routine GameManager::StartFreeSpins() {
    const bool resumeExisting =
        currentFreeGamesState && currentFreeGamesState->active && !currentFreeGamesState->isCompleted;
    audio->Play("free-games-music");
    ui->SetFreeGamesButtonLock(true);
    double gameWin = current.outcome.winAmount;
    if (currentFreeGamesState && currentFreeGamesState->gameWin) gameWin = *currentFreeGamesState->gameWin;
    freeGamesTriggerWin = std::max(0.0, gameWin);
    co_await panels->OnFreeSpinsStarted(freeSpinsRemaining, freeGamesTriggerWin, totalFreeSpinWin, resumeExisting);
    // From here the win readout shows the free games' running win.
    ui->UpdateWinDisplay(totalFreeSpinWin, Interface::WinDecimalPlaces(totalFreeSpinWin));
}

int GameManager::FreeGamesWonAgain() const {
    const bool retrigger =
        current.freeSpinData && current.freeSpinData->isTriggered && current.freeSpinData->spinsAwarded >= 1;
    return retrigger ? current.freeSpinData->spinsAwarded : 0;
}

Routine GameManager::ContinueFreeSpinsAfterRetrigger(int spins) {
    co_await panels->OnFreeSpinsRetriggered(spins);
    panels->UpdateFreeSpinCount(freeSpinsUsed, totalFreeSpinsAwarded);
}

Routine GameManager::EndFreeSpins() {
    freeSpinsRemaining = 0;
    totalFreeSpinsAwarded = 0;
    audio->Play("music");
    // Without the server's amount, the game win is that of the spin that awarded the games.
    const double gameWin = currentFreeGamesState && currentFreeGamesState->gameWin
                               ? std::max(0.0, *currentFreeGamesState->gameWin)
                               : freeGamesTriggerWin;
    co_await panels->OnFreeSpinsEnded(gameWin, totalFreeSpinWin);
}

void GameManager::CompleteFreeSpinPresentation() {
    totalFreeSpinWin = freeGamesTriggerWin = 0;
    currentFreeGamesState.reset();
    // The take shows what the server holds, and the round's win is done.
    balance = session->ServerBalance();
    ui->SetFreeGamesButtonLock(false);
    ui->UpdateBalanceDisplay();
    ui->UpdateWinDisplay(0);
    ui->EnableControlsAfterWinAnimation();
}

void GameManager::WriteRules() const {
    if (!rules) return;
    rules->DestroyChildren();
    Node& page = *rules;
    const auto paragraph = [&](const std::string& text) {
        Text(page, "Paragraph", {.anchor = Anchor::Across, .text = text, .fontSize = 34, .wrap = true});
    };
    Title(page, "Heading", {.anchor = Anchor::Across, .size = {0, 84}, .text = "PAYTABLE", .fontSize = 48});
    for (const SymbolInfo& symbol : gameConfig.symbols) {
        Node& row = Row(page, "Symbol", {.anchor = Anchor::Across, .size = {0, 150}, .spacing = 24});
        Picture(row, "Picture", {.size = {150, 130}, .sprite = fmt::format("symbol/{}", std::clamp(symbol.id, 0, 11))});
        std::string text;
        if (symbol.isScatter) text = "3 or more Scatter Symbols Activate Free Games";
        else if (symbol.isWild) text = "SUBSTITUTES FOR ALL SYMBOLS EXCEPT SCATTER";
        else
            for (int index = int(symbol.multipliers.size()) - 1; index >= 0; --index)
                text += fmt::format("{}{} - x{}", text.empty() ? "" : "\n", symbol.minMatch + index,
                                    PlainAmount(symbol.multipliers[index]));
        Text(row, "Pays", {.size = {560, 140}, .text = text, .fontSize = 32, .wrap = true});
    }
    Title(page, "Heading", {.anchor = Anchor::Across, .size = {0, 84}, .text = "40 LINES", .fontSize = 48});
    paragraph(fmt::format("Wins pay from the leftmost reel along the {} lines, as the bet times the figure shown. Only "
                          "the highest win of each line is paid.",
                          gameConfig.paylineCount));
    Title(page, "Heading", {.anchor = Anchor::Across, .size = {0, 84}, .text = "FREE GAMES", .fontSize = 48});
    paragraph(fmt::format("Scatter symbols award {} free games, which may be won again while they play. Free games "
                          "cost nothing; their total is paid when they end.",
                          gameConfig.initialFreeSpins));
}

Slot::CardContent GameManager::DescribeSymbol(int symbolId) const {
    const SymbolInfo* symbol = gameConfig.FindSymbol(symbolId);
    if (symbol && symbol->isScatter) return {.text = "3 or more Scatter Symbols Activate Free Games", .isProse = true};
    if (symbol && symbol->isWild) return {.text = "SUBSTITUTES FOR ALL SYMBOLS EXCEPT SCATTER", .isProse = true};
    // The pays at the bet, the longest run first; the pays are kept from the shortest run.
    std::vector<std::string> lines;
    if (symbol)
        for (int index = int(symbol->multipliers.size()) - 1; index >= 0; --index)
            lines.push_back(fmt::format("<color=#FFC700>X{}</color>   {}", symbol->minMatch + index,
                                        PlainAmount(BetAmount() * symbol->multipliers[index])));
    return {.text = Join(lines, "\n")};
}

} // namespace Platform::Games::SL_WUXA
