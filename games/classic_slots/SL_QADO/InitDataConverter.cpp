/*
 * Turns server messages into what the round works with. The common three-reel converters do most
 * of it, and this game adds only the respin. A spin result is converted first; ConvertRespin then
 * reads the same payload, once hasFeature says there is one.
 */
#include "InitDataConverter.h"

namespace Platform::Games::SL_QADO::InitDataConverter {

Slot::GameConfig ConvertToGameConfig(const InitData& init) {
    return Slot::ThreeReel::ConvertToGameConfig(init, Slot::ThreeReel::SymbolMarks::ById);
}

Slot::SpinResult ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                                   const Slot::GameConfig& config) {
    Slot::SpinResult result = Slot::ThreeReel::ConvertServerResponseToSpinResult(response, currentBalance, config);
    // An answer without a payload leaves this false, so a true flag also means that the payload
    // can be dereferenced.
    result.hasFeature = response.payload && response.payload->respinTriggered;
    return result;
}

RespinData ConvertRespin(const ServerPayload& payload, const Matrix& landed, const Slot::GameConfig& config) {
    // A respin that brings no matrix rests on the reels as they first landed.
    return {.respinMatrix = payload.respinMatrix
                                ? Slot::ConvertReelsToMatrix(*payload.respinMatrix, Slot::BadCells::FailQuietly)
                                : landed,
            .respinWinAmount = payload.respinWinAmount,
            .respinLineWins = Slot::ThreeReel::ConvertWinningLines(payload.respinLineWins, {}, config.reelCount)};
}

} // namespace Platform::Games::SL_QADO::InitDataConverter
