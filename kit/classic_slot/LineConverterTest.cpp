/*
 * Runs JSON texts through ReadMessage and the converter and checks the config and the spin results
 * that come out. Two helpers do the parsing, so that a case is only its text, plus defaults or a
 * balance where these matter. One test covers the init, the other covers results with and without
 * a free games record, and grids that have to fail.
 */
#include "kit/classic_slot/LineConverter.h"
#include "kit/session/Answer.h"

namespace Kit::Classic {
namespace {

// The converter takes both the record and the raw message, so the text is parsed once and passed
// in both forms.
GameConfig Configure(std::string_view text, GameConfig defaults = {}) {
    const Json message = *Json::Parse(text);
    return InitDataConverter::ConvertToGameConfig(ReadMessage<InitData>(message), message, std::move(defaults));
}

// The balance of 10 shows up only when the answer brings none of its own.
SpinResult Convert(std::string_view text, double balance = 10, const GameConfig& config = {}) {
    return InitDataConverter::ConvertServerResponseToSpinResult(ReadMessage<ServerSpinResponse>(*Json::Parse(text)),
                                                                balance, config);
}

TEST(LineConverter, TheInitGivesRowsLinesAndSymbolsByName) {
    // Text, rows, pay lines. A totalLines of 0 falls back to the one line sent; the last case
    // sends neither and gets GameConfig's 4 and 40.
    const std::vector<std::tuple<const char*, int, int>> cases = {
        {R"({"gameData": {"lines": [[0, 1, 3, 1, 0]]}, "uiData": {"paylines": {"symbols": []}}})", 4, 1},
        {R"({"gameData": {"lines": [[0, 1, 2, 1, 0]], "totalLines": 0}, "uiData": {"paylines": {"symbols": []}}})", 3,
         1},
        {R"({"gameData": {"totalLines": 25}, "uiData": {"paylines": {"symbols": []}}})", 4, 25},
        {R"({"gameData": {}, "uiData": {"paylines": {"symbols": []}}})", 4, 40},
    };
    for (const auto& [text, rows, lines] : cases) {
        const GameConfig config = Configure(text);
        EXPECT_EQ(config.rowCount, rows) << text;
        EXPECT_EQ(config.paylineCount, lines) << text;
    }
    EXPECT_EQ(
        Configure(R"({"gameData": {}, "uiData": {"paylines": {"symbols": []}}})", {.paylineCount = 15}).paylineCount,
        15);

    // The ids 4 and 7 differ from the defaults 0 and 1, so a match shows that the names were read,
    // whatever their case.
    const GameConfig config = Configure(R"({"gameData": {}, "uiData": {"paylines": {"symbols": [
        {"id": 4, "name": "BigWildOne"}, {"id": 7, "name": "SCATTER", "multiplier": [5, 10, 20]},
        {"id": 9, "name": "Ten", "multiplier": [1, 2, 3, 4, 5]}]}}})");
    EXPECT_EQ(config.wildSymbolId, 4);
    EXPECT_EQ(config.scatterSymbolId, 7);
    EXPECT_EQ(config.symbols[1].multipliers, (std::vector<double>{20, 10, 5}));
    EXPECT_EQ(config.symbols[1].minMatch, 3);
    // Five pays give 6 - 5 = 1, and no pays give 0 instead of 6.
    EXPECT_EQ(config.symbols[2].minMatch, 1);
    EXPECT_EQ(config.symbols[0].minMatch, 0);
    EXPECT_THROW(Configure(R"({"uiData": {}})"), std::exception);
}

TEST(LineConverter, AResultGivesItsCellsScatterLineBalanceAndFreeGames) {
    const GameConfig config;
    // A cell that is no symbol, or that a short row lacks, fails the round; so does a grid without rows.
    EXPECT_ANY_THROW(Convert(R"({"matrix": [["1","2","3","4","5"],["6","1","x","8","9"],["1","0","0","0","0"]],
        "payload": {"winAmount": 0}})"));
    EXPECT_ANY_THROW(Convert(R"({"matrix": [["1","2","3","4","5"],["6","1","7","8"]], "payload": {"winAmount": 0}})"));
    EXPECT_ANY_THROW(Convert(R"({"matrix": [], "payload": {"winAmount": 0}})"));
    const SpinResult result = Convert(R"({"matrix": [["1","2","3","4","5"],["6","1","7","8","9"],
        ["1","0","0","0","0"],["0","0","0","0","0"]],
        "player": {"balance": null}, "payload": {"winAmount": 4, "scatterWin": 2, "outBalance": 150,
        "lineWins": [{"lineIndex": 3, "positions": [{"position": [1, 2]}, {"position": [7]}], "symbolId": "7",
        "payout": 2}, {"lineIndex": 1, "symbolId": "seven"}],
        "freeGames": {"retriggered": true, "active": true, "spinsRemaining": 6, "totalSpins": 15}}})",
                                      10, config);
    EXPECT_EQ(result.outcome.matrix.size(), 5u);
    EXPECT_EQ(result.outcome.matrix[2], (std::vector<int>{3, 7, 0, 0}));
    EXPECT_EQ(result.outcome.matrix[4][3], 0);
    // A null player balance passes the choice on to outBalance, before 10 + 4 would be used.
    EXPECT_EQ(result.outcome.balance, 150);
    ASSERT_EQ(result.outcome.winLines.size(), 3u);
    // [1, 2] is 1 * 5 + 2 = 7, and the one-number [7] is dropped.
    EXPECT_EQ(result.outcome.winLines[0].positions, (std::vector<int>{7}));
    EXPECT_EQ(result.outcome.winLines[0].symbolId, 7);
    EXPECT_EQ(result.outcome.winLines[1].symbolId, 0);
    EXPECT_EQ(result.outcome.winLines[2].lineId, -1);
    // Symbol 1 stands in rows 0 and 2 of reel 0 and in row 1 of reel 1: 0, 2 * 5 and 1 + 5.
    EXPECT_EQ(result.outcome.winLines[2].positions, (std::vector<int>{0, 10, 6})) << "reel by reel";
    ASSERT_TRUE(result.freeSpinData);
    EXPECT_EQ(result.freeSpinData->spinsAwarded, 0);
    EXPECT_EQ(result.serverSpinsRemaining, 6);
    EXPECT_TRUE(result.isFreeSpinActive);
    EXPECT_EQ(result.globalMultiplier, 1);

    // Without a player, an outBalance or a free games record, the balance is 10 + 1.5 and the flat
    // free spin fields are read.
    const SpinResult plain = Convert(R"({"matrix": [["2","3"],["4","5"]], "payload": {"winAmount": 1.5,
        "isFreeSpinsTriggered": true, "freeSpinsAwarded": 10, "freeSpinsRemaining": 10, "globalMultiplier": 0}})");
    EXPECT_EQ(plain.outcome.balance, 11.5);
    EXPECT_EQ(plain.outcome.matrix, (Matrix{{2, 4}, {3, 5}}));
    EXPECT_EQ(plain.freeSpinData->spinsAwarded, 10);
    EXPECT_EQ(plain.serverSpinsRemaining, 10);
    EXPECT_EQ(plain.globalMultiplier, 1);
    // Three spins left do not make completed free games active.
    EXPECT_FALSE(Convert(R"({"matrix": [["2"]], "payload": {"freeGames": {"isCompleted": true, "spinsRemaining": 3}}})")
                     .isFreeSpinActive);
}

} // namespace
} // namespace Kit::Classic
