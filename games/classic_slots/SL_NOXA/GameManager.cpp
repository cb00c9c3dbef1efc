/*
 * Runs the classic one-line round on this server's messages. ReadInit stores the converted init in
 * gameConfig, and the reading of results, the reels' test for wilds, the symbol card and the rules
 * page all read it from there. The constructor joins these parts by callbacks that capture `this`,
 * so they must not be called once the manager is gone.
 */
#include "GameManager.h"

#include "kit/classic_slot/Interface.h"

namespace Platform::Games::SL_NOXA {

GameManager::GameManager(const RoundParts& parts, SlotView& slotView, Slot::SymbolInfoCard& card, Paytable table)
    : Classic::GameManager(parts, {.resultIds = {"spinResult", "ResultData"}}), view(slotView),
      paytable(std::move(table)) {
    view->isTurbo = [this] { return currentSpinSpeed == SpinSpeed::Turbo; };
    // Looks the id up at each call, so a new init counts at once; an id that the config lacks is
    // not wild.
    view->isWild = [this](int id) {
        const Slot::SymbolInfo* symbol = gameConfig.FindSymbol(id);
        return symbol && symbol->isWild;
    };
    card.describe = [this](int id) { return DescribeSymbol(id); };
    // The rules page is refreshed only here: ReadInit does not touch it, so a new init's figures
    // appear when the bet is next shown.
    parts.ui.onBetShown.Add(this, [this] { paytable.Update(gameConfig); });
    parts.ui.OpenJackpotsOnPress();
}

GameManager::Setup GameManager::ReadInit(const Json& message) {
    const InitData init = ReadMessage<InitData>(message);
    // A message of another id reads as an init of defaults: only one with the game's data and the player's is one.
    Expect(message["gameData"].IsObject() && message["player"].IsObject(), "an init with its game data and player");
    // Has to come before the placeholder, which takes its row count and symbol count from the new
    // config.
    gameConfig = InitDataConverter::ConvertToGameConfig(init, message);
    if (init.jackpotData.values) ui->UpdateJackpotDisplay(*init.jackpotData.values);
    // Three columns of random ids, to fill the reels before any result. The max keeps the upper
    // bound at 1 when the init's symbol table is empty and symbolCount is 0.
    Matrix placeholder(3, std::vector<int>(gameConfig.rowCount));
    for (std::vector<int>& column : placeholder)
        std::ranges::generate(column, [this] { return Random::Range(0, std::max(1, gameConfig.symbolCount)); });
    return {.bets = gameConfig.availableBets,
            .lines = gameConfig.paylineCount,
            .balance = init.player.balance.value_or(0),
            .initialMatrix = std::move(placeholder)};
}

Outcome GameManager::ReadResult(const Json& message) {
    const auto response = ReadMessage<ServerSpinResponse>(message);
    return InitDataConverter::ConvertServerResponseToSpinResult(response, Balance(), gameConfig);
}

Slot::CardContent GameManager::DescribeSymbol(int symbolId) const {
    // A wild shows the server's text or, if that is empty, its multiplier: 3 reads "Wild
    // multiplier x3."
    if (const auto wild = gameConfig.wilds.find(symbolId); wild != gameConfig.wilds.end()) {
        const std::string text = wild->second.description.empty()
                                     ? fmt::format("Wild multiplier x{}.", wild->second.multiplier)
                                     : wild->second.description;
        return {.text = text, .isProse = true};
    }
    return {.text = Slot::ThreeOfAKindLines(gameConfig.FindSymbol(symbolId), bets.CardBet())};
}

} // namespace Platform::Games::SL_NOXA
