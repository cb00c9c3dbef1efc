#pragma once

#include "Messages.h"

namespace Platform::Games::SL_KIRO::InitDataConverter {

/// Wild and scatter come from the symbols' groups, "wild" and "scatter" exactly, and their ids from the features.
Slot::GameConfig ConvertToGameConfig(const InitData& init);
/// `currentBalance` is the one shown, from which the stake is already taken. A pig win is a line of its own, -1. A grid
/// without a symbol in every cell fails the round.
Slot::SpinResult ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                                   const Slot::GameConfig& config);
/// [row, col] pairs into cells; shorter lists are skipped.
std::vector<int> FlattenPositions(const std::vector<std::vector<int>>& positions, int reelCount);

} // namespace Platform::Games::SL_KIRO::InitDataConverter
