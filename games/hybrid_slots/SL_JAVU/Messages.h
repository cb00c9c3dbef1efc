#pragma once

#include "kit/slot_client/Records.h"

namespace Platform::Games::SL_JAVU {

using namespace Kit;

// The init

struct ExpandingWildFeature {
    std::vector<int> baseGameReels, freeGameReels;
    std::optional<int> santaSymbolId;
};
RECORD(ExpandingWildFeature, baseGameReels, freeGameReels, santaSymbolId)

struct ExtraGiftWildFeature {
    std::optional<int> giftSymbolId;
};
RECORD(ExtraGiftWildFeature, giftSymbolId)

struct ScatterFeature {
    int minTriggerCount = 0;
    std::optional<int> scatterSymbolId;
};
RECORD(ScatterFeature, minTriggerCount, scatterSymbolId)

struct FreeGamesFeature {
    int triggerCount = 0;
};
RECORD(FreeGamesFeature, triggerCount)

struct MultiplierWildFeature {
    /// By the count of gift wilds in a win, under the keys "1" and "2".
    std::map<std::string, int> giftWildCountMultiplier;
};
RECORD(MultiplierWildFeature, giftWildCountMultiplier)

struct WildSubstitutionFeature {
    std::vector<int> wildSymbolIds;
};
RECORD(WildSubstitutionFeature, wildSymbolIds)

struct ServerFeatures {
    std::optional<ScatterFeature> scatter;
    std::optional<FreeGamesFeature> freeGames;
    std::optional<ExpandingWildFeature> expandingWild;
    std::optional<ExtraGiftWildFeature> extraGiftWilds;
    std::optional<MultiplierWildFeature> multiplierWilds;
    std::optional<WildSubstitutionFeature> wildSubstitution;
};
RECORD(ServerFeatures, scatter, freeGames, expandingWild, extraGiftWilds, multiplierWilds, wildSubstitution)

struct ServerSymbolInfo {
    int id = 0;
    std::optional<std::string> name;
    /// An object by run length, or a list; `multiplier` is the list that stands in when it is neither.
    Json payout;
    Json multiplier;
    int minMatch = 0;
};
RECORD(ServerSymbolInfo, id, name, payout, multiplier, minMatch)

using InitData = Slot::InitData<ServerFeatures, ServerSymbolInfo>;

// The result

struct ServerPaylineWin {
    int lineIndex = 0;
    /// The line as the init defines it, which names it before `lineIndex` does.
    std::vector<int> lineDefinition;
    /// A cell sent as null is kept as none, to be skipped.
    std::vector<std::optional<Slot::ServerPosition>> positions;
    int symbolId = 0;
    int matchCount = 0;
    double winInCredits = 0;
};
RECORD(ServerPaylineWin, lineIndex, lineDefinition, positions, symbolId, matchCount, winInCredits)

struct ServerWaysWin {
    int symbolId = 0;
    std::vector<std::optional<Slot::ServerPosition>> matchedPositions;
    double winInCash = 0;
    double winInCredits = 0;
};
RECORD(ServerWaysWin, symbolId, matchedPositions, winInCash, winInCredits)

struct ServerColumn {
    int col = 0;
};
RECORD(ServerColumn, col)

struct ServerGiftWild {
    Slot::ServerPosition position;
    int originalSymbolId = 0;
};
RECORD(ServerGiftWild, position, originalSymbolId)

struct ServerScatter {
    bool triggered = false;
    int scatterCount = 0;
    std::vector<std::optional<Slot::ServerPosition>> positions;
    bool freeGamesTriggered = false;
    int spinsAwarded = 0;
    double payout = 0;
};
RECORD(ServerScatter, triggered, scatterCount, positions, freeGamesTriggered, spinsAwarded, payout)

/// A grid as the server writes it, as rows or as reels of texts; a row sent as null is kept as none, to be told so.
using ServerGrid = std::vector<std::optional<std::vector<std::string>>>;

struct ServerPayload {
    /// The grid, as rows or as reels; `reels` where neither it nor the message's own `matrix` holds one.
    ServerGrid matrix;
    ServerGrid reels;
    /// Present, even empty, it stands alone: the ways wins are then not read.
    std::optional<std::vector<ServerPaylineWin>> paylineWins;
    std::vector<ServerWaysWin> waysWins;
    std::vector<ServerColumn> expandedWilds;
    std::vector<ServerGiftWild> extraGiftWilds;
    std::optional<ServerScatter> scatter;
    /// When present, the spin's own win, and `totalWin` the running total.
    std::optional<double> spinWin;
    double totalWin = 0, winAmount = 0, grandTotalWin = 0;
    /// Only logged.
    double totalMultiplier = 0;
    bool isFreeSpin = false;
    std::optional<Slot::ServerFreeGamesResult> freeGames;
};
RECORD(ServerPayload, matrix, reels, paylineWins, waysWins, expandedWilds, extraGiftWilds, scatter, spinWin, totalWin,
       winAmount, grandTotalWin, totalMultiplier, isFreeSpin, freeGames)

struct ServerSpinResponse {
    Slot::ServerPlayer player;
    std::optional<ServerPayload> payload;
    /// The grid where the payload's is empty.
    ServerGrid matrix;
};
RECORD(ServerSpinResponse, player, payload, matrix)

} // namespace Platform::Games::SL_JAVU
