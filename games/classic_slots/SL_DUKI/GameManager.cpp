/*
 * Fills in this game's steps of the shared classic round: reading the server's messages,
 * presenting wins and running free games. Each spin's message is converted into `current`, which
 * the award, start and closing steps then read, so they depend on ReadResult having run for that
 * round. Waits on the player are Futures that the interface or the free-game view's callbacks
 * complete. The free games' totals gather while they run and may be cleared only after the outro
 * has been given them.
 */
#include "GameManager.h"

#include "kit/classic_slot/Interface.h"

namespace Platform::Games::SL_DUKI {

GameManager::GameManager(const RoundParts& parts, SlotView& slotView, Slot::SymbolInfoCard& card, BigWinPopup& popup,
                         FreeGameView& freeGames)
    : Classic::GameManager(parts, {.normalSpinDuration = 3.5f,
                                   .turboSpinDuration = 2,
                                   .quickSpinCycleDuration = 0.1f,
                                   .readsMinimumEachFrame = false,
                                   .hurriesOnQuickSpeed = false,
                                   .quickLandingWait = 0.5f,
                                   .autoPlayWinMinimum = 0,
                                   .fallbackLines = 27,
                                   .hasFreeGames = true,
                                   .spinLine = freeSpinRequestLine}),
      view(slotView), bigWin(popup), freeGameView(freeGames) {
    // The view gets functions rather than values: no init has been read yet at this point, and
    // each call sees the configuration and result of that moment.
    view->round = ViewRound([this]() -> const Classic::GameConfig& { return gameConfig; },
                            [this] { return current.freeSpinData && current.freeSpinData->isTriggered; });
    view->resultWin = [this]() -> std::optional<double> {
        // No result yet is told apart from a result that won nothing.
        if (!lastResult) return std::nullopt;
        return lastResult->winAmount;
    };
    card.describe = [this](int id) { return DescribeSymbol(id); };
    parts.ui.OpenJackpotsOnPress();
}

GameManager::Setup GameManager::ReadInit(const Json& message) {
    const InitData init = ReadMessage<InitData>(message);
    Expect(message["gameData"].IsObject() && message["uiData"]["paylines"]["symbols"].IsArray() &&
               message["player"].IsObject(),
           "an init with its game data, symbols and player");
    gameConfig = InitDataConverter::ConvertToGameConfig(init);
    // An init without jackpot values leaves the display as it is.
    if (init.jackpotData.values) ui->UpdateJackpotDisplay(*init.jackpotData.values);
    // The stake is the bet times `activeLine` (one for a game of ways), and the counter shows that count as it comes.
    ui->UpdateLineCountDisplay(gameConfig.activeLine);
    // Until the first spin: blanks between symbols, the buffer rows blank too.
    Matrix placeholder(gameConfig.reelCount, std::vector<int>(gameConfig.totalResponseRowCount));
    // Even rows take the blank, 7, and odd rows a random draw. Of five rows, 0, 2 and 4 are blank,
    // so both ends are blank only while the total number of rows is odd.
    for (std::vector<int>& column : placeholder)
        for (std::size_t row = 0; row < column.size(); ++row) column[row] = row % 2 == 0 ? 7 : Random::Range(0, 7);
    return {.bets = gameConfig.availableBets,
            .lines = gameConfig.activeLine,
            .balance = init.player.balance.value_or(0),
            .initialMatrix = std::move(placeholder)};
}

Outcome GameManager::ReadResult(const Json& message) {
    Expect(message["payload"].IsObject(), "a result with its payload");
    const auto response = ReadMessage<ServerSpinResponse>(message);
    current = InitDataConverter::ConvertServerResponseToSpinResult(response, Balance(), gameConfig);
    // Only games after the award reach this block; the first award is counted in StartFreeSpins.
    // Values missing from a message leave the earlier ones standing.
    if (isInFreeSpins) {
        // The server sends a running total, so it replaces the stored one; adding it would count
        // earlier wins again.
        if (current.serverFreeSpinTotalWin) freeSpinsRoundWin = *current.serverFreeSpinTotalWin;
        if (current.freeSpinsMultiplier) currentMultiplier = current.freeSpinsMultiplier;
        if (current.freeSpinData && current.freeSpinData->isTriggered) {
            // A retrigger extends the run: 10 games awarded and 5 more make the counter read "OF
            // 15".
            freeSpinsTotalAwarded += current.freeSpinData->spinsAwarded;
            if (!current.freeSpinData->boxId.empty()) currentBoxId = current.freeSpinData->boxId;
        }
        freeGames.CountFreeSpinsLeft(current.serverSpinsRemaining);
        freeGameView->UpdateCounters(freeSpinsUsed, freeSpinsTotalAwarded, currentMultiplier);
    }
    return current.outcome;
}

void GameManager::OnAutoPlayEnded() {
    // Autoplay stopped by hand is not taken up again after free games.
    autoPlay.DropAutoPlayAside();
    if (!isInFreeSpins) view->PlayWinLineCycle();
}

void GameManager::OnDisconnected() {
    Classic::GameManager::OnDisconnected();
    // The reels stay as they are, but their sound does not run on under the popup.
    audio->Stop("spin-start");
}

// The round after the reels have settled

Routine GameManager::PresentResult() {
    audio->Stop("spin-start");
    co_await PresentWins({.big = WinsStakes(*lastResult, bigWinMultiplierThreshold),
                          .celebrate = [this](double amount) { return bigWin->Play(amount); }});
}

Routine GameManager::CelebrateAward() {
    audio->Play("scatter-trigger");
    view->AnimateAllScatters(0);
    co_await Wait(3.5);
}

void GameManager::OnFreeSpinClosed(const Outcome& result) {
    // FreeSpinsLeft answers 0 once the round is over, whatever count is stored: with 2 remaining
    // and a closed round, no further game is due.
    freeSpinsRemaining = current.serverSpinsRemaining;
    freeGamesOver = result.isRoundOver;
}

// Free games

Routine GameManager::StartFreeSpins() {
    // Read without a check because AwardsFreeGames is true only when the data is there and
    // triggered.
    const int spins = current.freeSpinData->spinsAwarded;
    currentBoxId = current.freeSpinData->boxId;
    freeGames.CountNewFreeGames(spins);
    // Left set from an earlier run, this would make FreeSpinsLeft report 0 for the new games.
    freeGamesOver = false;
    currentMultiplier.reset();
    audio->Play("free-games-music");
    // The bet and the panels stay locked from the award on, through the prize boxes.
    ui->SetFreeGamesButtonLock(true);
    // Requested before the intro begins, while the button takes its start mode only in the intro's
    // callback; the press is therefore already being waited for when the button comes alive.
    const Future<bool> pressed = ui->NextPress(SpinButtonMode::FreeGamesStart);
    freeGameView->PlayIntroSequence(currentBoxId, spins, [this] {
        ui->SetSpinButtonMode(SpinButtonMode::FreeGamesStart, true);
        currentState = GameState::Idle;
    });
    co_await pressed;
    // The multiplier's panel waits for the player's start, as the intro does not show it.
    freeGameView->ShowMultiplierPanel();
}

Routine GameManager::EndFreeSpins() {
    freeSpinsRemaining = 0;
    audio->Play("music");
    view->PlayWinLineCycle();
    // Turns the outro's callback into something to await: the lambda's copy completes the same
    // Future, and the round goes on only after the total is taken and the black has faded out.
    const Future<bool> taken;
    freeGameView->PlayOutroSequence(freeSpinsRoundWin, [taken] { taken.Set(true); });
    co_await taken;
}

void GameManager::CompleteFreeSpinPresentation() {
    currentBoxId.clear();
    // The two totals are references to the base class's own fields, so this clears them there too.
    // It has to follow EndFreeSpins, which hands the win to the outro.
    freeSpinsTotalAwarded = freeSpinsUsed = 0;
    freeSpinsRoundWin = 0;
    currentMultiplier.reset();
    ui->SetSpinButtonMode(SpinButtonMode::Spin, true);
    ui->SetFreeGamesButtonLock(false);
}

Slot::CardContent GameManager::DescribeSymbol(int symbolId) const {
    // Looked up at each call, so the card goes by the current configuration and bet.
    const SymbolInfo* symbol = gameConfig.FindSymbol(symbolId);
    return SymbolCard(symbol, bets.CardBet(), gameConfig.reelCount,
                      {.scatter = "3 or more Bonus symbols trigger Free Games.",
                       .wild = "Substitutes for other symbols to complete winning combinations.",
                       .paysLongestFirst = true});
}

} // namespace Platform::Games::SL_DUKI
