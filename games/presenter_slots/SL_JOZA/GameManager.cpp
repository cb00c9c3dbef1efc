#include "GameManager.h"

namespace Platform::Games::SL_JOZA {
namespace InitDataConverter {

Slot::GameConfig ConvertToGameConfig(const InitData& init) {
    Expect(!init.gameData.bets.empty(), "a bet");
    Expect(!init.uiData.paylines.symbols.empty(), "symbols");
    Slot::GameConfig config;
    config.reelCount = 5;
    config.rowCount = 3;
    config.paylines = init.gameData.lines;
    config.paylineCount = init.gameData.lines.empty() ? 20 : int(init.gameData.lines.size());
    config.availableBets = init.gameData.bets;
    // The stake: the credit divisor, else the lines, else 20.
    config.creditDivisor = Slot::FirstPositive({init.gameData.creditDivisor, double(config.paylineCount), 20});
    const ServerFeatures& features = init.features;
    config.wildSymbolId =
        features.wildSubstitution.wildSymbolIds.empty() ? wildId : features.wildSubstitution.wildSymbolIds[0];
    config.scatterSymbolId = features.scatter.scatterSymbolId.value_or(scatterId);
    for (const ServerSymbolInfo& symbol : init.uiData.paylines.symbols) {
        std::vector<double> payouts;
        for (const char* count : {"5", "4", "3"})
            if (const std::optional<double> pays = symbol.payout[count].ToDouble(); pays && *pays > 0)
                payouts.push_back(*pays);
        config.symbols.push_back({.id = symbol.id,
                                  .name = symbol.name,
                                  .multipliers = std::move(payouts),
                                  .isWild = symbol.id == config.wildSymbolId,
                                  .isScatter = symbol.id == config.scatterSymbolId});
    }
    return config;
}

Slot::SpinResult ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                                   const Slot::GameConfig& config, Presenter::ResultFeatures& found) {
    Expect(response.payload.has_value(), "a payload");
    const ServerPayload& payload = *response.payload;
    Expect(payload.matrix.has_value() && !payload.matrix->empty(), "a matrix");
    Slot::SpinResult result{.resultMatrix = Slot::ConvertReelsToMatrix(*payload.matrix, config),
                            .winAmount = std::max(payload.winAmount, 0.0),
                            .grandTotalWin = payload.totalWin,
                            .balance = response.player && response.player->balance ? *response.player->balance
                                                                                   : currentBalance};
    for (const ServerLineWin& line : payload.paylineWins)
        result.winLines.push_back({.lineId = line.lineIndex,
                                   .symbolId = line.symbolId,
                                   .positions = Slot::FlatPositions(line.matchedPositions, config.reelCount),
                                   .winAmount = line.winInCash});
    found.serverSpinsRemaining = payload.freeSpinsRemaining.value_or(-1);
    if (payload.scatter) {
        found.freeGamesTriggered = payload.scatter->freeGamesTriggered;
        found.spinsAwarded = payload.scatter->spinsAwarded;
    }
    if (payload.giftsBonusActive && payload.christmasGifts && payload.christmasGifts->triggered) {
        found.bonusPicks = payload.christmasGifts->pickCount;
        found.bonusPrizes = payload.christmasGifts->giftCount;
    }
    found.gameWin = payload.gameWin;
    found.featureWin = payload.featureWin;
    found.totalWin = payload.totalWin;
    return result;
}

} // namespace InitDataConverter

Slot::CardContent SetupCardContent(const Slot::SymbolInfo* symbol, const std::string& description, double bet) {
    if (!symbol) return {};
    if (symbol->multipliers.empty()) return {.text = EscapeMarkup(description), .isProse = true};
    std::string text;
    int count = 5;
    for (const double multiplier : symbol->multipliers) {
        if (!text.empty()) text += '\n';
        text += fmt::format("<color=#FFC700>X{}</color>   {}", count--, FormatNumber(multiplier * bet, "0.###"));
    }
    return {.text = std::move(text)};
}

GameManager::GameManager(const Slot::Client& client, Presenter::SlotView& reels, Slot::WinPopup& winPopup,
                         Paytable paytable)
    : Presenter::GameManager(client, reels, winPopup), paytable(std::move(paytable)) {}

Slot::GameInit GameManager::ReadInit(const Json& message) {
    const auto init = ReadMessage<InitData>(message);
    Expect(init.player.has_value(), "a player");
    Slot::GameConfig config = InitDataConverter::ConvertToGameConfig(init);
    const FreeGamesFeature& games = init.features.freeGames;
    SetFreeGameRules(games.spinsAwarded, games.retriggerSpins, games.winMultiplier);
    scatterSymbolId = config.scatterSymbolId;
    bonusSymbolId = init.features.christmasGiftsBonus.bonusSymbolId.value_or(giftId);
    slotView->anticipatedSymbols = {scatterSymbolId, bonusSymbolId};
    descriptions.clear();
    for (const ServerSymbolInfo& symbol : init.uiData.paylines.symbols) descriptions[symbol.id] = symbol.description;
    return {std::move(config), init.player->balance.value_or(0), init.jackpotData.values};
}

void GameManager::OnInitialized() {
    const std::string lines = std::to_string(gameConfig.paylineCount);
    client.ui->UpdateLineCount(lines, lines);
}

void GameManager::OnBetChanged() { paytable.Update(gameConfig, BetAmount()); }

Answer<Json> GameManager::StartSpin() {
    Log::Info("[SocketIO] Spin request: betIndex={0}, isFreeSpin={1}", BetIndex(), IsInFreeSpins());
    return Presenter::GameManager::StartSpin();
}

Slot::SpinResult GameManager::ReadSpin(const Json& message, Presenter::ResultFeatures& found) {
    return InitDataConverter::ConvertServerResponseToSpinResult(ReadMessage<ServerSpinResponse>(message), Balance(),
                                                                gameConfig, found);
}

Slot::CardContent GameManager::DescribeSymbol(int symbolId) const {
    const auto description = descriptions.find(symbolId);
    return SetupCardContent(gameConfig.FindSymbol(symbolId),
                            description == descriptions.end() ? std::string() : description->second, BetAmount());
}

} // namespace Platform::Games::SL_JOZA
