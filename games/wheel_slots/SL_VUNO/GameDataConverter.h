#pragma once

#include "Messages.h"

namespace Platform::Games::SL_VUNO {

/// The init, read from either layout and checked against the fixed shape of the game.
struct ConfigMessage {
    CloverHoardGameConfig config;
    /// When the message had one.
    std::optional<double> playerBalance;
    std::optional<JackpotValues> jackpots;
};

namespace GameDataConverter {

/// Throws, with the reason, for any message that the game cannot play on.
ConfigMessage ConvertCloverHoardConfig(const Json& message);
/// Reel-major; each id drawn from the table's.
Matrix GenerateInitialDisplayMatrix(int reelCount, int rowCount, int symbolCount);

/// To an integer: a number rounded half to even, a text that reads as one, a flag as 1 or 0.
std::optional<int> ToInteger(const Json& value);

} // namespace GameDataConverter
} // namespace Platform::Games::SL_VUNO
