#pragma once

#include "FreeGameView.h"
#include "InitDataConverter.h"
#include "MixoReels.h"
#include "kit/slot_client/GameManager.h"

namespace Platform::Games::SL_MIXO {

/// From this multiple of the stake a win is a big win.
constexpr double BigWinMultiplierThreshold = 500;

/// The common round on the buffer-row reels with lines from the init: mystery cells open after the last reel, orbs
/// show their prizes, a free-spin trigger holds its scatters for 3.5 s, and a retrigger counts the total up.
class GameManager final : public Slot::GameManager {
public:
    GameManager(const Slot::Client& client, MixoReels& reels, BigWinPopup& bigWin, FreeGameView& freeGames);

    Slot::ControlState Controls() const override;

private:
    Slot::GameInit ReadInit(const Json& message) override;
    Slot::SpinResult ReadResult(const Json& message) override;
    Slot::CardContent DescribeSymbol(int symbolId) const override;
    Json SpinPayload() const override { return {{"betIndex", BetIndex()}}; }
    void OnInitialized() override;
    void OnResultArrived() override;
    Answer<Json> StartSpin() override;
    Routine LandReels(Matrix matrix) override;
    Routine PresentFeatures() override;
    double ShownWin(const Slot::SpinResult& result) const override;

    Ref<MixoReels> mixo;
    Ref<BigWinPopup> bigWin;
    Ref<FreeGameView> freeGames;
    Roles roles;
    std::optional<Outcome> outcome;
    /// The total of free spins before a retrigger of the result in hand.
    std::optional<int> retriggerTotalBefore;
};

} // namespace Platform::Games::SL_MIXO
