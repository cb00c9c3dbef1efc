#pragma once

#include "Messages.h"

namespace Platform::Games::SL_TIKO {

/// A result, and the bonus that it triggered.
struct Outcome {
    Slot::SpinResult spin;
    std::optional<TwinDialsBonusData> twinDials;
};

namespace InitDataConverter {

/// Ids 1 and 2 are the wilds, 10 to 13 the bonus symbols.
Slot::GameConfig ConvertToGameConfig(const InitData& init);
/// `currentBalance` is the one shown, from which the stake is already taken.
Outcome ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                          const Slot::GameConfig& config);

} // namespace InitDataConverter
} // namespace Platform::Games::SL_TIKO
