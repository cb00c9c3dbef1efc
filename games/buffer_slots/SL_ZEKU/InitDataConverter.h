#pragma once

#include "Messages.h"

namespace Platform::Games::SL_ZEKU {

/// Reshapes the server's messages and checks them against themselves: each gap or contradiction is logged, and the
/// conversion goes on with a stated fallback.
namespace InitDataConverter {

constexpr int FallbackBetMultiplier = 50;

struct Config {
    Slot::GameConfig game;
    /// By `sliceIndex`.
    std::vector<WheelSlice> wheelSlices;
    std::vector<int> wildMultipliers;
};

Config ConvertToGameConfig(const InitData& init);
/// Sorted by `sliceIndex`.
std::vector<WheelSlice> ConvertWheelSlices(const std::optional<ServerGenieWheelFeature>& wheel);
WheelSliceType ParseSliceType(const std::optional<std::string>& text, double coin, int multiplier, int freeGames,
                              std::string_view source);
/// `currentBalance` stands in for a missing server balance, with the spin's win added.
Outcome ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                          const Slot::GameConfig& config);
/// "row,col" to a cell's flat index.
std::optional<int> TryParseCellKey(const std::string& key, std::string_view source, const Slot::GameConfig& config);
std::map<int, int> ConvertGenieMultipliers(const std::optional<OrderedMap<std::string, int>>& keyed,
                                           const Slot::GameConfig& config);
GenieWheelData ConvertGenieWheel(const std::optional<ServerGenieWheelResult>& wheel);

} // namespace InitDataConverter
} // namespace Platform::Games::SL_ZEKU
