#pragma once

#include "Messages.h"

/// Turns the server's records into the game's.
namespace Platform::Games::SL_DUKI::InitDataConverter {

GameConfig ConvertToGameConfig(const InitData& init);
SpinResult ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                             const GameConfig& config);
/// A list of five for each reel; a cell that is missing or unreadable is 0.
Matrix ConvertReelsToMatrix(const Json& reels, const GameConfig& config);
/// Positions of the five-row frame become flat indices of the visible cells.
std::vector<WinLine> ConvertWinningLines(const std::vector<ServerWinningLine>& lines, const GameConfig& config);

} // namespace Platform::Games::SL_DUKI::InitDataConverter
