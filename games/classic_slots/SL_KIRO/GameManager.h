#pragma once

#include "InitDataConverter.h"
#include "Paytable.h"
#include "kit/reels/CylinderReels.h"
#include "kit/slot_client/GameManager.h"

namespace Platform::Games::SL_KIRO {

/// The common round on cylinder reels: a stake for every line, the pig's pay anywhere as a line of its own.
class GameManager final : public Slot::GameManager {
public:
    GameManager(const Slot::Client& client, CylinderReels& reels, Slot::WinPopup& winPopup, Paytable paytable);

    /// A big win's cells loop under its popup, in autoplay too.
    WinShow ShowFor(const Slot::SpinResult& result) const override;

private:
    Slot::GameInit ReadInit(const Json& message) override;
    Slot::SpinResult ReadResult(const Json& message) override;
    Slot::CardContent DescribeSymbol(int symbolId) const override;
    void OnInitialized() override;

    Paytable paytable;
};

} // namespace Platform::Games::SL_KIRO
