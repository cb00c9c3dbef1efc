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
    /// One behind each reel, lit while two coins have landed and the last reel is still to come.
    std::vector<Ref<Node>> redSlotBgs;
    Event<> onSetup;

private:
    void OnInit(const Json& message) override;
    Routine BeforeRequest() override;
    Managed::SymbolGrid ReadGrid(const Json& message) override;
    Managed::Wins ReadPayload(const Json& message) override;
    void OnResultLaid() override;
    Routine BeforeReelStop(int reel) override;
    void OnReelStopped(int reel) override;
    void SetRedBackgrounds(float alpha);
    Routine PlayFeatures() override;
    Routine PresentWins() override;
    double Award() const;
    /// A win of 0 reads 0.00 too.
    bool ShowsWinCaption(double) const override { return true; }
    double BetValue() const;

    Ref<ReelWins> wins;
    Ref<BonusManager> bonusManager;
    Ref<WinPresentation> popups;
    GameSetup setup;
    Payload payload;
    int bonusCount = 0;
};

} // namespace Platform::Games::SL_WERN
