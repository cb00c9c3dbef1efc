#pragma once

#include "Messages.h"

namespace Platform::Games::SL_MIXO {

struct Outcome {
    Slot::SpinResult spin;
    std::optional<FreeGameData> freeGame;
    HoldAndSpinData holdAndSpin;
    /// Cells that land as the mystery symbol and open after the last reel.
    std::vector<int> mysteryPositions;
};

namespace InitDataConverter {

struct Config {
    Slot::GameConfig game;
    Roles roles;
};

Config ConvertToGameConfig(const InitData& init);
/// 0 without pays, otherwise at least 1.
int DeriveMinMatch(int payCount, int reelCount);
Outcome ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                          const Slot::GameConfig& config);
std::vector<WinLine> ConvertLineWins(const std::vector<std::optional<ServerLineWin>>& wins,
                                     const Slot::GameConfig& config);
/// A key "row:col" of a cell on the grid, as a flat position.
std::optional<int> TryParseCellKey(std::string_view key, const Slot::GameConfig& config, std::string_view source);

} // namespace InitDataConverter
} // namespace Platform::Games::SL_MIXO
