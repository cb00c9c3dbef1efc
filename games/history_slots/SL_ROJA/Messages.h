/*
 * Declares the shapes of the server's start message, spin result and bet history. Each struct is
 * followed by a `RECORD` line that names its fields, so the two must be changed together. Optional
 * members mark parts that may be absent, which lets the converter choose a fallback; the other
 * numbers and flags start from defaults. The aliases plug these types into the shared slot
 * templates.
 */
#pragma once

#include "kit/slot_client/HistoryRecords.h"

namespace Platform::Games::SL_ROJA {

using namespace Kit;

// The init

/// Extra free spins by the number of star scatters that land during free spins.
struct ExtraSpinsData {
    // A C++ name cannot begin with a digit, hence the underscores; the `RECORD_KEY` lines below
    // tie each field to its bare digit.
    int _2 = 0, _3 = 0, _4 = 0, _5 = 0;
};
RECORD(ExtraSpinsData, _2, _3, _4, _5)
RECORD_KEY(ExtraSpinsData, _2, "2")
RECORD_KEY(ExtraSpinsData, _3, "3")
RECORD_KEY(ExtraSpinsData, _4, "4")
RECORD_KEY(ExtraSpinsData, _5, "5")

struct OverlayScatterFeature {
    std::optional<ExtraSpinsData> extraSpins;
};
RECORD(OverlayScatterFeature, extraSpins)

struct FreeSpinFeature {
    // Whenever the free-spin feature is present this replaces the default of 8, even if it is 0.
    int initialSpins = 0;
    std::optional<OverlayScatterFeature> overlayScatter;
};
RECORD(FreeSpinFeature, initialSpins, overlayScatter)

struct BuyFeature {
    bool enabled = false;
    // Multiplies the total bet, not the bet value; the rules page works out the price that way.
    double costMultiplier = 0;
};
RECORD(BuyFeature, enabled, costMultiplier)

struct ServerFeatures {
    std::optional<FreeSpinFeature> freeSpins;
    std::optional<BuyFeature> buyFeature;
    // The converter raises anything below 1 to 1.
    int betMultiplier = 0;
    int maxWinMultiplier = 0;
    int minWinMultiplier = 0;
};
RECORD(ServerFeatures, freeSpins, buyFeature, betMultiplier, maxWinMultiplier, minWinMultiplier)

struct ServerSymbolInfo {
    int id = 0;
    // The converter finds wilds and scatters by looking for those words in this name, so its
    // wording matters.
    std::string name;
    // Pays for five, four and three of a kind, in that order, as `PayLines` reads them.
    std::optional<std::vector<double>> multiplier;
};
RECORD(ServerSymbolInfo, id, name, multiplier)

using PaylineData = Slot::PaylineData<ServerSymbolInfo>;
using ServerUIData = Slot::ServerUIData<ServerSymbolInfo>;

/// The converter refuses one without the game data, the symbol table or the player.
using InitData = Slot::History::InitData<ServerFeatures, ServerUIData>;

// A spin's result

struct WildDetail {
    // Named column first, whereas the win line's position pairs put the row first. A multiplier of
    // 1 shows the plain wild.
    int col = 0, row = 0, multiplier = 1;
};
RECORD(WildDetail, col, row, multiplier)

struct ServerWinLine {
    int lineIndex = -1;
    /// [row, column] pairs.
    std::vector<std::vector<int>> positions;
    // Comes as text; the converter drops the whole line when it does not parse as a number.
    std::string symbolId;
    // The converter needs it only when `positions` is empty, to work out the cells from the
    // payline.
    int matchCount = 0;
    double payout = 0;
    std::vector<WildDetail> wildDetails;
};
RECORD(ServerWinLine, lineIndex, positions, symbolId, matchCount, payout, wildDetails)

struct ServerFreeSpinState {
    // The remaining and used counts here stand in when the spin's feature result leaves its own
    // out.
    int spinsRemaining = 0;
    int spinsUsed = 0;
    double totalRoundWin = 0;
    bool isBought = false;
    /// "row_column" to the wild's multiplier.
    std::optional<std::map<std::string, int>> stickyWilds;
};
RECORD(ServerFreeSpinState, spinsRemaining, spinsUsed, totalRoundWin, isBought, stickyWilds)

struct ServerPayload {
    std::optional<Slot::ServerMatrix> reels;
    std::vector<ServerWinLine> winningLines;
    double totalWin = 0;
    int scatterCount = 0;
    bool scatterTriggered = false;
    std::optional<ServerFreeSpinState> freeSpinState;
    // Used when the feature result does not say; by default a spin ends its round.
    bool isRoundOver = true;
    // At zero or below, the converter takes the total from `freeSpinState` instead.
    double totalRoundWin = 0;
};
RECORD(ServerPayload, reels, winningLines, totalWin, scatterCount, scatterTriggered, freeSpinState, isRoundOver,
       totalRoundWin)

struct ServerOverlayScatter {
    bool isTriggered = false;
    int count = 0;
    int extraSpins = 0;
    std::vector<std::vector<int>> positions;
};
RECORD(ServerOverlayScatter, isTriggered, count, extraSpins, positions)

struct ServerFreeSpinResult {
    bool triggered = false;
    int spinsAwarded = 0;
    // Optional, so that a value left out can be told from a sent false or 0 and the fallback used
    // only for the former.
    std::optional<bool> isRoundOver;
    std::optional<int> spinsRemaining, spinsUsed;
    std::optional<ServerOverlayScatter> overlayScatter;
};
RECORD(ServerFreeSpinResult, triggered, spinsAwarded, isRoundOver, spinsRemaining, spinsUsed, overlayScatter)

struct ServerFeaturesResult {
    std::optional<ServerFreeSpinResult> freeSpins;
};
RECORD(ServerFeaturesResult, freeSpins)

/// The grid is the payload's `reels`.
using ServerSpinResponse = Slot::History::ServerSpinResponse<ServerPayload, ServerFeaturesResult>;

// The bet history

struct BetHistoryItem {
    std::string betSlipNumber, gameMode;
    double startingBalance = 0, bet = 0, winLoss = 0, balance = 0;
    std::string date;
};
RECORD(BetHistoryItem, betSlipNumber, gameMode, startingBalance, bet, winLoss, balance, date)

struct PaginationInfo {
    int page = 1, total = 0;
    double totalBetAmount = 0, totalWinLoss = 0;
    int totalPages = 1;
};
RECORD(PaginationInfo, page, total, totalBetAmount, totalWinLoss, totalPages)

struct BetHistoryData {
    std::vector<BetHistoryItem> betHistory;
    PaginationInfo pagination;
};
RECORD(BetHistoryData, betHistory, pagination)

struct BetHistoryResponse {
    bool success = false;
    std::optional<BetHistoryData> payload;
};
RECORD(BetHistoryResponse, success, payload)

} // namespace Platform::Games::SL_ROJA
