#pragma once

#include "Messages.h"

namespace Platform::Games::SL_QOVI {

constexpr int blankId = 8;
constexpr int symbolCount = 9;

struct Configuration {
    /// Its `creditDivisor` is the bet multiplier: a spin costs the bet value times it.
    Slot::GameConfig game;
    std::optional<AnyPayoutsData> anyPayouts;
};

/// Both throw for a message that lacks what the game cannot do without; what they can mend they log and mend.
namespace InitDataConverter {

Configuration ConvertToGameConfig(const InitData& init);
/// `currentBalance` is the one shown, from which the stake is already taken.
Slot::SpinResult ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                                   const Slot::GameConfig& config);
/// Rows become reels; every cell keeps the server's id, multiplier wilds included.
Matrix ConvertReelsToMatrix(const std::optional<Slot::ServerMatrix>& rows, const Slot::GameConfig& config);
std::vector<WinLine> ConvertWinningLines(const std::vector<ServerWinLine>& lines, const Slot::GameConfig& config);

} // namespace InitDataConverter
} // namespace Platform::Games::SL_QOVI
