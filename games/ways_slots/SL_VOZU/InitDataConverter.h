#pragma once

#include "Messages.h"

namespace Platform::Games::SL_VOZU {

constexpr int wildId = 10;
constexpr int uSpinId = 11;
constexpr int moneyBagId = 12;

/// A result with the bonuses that it has triggered.
struct Outcome {
    Slot::SpinResult spin;
    std::optional<USpinResultData> uSpinData;
    std::optional<MoneyBagResultData> moneyBagData;
};

/// Both throw for a message that lacks what the game cannot do without.
namespace InitDataConverter {

Slot::GameConfig ConvertToGameConfig(const InitData& init);
/// `currentBalance` is the one shown, from which the stake is already taken.
Outcome ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                          const Slot::GameConfig& config);

} // namespace InitDataConverter
} // namespace Platform::Games::SL_VOZU
