#pragma once

#include "Features.h"
#include "InitDataConverter.h"
#include "SlotView.h"
#include "kit/buffer_reels/BufferRowGame.h"
#include "kit/buffer_reels/Paytable.h"
#include "kit/buffer_reels/WinPresenter.h"

namespace Platform::Games::SL_LOFA {

/// The rules page, with the game's own texts.
BufferRow::Paytable BuildPaytable(Node& page);
/// What the card beside a tapped symbol says.
Slot::CardContent SetupCardContent(int symbolId, const Slot::GameConfig& config, double bet);

struct FeatureViews {
    Ref<FeaturePopupView> popups;
    Ref<SandbellPickView> bells;
    Ref<BallGalePickView> balls;
    Ref<FreeGameView> freeSpins;
};

/// The 20-line round on the buffer-row reels: a near-miss respin of one reel, then the line wins, the bell pick, the
/// ball pick and the free-spins trigger in that order. The balance holds through the picks and rises by each prize as
/// it is paid; through free spins it holds at what it was when they began.
class GameManager final : public BufferRowGameManager {
public:
    GameManager(const Slot::Client& client, SlotView& reels, Slot::WinPopup& none, const FeatureViews& views,
                BufferRow::Paytable paytable);

    Slot::ControlState Controls() const override;
    double DisplayBalance() const override { return balanceHeld ? heldBalance : wallet.Balance(); }
    // Free spins that will not reach their total leave the readout to the server's balance.
    void EndBalanceHold() override {
        balanceHeld = false;
        client.ui->UpdateBalanceDisplay(wallet.Balance());
    }
    /// While the respun reel turns, a stop lands it at once; otherwise as every spin.
    void RequestStop() override;
    /// The respun reel takes a stop press too.
    bool TurnsForStop() const override { return respinInProgress || Slot::GameManager::TurnsForStop(); }
    bool IsRespinning() const { return respinInProgress; }
    /// The paying symbol of each win line of the last result, in the server's order, joined by commas.
    std::string WinLineSymbols() const;

    // The free spins.

    Routine AnnounceFreeGames(int) override { return PlayFreeSpinsTrigger(); }
    void ShowFreeGamesCount(int played, int total) override { views.freeSpins->WriteCounter(played, total); }
    Routine ConcludeFreeGames(double totalWin, int) override;
    Routine PlayFreeSpinsTrigger();

private:
    Slot::GameInit ReadInit(const Json& message) override;
    Slot::SpinResult ReadResult(const Json& message) override;
    Slot::CardContent DescribeSymbol(int symbolId) const override;
    void OnInitialized() override;
    void OnBetChanged() override;
    Answer<Json> StartSpin() override;
    Routine LandReels(Matrix matrix) override;
    Routine PresentResult() override;
    Routine PresentFeatures() override;
    /// A round with a pick in the base game reads the pick prizes paid so far, as the feature's total showed them, and
    /// all that the spin paid once its picks are over.
    double ShownWin(const Slot::SpinResult& result) const override;

    Routine PlayMysteryRespin(RespinData respin, Matrix final, bool stoppedQuick);
    Routine PlaySandbellPick(SandbellPickData bell);
    Routine PlayBallGalePick(BallGalePickData ball);
    Routine PlayRetrigger(int added);
    void ShowPickPrize(double prize);
    /// Until the player takes a total that the feature popup shows.
    Routine WaitForTake();
    /// While a pick plays over the board, a tap on a cell opens no symbol card.
    void BlockSymbolTaps(bool blocked);

    Ref<SlotView> buffer;
    FeatureViews views;
    BufferRow::Paytable paytable;
    FeatureConfig features;
    /// The features of the result in hand.
    Outcome pending;
    int shownTotalSpins = 0;
    bool balanceHeld = false;
    double heldBalance = 0;
    /// Whether the round in hand plays a pick in the base game, and the pick prizes paid in it so far.
    bool pickRound = false;
    double pickPaidSoFar = 0;
    bool picksDone = false;
    bool respinInProgress = false;
    bool respinStopAsked = false;
    /// Under autoplay the respun reel is left to land; the button is the autoplay's stop.
    bool respinUnderAutoPlay = false;
};

/// The game has no big-win popup.
class NoBigWin : public Slot::WinPopup {
public:
    Routine ShowBigWin(double, double) override { co_return; }
};

} // namespace Platform::Games::SL_LOFA
