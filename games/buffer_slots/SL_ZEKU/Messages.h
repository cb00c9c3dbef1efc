#pragma once

#include "kit/buffer_reels/Records.h"

namespace Platform::Games::SL_ZEKU {

using namespace Kit;

// The init

struct ServerWheelSlice {
    int sliceIndex = 0;
    std::optional<std::string> type;
    double coin = 0;
    int multiplier = 0;
    int freeGames = 0;
};
RECORD(ServerWheelSlice, sliceIndex, type, coin, multiplier, freeGames)

struct ServerGenieWheelFeature {
    std::optional<std::vector<std::optional<ServerWheelSlice>>> segments;
};
RECORD(ServerGenieWheelFeature, segments)

struct ServerGenieWildFeature {
    std::optional<std::vector<int>> multipliers;
};
RECORD(ServerGenieWildFeature, multipliers)

struct ServerFeatures {
    std::optional<ServerGenieWheelFeature> genieWheel;
    std::optional<ServerGenieWildFeature> genieWild;
};
RECORD(ServerFeatures, genieWheel, genieWild)

using ServerSymbolInfo = BufferRow::ServerSymbolInfo;
using InitData = BufferRow::InitData<ServerFeatures, ServerSymbolInfo>;

// A spin's result

struct ServerWaysWin : BufferRow::ServerWaysWin {
    std::optional<double> genieMultiplierProduct;
};
DERIVED_RECORD(ServerWaysWin, BufferRow::ServerWaysWin, genieMultiplierProduct)

struct ServerWheelResult {
    int sliceIndex = 0;
    std::optional<std::string> type;
    double coinAwarded = 0;
    int multiplierAwarded = 0;
    int freeGamesAwarded = 0;
    double winInCash = 0;
};
RECORD(ServerWheelResult, sliceIndex, type, coinAwarded, multiplierAwarded, freeGamesAwarded, winInCash)

struct ServerGenieWheelResult {
    bool triggered = false;
    std::optional<ServerWheelResult> result;
};
RECORD(ServerGenieWheelResult, triggered, result)

struct ServerFreeGamesResult {
    int played = 0, remaining = 0;
    double totalFreeGamesWin = 0;
};
RECORD(ServerFreeGamesResult, played, remaining, totalFreeGamesWin)

struct ServerPayload {
    double winAmount = 0;
    std::vector<std::optional<ServerWaysWin>> waysWins;
    // Read in the order sent: of two keys for one cell, the later holds.
    std::optional<OrderedMap<std::string, int>> genieMultipliers;
    std::optional<ServerGenieWheelResult> genieWheel;
    std::optional<ServerFreeGamesResult> freeGames;
    double grandTotalWin = 0;
};
RECORD(ServerPayload, winAmount, waysWins, genieMultipliers, genieWheel, freeGames, grandTotalWin)

using ServerSpinResponse = BufferRow::ServerSpinResponse<ServerPayload>;

// What the game makes of them

enum class WheelSliceType { Coin = 0, Multiplier = 1, FreeGames = 2 };

std::string_view NameOf(WheelSliceType type);

struct WheelSlice {
    int sliceIndex = 0;
    WheelSliceType type = WheelSliceType::Coin;
    /// Of the total bet.
    double coin = 0;
    int multiplier = 0;
    int freeGames = 0;
};

struct GenieWheelData {
    bool triggered = false;
    int sliceIndex = 0;
    WheelSliceType type = WheelSliceType::Coin;
    int freeGames = 0;
    /// The wheel's prize.
    double winAmount = 0;
};

struct FreeGameData {
    /// Without a block in the payload.
    bool isPresent = false;
    int spinsRemaining = 0;
    /// This spin's wheel awarded free games.
    bool spinsAwarded = false;
    double roundWin = 0;
};

/// A result with what the genie and the wheel add to it.
struct Outcome {
    Slot::SpinResult spin;
    double waysWinAmount = 0;
    FreeGameData freeGame;
    /// Flat cell index to the genie wild's multiplier.
    std::map<int, int> genieMultipliers;
    GenieWheelData genieWheel;
};

} // namespace Platform::Games::SL_ZEKU
