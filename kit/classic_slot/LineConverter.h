#pragma once

#include "kit/classic_slot/LineRecords.h"

/// Turns the server's records into the game's.
namespace Kit::Classic::InitDataConverter {

/// Throws when the init lacks its game data or its symbols. What the init leaves out keeps the value in `defaults`.
GameConfig ConvertToGameConfig(const InitData& init, const Json& message, GameConfig defaults = {});
SpinResult ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                             const GameConfig& config);
/// Rows of texts become a list for each reel; no rows, or a cell that is missing or unreadable, fails the round.
Matrix ConvertMatrix(const Json& rows, const GameConfig& config);
/// So many reels of so many rows, read from rows of texts or numbers; each cell that is missing or unreadable is said
/// in the log, and then the round fails.
Matrix ReadGrid(const Json& rows, int reelCount, int rowCount);
/// [row, col] positions become row * reels + col.
std::vector<WinLine> ConvertWinningLines(const std::vector<ServerLineWin>& lines, const GameConfig& config);
int CountSymbol(const Matrix& matrix, int symbolId);
/// Reel by reel, each from the top.
std::vector<int> FindSymbolPositions(const Matrix& matrix, int symbolId);
std::optional<FreeSpinData> ConvertFreeSpinData(const ServerPayload& payload);

} // namespace Kit::Classic::InitDataConverter
