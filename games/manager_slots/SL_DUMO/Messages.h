#pragma once

#include "kit/Kit.h"
#include "kit/classic_slot/LineRecords.h"
#include "kit/line_slot/Records.h"

namespace Platform::Games::SL_DUMO {

using namespace Kit;
using namespace Engine::Tweens;

// The wire records. A member that a message leaves out keeps its default.

/// The payload of the one request, "SPIN": the four keys of `LineSlot::standardSentDeta`, each one sent.
using LineSlot::SentDeta;

// The init's lines, bets and symbol table are those of a five-reel line slot's server; a symbol's multipliers are the
// line bet's multiples for five, four and three of a kind.
using Kit::Classic::PaylineData;
using Kit::Classic::ServerGameData;
using Kit::Classic::ServerSymbolInfo;
using Kit::Classic::ServerUIData;

struct Jackpot {
    std::vector<double> payout;
    std::vector<double> payoutProbs;
};
RECORD(Jackpot, payout, payoutProbs)

struct ServerFeatures {
    Jackpot jackpot;
};
RECORD(ServerFeatures, jackpot)

struct ServerPlayer {
    double balance = 0;
};
RECORD(ServerPlayer, balance)

struct InitData {
    std::string id;
    std::optional<ServerGameData> gameData;
    ServerFeatures features;
    std::optional<ServerUIData> uiData;
    ServerPlayer player;
};
RECORD(InitData, id, gameData, features, uiData, player)

struct LineWin {
    int lineIndex = 0;
    /// The columns that the line covers, in order.
    std::vector<int> positions;
    /// The row of the line in each column.
    std::vector<int> pattern;
    std::string symbolId;
    std::string symbolName;
    double payout = 0;
    int matchCount = 0;
};
RECORD(LineWin, lineIndex, positions, pattern, symbolId, symbolName, payout, matchCount)

/// A coin on the grid; positions are [row, column].
struct CoinPosition {
    std::vector<int> position;
    double coinValue = 0;
    int symbolId = 0;
    std::string symbolName;
    std::string prizeType;
    std::optional<int> prizeTypeIndex;
};
RECORD(CoinPosition, position, coinValue, symbolId, symbolName, prizeType, prizeTypeIndex)

struct CollectedCoin {
    std::vector<int> position;
    double coinValue = 0;
    int symbolId = 0;
    std::string symbolName;
};
RECORD(CollectedCoin, position, coinValue, symbolId, symbolName)
using TriggerCoin = CollectedCoin;

struct CashCollectResult {
    bool triggered = false;
    std::vector<CollectedCoin> collectedCoins;
    double totalValue = 0;
    /// [row, column] pairs; anything else in it is skipped.
    Json positions;
};
RECORD(CashCollectResult, triggered, collectedCoins, totalValue, positions)

struct LinkFeatureResult {
    bool triggered = false;
    std::string linkType;
    std::optional<std::vector<CoinPosition>> initialCoins;
    int respins = 0;
    double totalValue = 0;
    Json cashCollectPositions;
    bool isOsgoodStashGrandPrize = false;
    double grandPrizeAmount = 0;
};
RECORD(LinkFeatureResult, triggered, linkType, initialCoins, respins, totalValue, cashCollectPositions,
       isOsgoodStashGrandPrize, grandPrizeAmount)

struct LockedCashCollect {
    std::vector<int> position;
    int spinsRemaining = 0;
    bool isFrozenByVantorre = false;
};
RECORD(LockedCashCollect, position, spinsRemaining, isFrozenByVantorre)

struct FreeSpinResult {
    bool triggered = false;
    int freeSpinCount = 0;
    std::vector<TriggerCoin> triggerCoins;
    std::vector<double> kzqValues;
    int freeSpinsRemaining = 0;
    int totalFreeSpins = 0;
};
RECORD(FreeSpinResult, triggered, freeSpinCount, triggerCoins, kzqValues, freeSpinsRemaining, totalFreeSpins)

struct ServerPayload {
    double winAmount = 0;
    std::vector<LineWin> lineWins;
    std::optional<std::vector<CoinPosition>> coinPositions;
    std::optional<CashCollectResult> cashCollectResult;
    std::optional<LinkFeatureResult> linkFeatureResult;
    int freeSpinsRemaining = 0;
    int totalFreeSpins = 0;
    bool isFreeSpinActive = false;
    bool linkFeatureActive = false;
    int linkRespinsRemaining = 0;
    std::optional<std::vector<LockedCashCollect>> lockedCashCollects;
    bool isFreeSpinTriggered = false;
    std::optional<FreeSpinResult> freeSpinResult;
    bool isLinkTriggered = false;
    bool isPrizeCoinTriggered = false;
};
RECORD(ServerPayload, winAmount, lineWins, coinPositions, cashCollectResult, linkFeatureResult, freeSpinsRemaining,
       totalFreeSpins, isFreeSpinActive, linkFeatureActive, linkRespinsRemaining, lockedCashCollects,
       isFreeSpinTriggered, freeSpinResult, isLinkTriggered, isPrizeCoinTriggered)

struct ServerPlayerBalance {
    std::optional<double> balance;
};
RECORD(ServerPlayerBalance, balance)

struct ServerFeaturesResult {
    double featureWin = 0;
};
RECORD(ServerFeaturesResult, featureWin)

struct ServerSpinResponse {
    std::string id;
    bool success = false;
    std::optional<ServerPlayerBalance> player;
    std::optional<ServerPayload> payload;
    std::optional<ServerFeaturesResult> features;
    std::vector<std::vector<std::string>> matrix;
};
RECORD(ServerSpinResponse, id, success, player, payload, features, matrix)

// Symbol ids as the server writes them.
namespace SymbolId {
constexpr int Blank = 9;
constexpr int Wild = 10;
constexpr int Link = 11;
constexpr int MegaLink = 12;
constexpr int Multiplier = 13;
constexpr int CashCollect = 14;
constexpr int Gold = 15;
constexpr int Diamond = 16;
constexpr int Cantina = 17;
constexpr int Count = 18;
/// 11 to 17: they land with an animation and a sound, and the link bonus locks them.
inline bool IsFeature(int id) { return id >= Link && id <= Cantina; }
} // namespace SymbolId

constexpr int Rows = 3;
constexpr int Columns = 5;

/// The first coin at [row, column], of that symbol when one is given.
const CoinPosition* FindCoin(const std::optional<std::vector<CoinPosition>>& coins, int row, int col,
                             std::optional<int> symbolId = {});
/// The held cash collect at [row, column].
const LockedCashCollect* FindLocked(const std::optional<std::vector<LockedCashCollect>>& locked, int row, int col);
/// The [row, column] pairs of a JSON list; what is not a pair of numbers is skipped.
std::vector<std::pair<int, int>> ReadPositions(const Json& positions);
/// Whether every [row, column] pair of the payload's coins lies on the grid of three rows of five.
bool CoinsOnGrid(const ServerPayload& payload);

} // namespace Platform::Games::SL_DUMO
