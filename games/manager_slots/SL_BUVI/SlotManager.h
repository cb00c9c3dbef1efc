#pragma once

#include "BonusManager.h"
#include "FreeSpinFeatures.h"
#include "kit/slot_manager/FreeSpinControls.h"
#include "kit/slot_manager/SlotManager.h"

namespace Platform::Games::SL_BUVI {

/// What the scene gives the round beside the reels and their wins.
struct RoundParts {
    Ref<TycoonWins> wins;
    Ref<TycoonCharacter> character;
    Ref<FreeSpinFeatures> features;
    Ref<BonusManager> bonusManager;
    Ref<Managed::FreeSpinControls> freeSpins;
    /// The glow behind each reel while it holds in the anticipation.
    std::vector<Ref<ImageAnimation>> reelBgs;
    Ref<Node> background;
};

/// The template's round with the board bonus, the free spins of the magic dice and the golden change, in the order
/// in which a spin meets them after its reels.
class SlotManager : public Managed::SlotManager {
public:
    SlotManager(const Managed::Client& client, Managed::Reels& reels, RoundParts parts);
    /// The counter and the start of free spins, which need the slot manager to be made.
    void Attach(Managed::FreeSpinControls& freeSpins);

    int freeSpinsRemaining = 0;
    double FreeSpinsRoundWinTotal() const { return _freeSpinsRoundWinTotal; }

    float bonusZoomInDuration = 0.3f;
    float bonusZoomOutDuration = 0.1f;
    float bonusZoomScaleLandscape = 1.2f;
    float bonusZoomScalePortrait = 0.9f;
    float mainSlotFreeSpinOffsetX = 190;

private:
    void OnInit(const Json& message) override;
    void OnRoundStart() override;
    Managed::Wins ReadPayload(const Json& message) override;
    void OnResultLaid() override;
    Routine BeforeReelStop(int reel) override;
    Routine AfterReelStop(int reel) override;
    Routine PlayFeatures() override;
    Routine PresentWins() override;
    Routine AfterRound() override;

    Routine PlayBoardBonus();
    Routine PlayFreeSpinTrigger();
    Routine PlayGoldenChange();
    Routine PlayWinPopup();
    Routine PlayFreeSpinRound();
    Routine EndFreeSpins();
    Routine ShowPopup(Managed::WinPopupType type, double amount);
    void ZoomBoard(float boardScale, float backgroundScale, float seconds);

    RoundParts parts;
    Payload payload;
    int rollsCount = 0;
    double _freeSpinsRoundWinTotal = 0;
    bool isBonus = false;
    std::set<std::pair<int, int>> _goldenTycoonPositions;
    std::optional<int> reel3ScatterRow, reel4ScatterRow;

    // The anticipation, while the reels stop.
    int bonusSymbolCount = 0;
    bool bonusThresholdReached = false;
    bool playZoomThisReel = false;
    float boardRestScale = 1;
    float backgroundRestScale = 1;
    bool isPopupClosed = false;
};

} // namespace Platform::Games::SL_BUVI
