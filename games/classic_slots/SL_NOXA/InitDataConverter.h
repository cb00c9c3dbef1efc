#pragma once

#include "Messages.h"

/// Turns the server's records into the game's.
namespace Platform::Games::SL_NOXA::InitDataConverter {

GameConfig ConvertToGameConfig(const InitData& init);
Outcome ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                          const GameConfig& config);
/// From the server's rows to a list for each reel. Without rows, every cell is 0.
Matrix ConvertReelsToMatrix(const Json& reels, const Json& matrix, const GameConfig& config);
std::vector<WinLine> ConvertWinningLines(const std::vector<ServerWinLine>& lines,
                                         const std::vector<ServerWaysWin>& ways, const GameConfig& config);

} // namespace Platform::Games::SL_NOXA::InitDataConverter
