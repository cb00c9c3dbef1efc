#pragma once

#include "FreeGameView.h"
#include "HoldAndSpinView.h"
#include "InitDataConverter.h"
#include "MixoReels.h"
#include "kit/buffer_reels/BufferRowGame.h"

namespace Platform::Games::SL_MIXO {

/// From this multiple of the stake a win is a big win.
constexpr double BigWinMultiplierThreshold = 500;

/// The common round on the buffer-row reels with lines from the init: mystery cells open after the last reel, orbs
/// show their prizes, a free-spin trigger holds its scatters for 3.5 s, and a retrigger counts the total up.
class GameManager final : public BufferRowGameManager {
public:
    GameManager(const Slot::Client& client, MixoReels& reels, BigWinPopup& bigWin, FreeGameView& freeGames,
                HoldAndSpinView& holdAndSpin);

    Slot::ControlState Controls() const override;

private:
    Slot::GameInit ReadInit(const Json& message) override;
    Slot::SpinResult ReadResult(const Json& message) override;
    Slot::CardContent DescribeSymbol(int symbolId) const override;
    /// Drawn from the init's symbols but the orb and the mystery gate, which only the server's answers place.
    Matrix StartMatrix() const override;
    void OnInitialized() override;
    void OnResultArrived() override;
    Routine LandReels(Matrix matrix) override;
    /// A spin that starts free spins or the hold-and-spin shows none of its lines; its win is read out, and a big one
    /// celebrated, before the feature begins.
    bool ShowsWinLines(const Slot::SpinResult& result) const override;
    Routine PresentResult() override;
    Routine PresentFeatures() override;
    double ShownWin(const Slot::SpinResult& result) const override;
    /// The hold-and-spin shows its prizes on its own panels: the win stays cleared from its first respin on.
    void ShowWinAtRoundEnd(const Slot::SpinResult& result) override;
    /// The menu stays shut from the free spins' award to their take press.
    Task<bool> PrepareNextRound(Slot::SpinResult finished) override;
    void EndFailedRound(const RoundFailure& failure) override;

    /// From the trigger's start press to the take press; the round is counted as one.
    Routine PlayHoldAndSpin();
    float HoldSpinDuration() const;
    /// A base-game spin that awards free spins, or one that starts the hold-and-spin.
    bool StartsFeature(const Slot::SpinResult& result) const;

    Ref<MixoReels> mixo;
    Ref<BigWinPopup> bigWin;
    Ref<FreeGameView> freeGames;
    Ref<HoldAndSpinView> holdAndSpin;
    bool isInHoldAndSpin = false;
    /// The round that ends played a hold-and-spin.
    bool hasPlayedHoldAndSpin = false;
    Roles roles;
    /// The init's count of lines, as the line readout shows it.
    int activeLine = 0;
    std::optional<Outcome> outcome;
    /// The total of free spins before a retrigger of the result in hand.
    std::optional<int> retriggerTotalBefore;
};

} // namespace Platform::Games::SL_MIXO
