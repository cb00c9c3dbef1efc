#pragma once

#include "kit/slot_client/HistoryRecords.h"

namespace Platform::Games::SL_QOVI {

using namespace Kit;

/// What the mixed combinations pay, in bet values.
struct AnyPayoutsData {
    double anyBars = 0, anyWilds = 0, anySevens = 0;
};
RECORD(AnyPayoutsData, anyBars, anyWilds, anySevens)

struct ServerFeatures {
    int betMultiplier = 0;
    std::optional<AnyPayoutsData> anyPayouts;
};
RECORD(ServerFeatures, betMultiplier, anyPayouts)

struct ServerSymbolInfo {
    int id = 0;
    std::optional<std::string> name;
    double payout = 0;
};
RECORD(ServerSymbolInfo, id, name, payout)

using PaylineData = Slot::RequiredPaylineData<ServerSymbolInfo>;

/// A "paylines" that the init leaves out stays absent, apart from one without "symbols".
struct ServerUIData {
    std::optional<PaylineData> paylines;
};
RECORD(ServerUIData, paylines)

/// The converter refuses one without the game data, the symbol table or the player.
using InitData = Slot::History::InitData<ServerFeatures, ServerUIData>;

struct ServerWinLine {
    int lineIndex = -1;
    /// "row,column" texts.
    std::vector<std::string> positions;
    std::string symbolId;
    std::string symbolName;
    int matchCount = 0;
    double payout = 0, winAmount = 0;
};
RECORD(ServerWinLine, lineIndex, positions, symbolId, symbolName, matchCount, payout, winAmount)

struct ServerPayload {
    std::optional<Slot::ServerMatrix> reels;
    std::optional<std::vector<ServerWinLine>> winningLines, lineWins;
    double totalWin = 0, winAmount = 0;
};
RECORD(ServerPayload, reels, winningLines, lineWins, totalWin, winAmount)

/// Its features are not read.
using ServerSpinResponse = Slot::History::GridSpinResponse<ServerPayload>;

} // namespace Platform::Games::SL_QOVI
