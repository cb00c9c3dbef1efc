#pragma once

#include "BonusManager.h"
#include "WinPresentation.h"
#include "kit/slot_manager/SlotManager.h"

namespace Platform::Games::SL_WERN {

/// Three reels that start a tenth of a second apart, the coin whirl after the reels, and then the line wins.
class SlotManager : public Managed::SlotManager {
public:
    SlotManager(const Managed::Client& client, Managed::Reels& reels, ReelWins& wins, BonusManager& bonus,
                WinPresentation& popups);

    const GameSetup& Setup() const { return setup; }
    Event<> onSetup;

private:
    void OnInit(const Json& message) override;
    Managed::SymbolGrid ReadGrid(const Json& message) override;
    Managed::Wins ReadPayload(const Json& message) override;
    Routine PlayFeatures() override;
    Routine PresentWins() override;
    double BetValue() const;

    Ref<ReelWins> wins;
    Ref<BonusManager> bonusManager;
    Ref<WinPresentation> popups;
    GameSetup setup;
    Payload payload;
};

} // namespace Platform::Games::SL_WERN
