#include "GameManager.h"

namespace Platform::Games::SL_JOZA {
namespace InitDataConverter {

Slot::GameConfig ConvertToGameConfig(const InitData& init) {
    return Presenter::ConvertToGameConfig(init.gameData, init.uiData, init.features.scatter,
                                          init.features.wildSubstitution, wildId, scatterId);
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
    result.winLines = Presenter::ConvertLineWins(payload.paylineWins, config.reelCount);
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

GameManager::GameManager(const Slot::Client& client, Presenter::SlotView& reels, Slot::WinPopup& winPopup,
                         Presenter::Paytable paytable)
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
    return Presenter::DescribeSymbol(gameConfig.FindSymbol(symbolId),
                                     description == descriptions.end() ? std::string() : description->second,
                                     BetAmount());
}

} // namespace Platform::Games::SL_JOZA
