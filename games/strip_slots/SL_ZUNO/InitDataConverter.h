#pragma once

#include "Messages.h"

namespace Platform::Games::SL_ZUNO {

/// Flat positions are counted on five reels, row by row.
constexpr int FlatReelCount = 5;

namespace InitDataConverter {

constexpr double DefaultCreditDivisor = 20;

/// Throws without a symbol table or with a symbol that has no name. Four rows at 1024 ways, otherwise three.
Slot::GameConfig ConvertToGameConfig(const InitData& init);
/// Rows of ids into reels; nothing for no rows.
std::optional<Matrix> ConvertServerRowsToClientColumns(const std::vector<std::vector<int>>& rows);
/// Line wins, else ways wins, and the scatter pay as a line of its own. Positions off the board are dropped.
std::vector<WinLine> ConvertWinningLines(const ServerPayload& payload, const Slot::GameConfig& config);
/// `currentBalance` stands in for a missing server balance, with the win added. Throws without a payload.
Slot::SpinResult ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                                   const Slot::GameConfig& config, ZunoResult& extra);

} // namespace InitDataConverter
} // namespace Platform::Games::SL_ZUNO
