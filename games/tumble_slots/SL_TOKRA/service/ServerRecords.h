/*
 * Gives the shapes of the messages exchanged with the game server: the spin request, the init data
 * and the spin answer. The two incoming trees are rooted at `ServerInitData` and
 * `ServerSpinResponse`; the service parses each whole and turns it into an `InitPayload` or a
 * `RoundResult`, which use the client's symbols and coordinates. Optional members are those whose
 * absence the readers handle themselves.
 */
#pragma once

#include "../model/RoundRecords.h"

namespace Platform::Games::SL_TOKRA {

/// A server grid: rows from the top, each a text per column holding a symbol id.
using ServerGrid = std::vector<std::vector<std::string>>;

struct SpinPayload {
    int betIndex = 0;
    /// The base bet, without the ante or buy factor. The bet is kept in single precision, and travels in that
    /// precision's shortest form: 2.8, not 2.799999952316284.
    float betAmount = 0;
    bool isFreeSpin = false;
    bool isAnteBet = false;
    bool isBonusBuy = false;
};
RECORD(SpinPayload, betIndex, betAmount, isFreeSpin, isAnteBet, isBonusBuy)

struct ServerPlayer {
    // Taken as 0 when absent, both at init and in a round.
    std::optional<double> balance;
};
RECORD(ServerPlayer, balance)

struct ServerMatrix {
    int x = 0, y = 0;
};
RECORD(ServerMatrix, x, y)

struct ServerGameData {
    ServerMatrix matrix;
    std::optional<std::vector<float>> bets;
    float anteBetMultiplier = 0;
    float buyFeatureCostMultiplier = 0;
    float maxWinMultiplier = 0;
};
RECORD(ServerGameData, matrix, bets, anteBetMultiplier, buyFeatureCostMultiplier, maxWinMultiplier)

struct ServerPaytableItem {
    int id = 0;
    std::string name, group;
    // Keyed by count tier: "8-9", "10-11" and "12+", or "4", "5" and "6+" when `group` is
    // "scatter". A missing key makes the whole init fail.
    std::map<std::string, float> payouts;
};
RECORD(ServerPaytableItem, id, name, group, payouts)

struct ServerUIData {
    std::optional<std::vector<ServerPaytableItem>> paytable;
};
RECORD(ServerUIData, paytable)

struct ServerInitData {
    std::string id;
    std::optional<ServerGameData> gameData;
    std::optional<ServerUIData> uiData;
    std::optional<ServerPlayer> player;
};
RECORD(ServerInitData, id, gameData, uiData, player)

struct ServerGridPosition {
    // Row 0 is the top one here; `FromServer` turns it into client row 4.
    int row = 0, col = 0;
};
RECORD(ServerGridPosition, row, col)

struct ServerBomb {
    int row = 0, col = 0, multiplier = 0;
};
RECORD(ServerBomb, row, col, multiplier)

struct ServerWinningGroup {
    int symbolId = 0;
    std::string symbolName;
    int count = 0;
    double multiplier = 0;
    double winAmount = 0;
    std::vector<ServerGridPosition> positions;
};
RECORD(ServerWinningGroup, symbolId, symbolName, count, multiplier, winAmount, positions)

struct ServerTumbleStep {
    int stepIndex = 0;
    std::vector<ServerWinningGroup> winningGroups;
    double stepWin = 0;
    // These cells, not the positions of the winning groups, decide what leaves the grid.
    std::vector<ServerGridPosition> symbolsRemoved;
    // Needed only when a step leaves cells to refill, and read for those cells alone.
    std::optional<ServerGrid> resultingMatrix;
};
RECORD(ServerTumbleStep, stepIndex, winningGroups, stepWin, symbolsRemoved, resultingMatrix)

struct ServerFreeSpinsData {
    bool triggered = false;
    // Counts only while `triggered` is false.
    int retriggers = 0;
    bool inFreeSpins = false;
    int remaining = 0, total = 0, played = 0;
};
RECORD(ServerFreeSpinsData, triggered, retriggers, inFreeSpins, remaining, total, played)

struct ServerSpinPayload {
    std::vector<ServerTumbleStep> tumbles;
    std::vector<ServerBomb> multiplierBombs;
    // Anything below 1 becomes 1 in the converted round.
    int totalMultiplier = 0;
    double tumbleWinSum = 0;
    double scatterWin = 0;
    double grandTotalWin = 0;
    std::optional<ServerFreeSpinsData> freeSpins;
};
RECORD(ServerSpinPayload, tumbles, multiplierBombs, totalMultiplier, tumbleWinSum, scatterWin, grandTotalWin, freeSpins)

struct ServerSpinResponse {
    bool success = false;
    std::string id;
    std::optional<ServerGrid> matrix;
    std::optional<ServerSpinPayload> payload;
    std::optional<ServerPlayer> player;
};
RECORD(ServerSpinResponse, success, id, matrix, payload, player)

/// What the backend hands the game manager of an init.
struct InitPayload {
    double Balance = 0;
    int DefaultBetIndex = 0;
    std::vector<float> AvailableBets;
    float AnteBetMultiplier = 0;
    float BuyFeatureCostMultiplier = 0;
    float MaxWinMultiplier = 0;
    Payouts Payouts;
};

} // namespace Platform::Games::SL_TOKRA
