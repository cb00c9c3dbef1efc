#pragma once

#include "Messages.h"

namespace Platform::Games::SL_QADO {

/// The second turn of the outer reels, which comes inside the result that triggers it.
struct RespinData {
    Matrix respinMatrix;
    double respinWinAmount = 0;
    std::vector<WinLine> respinLineWins;
};

namespace InitDataConverter {

Slot::GameConfig ConvertToGameConfig(const InitData& init);
/// `currentBalance` is the one shown, from which the stake is already taken.
Slot::SpinResult ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                                   const Slot::GameConfig& config);
RespinData ConvertRespin(const ServerPayload& payload, const Matrix& landed, const Slot::GameConfig& config);

} // namespace InitDataConverter
} // namespace Platform::Games::SL_QADO
