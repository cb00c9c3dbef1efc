#pragma once

#include "Messages.h"

namespace Platform::Games::SL_LOFA {

/// Reshapes the server's messages; each gap is logged, and the conversion goes on with a stated fallback.
namespace InitDataConverter {

constexpr int FallbackLineCount = 20;

/// The features that a near-miss respin may belong to.
bool IsRespinFeature(std::string_view name);

struct Config {
    Slot::GameConfig game;
    FeatureConfig features;
};

Config ConvertToGameConfig(const InitData& init);
/// A line's paying symbol: the first that is not the wild, the wild when all are, -1 when none are sent.
int GetPayingSymbolId(const std::vector<int>& symbolIds, int wildSymbolId);
Outcome ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                          const Slot::GameConfig& config);

} // namespace InitDataConverter
} // namespace Platform::Games::SL_LOFA
