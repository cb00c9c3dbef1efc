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
Outcome ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                          const Slot::GameConfig& config);

} // namespace InitDataConverter
} // namespace Platform::Games::SL_LOFA
