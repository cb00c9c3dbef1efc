#pragma once

#include "InitDataConverter.h"
#include "Paytable.h"
#include "RespinOverlay.h"
#include "kit/slot_client/GameManager.h"

namespace Platform::Games::SL_QADO {

/// The common round, and a respin of the outer reels around a locked chilli.
class GameManager final : public Slot::GameManager {
public:
    GameManager(const Slot::Client& client, DrumReels& drums, Slot::WinPopup& winPopup, RespinOverlay& overlay,
                Paytable paytable);

private:
    Slot::GameInit ReadInit(const Json& message) override;
    Slot::SpinResult ReadResult(const Json& message) override;
    Slot::CardContent DescribeSymbol(int symbolId) const override;
    Routine PresentFeatures() override;
    Routine PresentRespinWin();

    Ref<RespinOverlay> overlay;
    Paytable paytable;
    RespinData respin;
    /// What the round wins, the respin's win included.
    double roundWin = 0;
};

} // namespace Platform::Games::SL_QADO
