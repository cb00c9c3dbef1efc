#pragma once

#include "BonusWheelManager.h"
#include "FishingBonusManager.h"
#include "kit/slot_manager/SlotManager.h"

namespace Platform::Games::SL_QERN {

/// Adds to the template's round the anticipation, the wheel with what it leads to, and the free games.
class SlotManager : public Managed::SlotManager {
public:
    /// `reelBgs` has each reel's anticipation background.
    SlotManager(const Managed::Client& client, Managed::Reels& reels, Managed::WinLines& winLines,
                std::vector<Ref<ImageAnimation>> reelBgs);

private:
    void OnInit(const Json& message) override;
    Managed::Wins ReadPayload(const Json& message) override;
    void OnResultLaid() override;
    Routine BeforeReelStop(int reel) override;
    void OnReelStopped(int reel) override;
    Routine PlayFeatures() override;
    Routine PresentWins() override;
    Routine AfterRound() override;

    Routine PlayFreeGames();
    Routine ChooseFreeGames();
    bool OffersChoice() const { return payload.pendingFreeGamesChoice && !payload.freeGamesOptions.empty(); }
    /// In the reels from `firstReel` to `lastReel`.
    int CountBonusSymbols(int firstReel, int lastReel) const;

    std::vector<Ref<ImageAnimation>> reelBgs;
    Ref<BonusStart> start;
    Ref<BonusWheelManager> bonusWheelManager;
    Ref<FreeSpinManager> freeSpinManager;
    Ref<FishingBonusManager> fishingBonusManager;
    Payload payload;
    int scatterId = -1;
};

} // namespace Platform::Games::SL_QERN
