/*
 * Turns the server's messages into the records that the common slot code works with. The init
 * conversion builds the symbol table and finds the special symbols by words in their names. The
 * spin conversion fills gaps in the amounts and marks bonus prizes as held back, so that they can
 * be paid when the bonus has been shown.
 */
#include "InitDataConverter.h"

#include "kit/session/Answer.h"

namespace Platform::Games::SL_VOZU::InitDataConverter {

Slot::GameConfig ConvertToGameConfig(const InitData& init) {
    Expect(init.uiData.paylines.symbols.has_value(), "symbols");
    Slot::GameConfig config;
    config.reelCount = 5;
    // With 5 reels, 4 rows give 4^5 = 1024 ways; any other count is laid out with 3 rows.
    config.rowCount = init.gameData.totalLines == 1024 ? 4 : 3;
    // These two ids are defaults, replaced below when a symbol's name contains "wild" or "uspin".
    config.wildSymbolId = wildId;
    config.scatterSymbolId = uSpinId;
    config.paylineCount = init.gameData.totalLines;
    config.paylines = init.gameData.lines;
    config.availableBets = init.gameData.bets;
    config.creditDivisor = Slot::FirstPositive({init.gameData.creditDivisor, 25});
    for (const ServerSymbolInfo& symbol : *init.uiData.paylines.symbols) {
        Expect(symbol.name.has_value(), "a name for every symbol");
        const auto isCalled = [name = ToLower(*symbol.name)](std::string_view word) { return Contains(name, word); };
        // The payouts arrive shortest run first and are stored longest first: {5, 20, 100} becomes
        // {100, 20, 5}.
        config.symbols.push_back({.id = symbol.id,
                                  .name = *symbol.name,
                                  .multipliers = {symbol.payout.rbegin(), symbol.payout.rend()},
                                  .isWild = isCalled("wild"),
                                  .isScatter = isCalled("scatter") || isCalled("uspin") || isCalled("moneybag"),
                                  .minMatch = symbol.minMatch});
        if (isCalled("wild")) config.wildSymbolId = symbol.id;
        // A money bag counts as a scatter above but does not become the config's scatter symbol.
        if (isCalled("uspin")) config.scatterSymbolId = symbol.id;
    }
    return config;
}

Outcome ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                          const Slot::GameConfig& config) {
    Expect(response.payload.has_value(), "a payload");
    const ServerPayload& payload = *response.payload;
    const double win = Slot::FirstPositive({payload.winAmount, payload.totalWin});
    const USpinResultData wheel = payload.uSpin.result.value_or(USpinResultData());
    const MoneyBagResultData bag = payload.moneyBag.result.value_or(MoneyBagResultData());

    Outcome outcome;
    // Without a balance from the server, the win is added to the shown one, from which the stake
    // is already gone: 97.5 and a win of 4 give 101.5.
    outcome.spin = {
        .resultMatrix = Slot::ConvertReelsToMatrix(response.matrix.value_or(payload.reels)),
        .winAmount = win,
        .grandTotalWin = Slot::FirstPositive({payload.grandTotalWin, win + bag.winInCash + wheel.winInCash}),
        .winLines = Slot::ConvertWaysWins(payload.waysWins, config.reelCount),
        .balance = response.player.balance.value_or(currentBalance + win),
        .freeSpinData = Slot::ConvertFreeGames(payload.freeGames, payload.totalRoundWin, payload.isRoundOver)};
    if (payload.uSpin.triggered) {
        outcome.uSpinData = payload.uSpin.result;
        // Only a cash prize holds back money; the free games are held back separately on the next
        // line.
        if (wheel.type == "MULTIPLIER") outcome.spin.heldBack += wheel.winInCash;
        outcome.spin.freeSpinData.heldBack = wheel.freeGamesAwarded;
    }
    if (payload.moneyBag.triggered) {
        outcome.moneyBagData = payload.moneyBag.result;
        // A bag worth 12 adds 12 here, and the game manager pays it after the pick.
        outcome.spin.heldBack += bag.winInCash;
    }
    return outcome;
}

} // namespace Platform::Games::SL_VOZU::InitDataConverter
