#pragma once

#include "Messages.h"

namespace Platform::Games::SL_KOMZ {

/// A result with the free games' block beside it.
struct Outcome {
    Slot::SpinResult spin;
    /// Without one, the server sent no block.
    std::optional<FreeGamesData> freeGames;
};

/// Reshapes the server's messages and checks them against themselves: each gap or contradiction is logged, and the
/// conversion goes on with a stated fallback.
namespace InitDataConverter {

constexpr int FallbackBetMultiplier = 50;
constexpr int FallbackWaysCount = 243;

struct Config {
    Slot::GameConfig game;
    FeatureConfig features;
};

Config ConvertToGameConfig(const InitData& init);
/// Pays by match count, the longest first.
std::vector<double> ConvertPaytable(const ServerSymbolInfo& symbol, int reelCount);
/// `currentBalance` stands in for a missing server balance, with the spin's win added.
Outcome ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                          const Slot::GameConfig& config);
FreeGamesData ConvertFreeGames(const ServerFreeGamesResult& games, const Slot::GameConfig& config);

} // namespace InitDataConverter
} // namespace Platform::Games::SL_KOMZ
