/*
 * Turns the server's records into what the round works with: the shared three-reel converter does
 * the common part, and the bonus is added beside it. A bonus record that is present but not
 * triggered is treated like none.
 */
#include "InitDataConverter.h"

namespace Platform::Games::SL_TIKO::InitDataConverter {

Slot::GameConfig ConvertToGameConfig(const InitData& init) {
    return Slot::ThreeReel::ConvertToGameConfig(init, Slot::ThreeReel::SymbolMarks::ById);
}

Outcome ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                          const Slot::GameConfig& config) {
    // A response without a payload has no bonus either, so the code below needs to test just this
    // one optional.
    const std::optional<ServerTwinDialsBonus> bonus =
        response.payload ? response.payload->twinDialsBonus : std::nullopt;
    const bool isTriggered = bonus && bonus->isTriggered;
    // The bonus's win goes to the shared converter as an amount of its own. An untriggered record
    // with a total of 50 still passes 0.
    Outcome outcome{.spin = Slot::ThreeReel::ConvertServerResponseToSpinResult(response, currentBalance, config,
                                                                               isTriggered ? bonus->totalWinAmount : 0,
                                                                               Slot::BadCells::Blank)};
    // Left empty otherwise, which GameManager reads as a round without wheels.
    if (isTriggered)
        outcome.twinDials = TwinDialsBonusData{.totalWinAmount = bonus->totalWinAmount,
                                               .greenWheelValue = bonus->greenWheelValue,
                                               .redWheelValue = bonus->redWheelValue,
                                               .greenWheelStopIndex = bonus->greenWheelStopIndex,
                                               .redWheelStopIndex = bonus->redWheelStopIndex,
                                               .wheelType = bonus->GetEffectiveWheelType()};
    return outcome;
}

} // namespace Platform::Games::SL_TIKO::InitDataConverter
