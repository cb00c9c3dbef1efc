#pragma once

#include "FreeGameView.h"
#include "GenieWheelView.h"
#include "InitDataConverter.h"
#include "SlotView.h"
#include "kit/buffer_reels/BigWinPopup.h"
#include "kit/buffer_reels/BufferRowGame.h"
#include "kit/buffer_reels/Paytable.h"
#include "kit/buffer_reels/SymbolCard.h"
#include "kit/buffer_reels/WinPresenter.h"

namespace Platform::Games::SL_ZEKU {

/// The rules page, with the game's own texts.
BufferRow::Paytable BuildPaytable(Node& page);

/// Of the total bet, from which a win is a big win.
constexpr double BigWinMultiplierThreshold = 10;

struct FeatureViews {
    Ref<BigWinPopup> bigWin;
    Ref<GenieWheelView> wheel;
    Ref<FreeGameView> freeGames;
};

/// The ways round on the buffer-row reels, with the genie wheel that a result can trigger: the prize stays out of the
/// balance until the wheel has landed and the reels are back; a cash prize is counted up in the winner panel, free
/// games start by themselves under the wheel's music and end in the winner panel.
class GameManager final : public BufferRowGameManager {
public:
    GameManager(const Slot::Client& client, SlotView& reels, const FeatureViews& views, BufferRow::Paytable paytable);

    Slot::ControlState Controls() const override;
    bool IsInGenieWheel() const { return isInGenieWheel; }
    /// Board cells whose animation plays now.
    int PlayingCells() const { return slotView->Wins().PlayingCells(); }

    // The free games, which the wheel enters itself.

    void ShowFreeGamesCount(int played, int total) override;
    Routine ConcludeFreeGames(double roundWin, int) override;

private:
    Slot::GameInit ReadInit(const Json& message) override;
    Slot::SpinResult ReadResult(const Json& message) override;
    Slot::CardContent DescribeSymbol(int symbolId) const override;
    void OnInitialized() override;
    void OnBetChanged() override;
    void OnResultArrived() override;
    void OnRoundEnded(const Slot::SpinResult&) override;
    Routine PresentResult() override;
    Routine PresentFeatures() override;
    Routine DelayBeforeNextRound() override;
    double ShownWin(const Slot::SpinResult& result) const override;

    Routine GenieWheelRoutine();
    Routine CashLandingRoutine(GenieWheelData wheel);
    Routine FreeGamesLandingRoutine(GenieWheelData wheel);
    Routine WinnerPanelRoutine(double amount);
    Routine PlayRetriggerSequence();
    void StartFreeSpins(int spins);

    Ref<SlotView> slotView;
    FeatureViews views;
    BufferRow::Paytable paytable;
    std::vector<WheelSlice> wheelSlices;
    SpinPlacePress wheelStart, winnerTake;
    /// The extras of the result in hand.
    Outcome pending;
    bool isInGenieWheel = false;
    /// The winner's take stands in the spin button's place, usable or not.
    bool isWinnerTakeShown = false;
    bool retriggerPending = false;
    /// The free games have just been started by the wheel.
    bool freeSpinsJustStarted = false;
    /// The wheel's cash has landed: an autoplay that the wheel broke into goes on without the wait between rounds.
    bool cashJustLanded = false;
    /// The wheel's cash, shown as the round's win once it has landed.
    std::optional<double> releasedWheelPrize;
};

} // namespace Platform::Games::SL_ZEKU
