#pragma once

// The parts of the presenter-style init and result that these games share, and what the client makes of them.

#include "kit/slot_client/Records.h"
#include "kit/slot_client/SymbolInfoCard.h"

namespace Kit::Presenter {

struct ScatterFeature {
    std::optional<int> scatterSymbolId;
};
RECORD(ScatterFeature, scatterSymbolId)

struct WildSubstitution {
    std::vector<int> wildSymbolIds;
};
RECORD(WildSubstitution, wildSymbolIds)

struct ServerSymbolInfo {
    int id = 0;
    std::string name;
    std::string description;
    /// By count: {"3": ..., "4": ..., "5": ...}.
    Json payout;
};
RECORD(ServerSymbolInfo, id, name, description, payout)

struct PaylineData {
    std::vector<ServerSymbolInfo> symbols;
};
RECORD(PaylineData, symbols)

struct ServerUIData {
    PaylineData paylines;
};
RECORD(ServerUIData, paylines)

struct ServerLineWin {
    int lineIndex = 0;
    int symbolId = 0;
    int matchCount = 0;
    double winInCash = 0;
    /// Flat positions, row by row from the top left.
    Json matchedPositions;
};
RECORD(ServerLineWin, lineIndex, symbolId, matchCount, winInCash, matchedPositions)

struct ServerScatter {
    bool freeGamesTriggered = false;
    int spinsAwarded = 0;
};
RECORD(ServerScatter, freeGamesTriggered, spinsAwarded)

/// Five reels of three rows. The stake's factor is the credit divisor, else the lines, else 20; the wild and the
/// scatter are the features' when they name them. Throws without a bet or a symbol.
Slot::GameConfig ConvertToGameConfig(const Slot::ServerGameData& gameData, const ServerUIData& uiData,
                                     const ScatterFeature& scatter, const WildSubstitution& wilds, int wildId,
                                     int scatterId);
std::vector<WinLine> ConvertLineWins(const std::vector<ServerLineWin>& wins, int reelCount);
/// A symbol's payouts at the bet, five of a kind first, in markup; a symbol without any has the server's description,
/// shown as it stands.
Slot::CardContent DescribeSymbol(const Slot::SymbolInfo* symbol, std::string_view description, double bet);

} // namespace Kit::Presenter
