#pragma once

#include "InitDataConverter.h"
#include "Paytable.h"
#include "TwinDials.h"
#include "kit/slot_client/GameManager.h"
#include "kit/slot_client/TieredWinPopup.h"

namespace Platform::Games::SL_TIKO {

/// The common round on cylinder reels, a stake for every line, and the TwinDials bonus after a landing that triggers
/// it, whose win the balance and the win readout hold back until it has been played.
class GameManager final : public Slot::GameManager {
public:
    GameManager(const Slot::Client& client, CylinderReels& reels, Slot::TieredWinPopup& winPopup, TwinDials& twinDials,
                Paytable paytable);

    Slot::ControlState Controls() const override;

private:
    Slot::GameInit ReadInit(const Json& message) override;
    Slot::SpinResult ReadResult(const Json& message) override;
    Slot::CardContent DescribeSymbol(int symbolId) const override;
    void OnInitialized() override;
    void OnResultArrived() override;
    void OnRoundEnded(const Slot::SpinResult& result) override;
    Routine PresentResult() override;
    Routine PresentFeatures() override;
    double ShownWin(const Slot::SpinResult& result) const override;
    /// After the wheels, a win large enough for its popup.
    Routine CelebrateBonusWin(TwinDialsBonusData bonus);

    Ref<CylinderReels> cylinders;
    Ref<TwinDials> twinDials;
    Paytable paytable;
    std::optional<TwinDialsBonusData> twinDialsBonusData;
    /// The bonus's win is missing from the shown balance and win until the player has taken it.
    bool isBonusHeld = false;
};

} // namespace Platform::Games::SL_TIKO
