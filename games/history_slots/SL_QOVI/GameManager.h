#pragma once

#include "BigWinPopup.h"
#include "Paytable.h"
#include "SlotView.h"
#include "kit/slot_client/GameManager.h"

namespace Platform::Games::SL_QOVI {

/// The common round on three reels with blanks: every spin is paid, and the shown balance counts to the server's as
/// the reels land.
class GameManager final : public Slot::GameManager {
public:
    GameManager(const Slot::Client& client, SlotView& slotView, BigWinPopup& winPopup, Paytable paytable);

    Slot::ControlState Controls() const override;

private:
    Slot::GameInit ReadInit(const Json& message) override;
    Slot::SpinResult ReadResult(const Json& message) override;
    Slot::CardContent DescribeSymbol(int symbolId) const override;
    void OnInitialized() override;
    void OnBetChanged() override;

    Ref<SlotView> slotView;
    Paytable paytable;
    Configuration configuration;
};

} // namespace Platform::Games::SL_QOVI
