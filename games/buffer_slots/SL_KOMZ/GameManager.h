#pragma once

#include "FramesView.h"
#include "InitDataConverter.h"
#include "kit/buffer_reels/BigWinPopup.h"
#include "kit/buffer_reels/BufferReels.h"
#include "kit/buffer_reels/BufferRowGame.h"
#include "kit/buffer_reels/Paytable.h"
#include "kit/buffer_reels/SymbolCard.h"
#include "kit/buffer_reels/WinPresenter.h"
#include "kit/free_games/FeaturePopupView.h"
#include "kit/free_games/FreeGameView.h"

namespace Platform::Games::SL_KOMZ {

/// The rules page, with the game's own texts.
BufferRow::Paytable BuildPaytable(Node& page);

/// Of the total pay, from which a win is a big win.
constexpr double BigWinMultiplierThreshold = 10;

/// What the free games are presented with.
struct FeatureViews {
    Ref<BigWinPopup> bigWin;
    Ref<FreeGameView> freeGames;
    Ref<FeaturePopupView> popups;
    Ref<FramesView> frames;
};

/// The common round on the buffer-row reels, with free games that take the landed result over: a trigger that shows no
/// wins, a start press, then a chain of free games with frames, orange hits and retriggers, and end-frame prizes. The
/// balance readout holds the server's balance after the trigger until the base game is back.
class GameManager final : public BufferRowGameManager {
public:
    GameManager(const Slot::Client& client, BufferReels& reels, const FeatureViews& views,
                BufferRow::Paytable paytable);

    Slot::ControlState Controls() const override;
    double DisplayBalance() const override { return balanceHeld ? heldBalance : wallet.Balance(); }
    // Free games that a failed round or a lost link ends early hold nothing for their end.
    void EndBalanceHold() override {
        balanceHeld = false;
        client.ui->UpdateBalanceDisplay(DisplayBalance());
    }
    const FeatureConfig& Features() const { return features; }

    // The free games (FreeGames.cpp). The remaining count shows at each free game's start.

    Routine AnnounceFreeGames(int) override { return PlayFreeGamesTrigger(); }
    Routine ConcludeFreeGames(double, int) override { return PlayFreeGamesEnd(); }
    /// From the games-awarded popup to the start press.
    Routine PlayFreeGamesTrigger();
    /// End prizes, the server's total, the congratulations and the way back.
    Routine PlayFreeGamesEnd();

private:
    Slot::GameInit ReadInit(const Json& message) override;
    Slot::SpinResult ReadResult(const Json& message) override;
    Slot::CardContent DescribeSymbol(int symbolId) const override;
    void OnInitialized() override;
    void OnBetChanged() override;
    Answer<Json> StartSpin() override;
    Routine PresentResult() override;
    double ShownWin(const Slot::SpinResult& result) const override;

    /// One free game's frames, hits, big win, count and retrigger.
    Routine PlayFreeGame();
    double FreeGameBigWinAmount(const Slot::SpinResult& result, const FreeGamesData& game) const;
    void CountWinDisplay(double from, double to, float seconds);

    Ref<BufferReels> buffer;
    FeatureViews views;
    BufferRow::Paytable paytable;
    FeatureConfig features;
    SpinPlacePress start;
    /// The block of the result in hand, and of the spin that triggered the free games.
    std::optional<FreeGamesData> block, award;
    Matrix triggerMatrix;
    double freeSpinsRoundWin = 0;
    int freeGamesTotalAwarded = 0;
    int freeGamesShownRemaining = 0;
    bool balanceHeld = false;
    double heldBalance = 0;
    /// From the start press to the end of the last free game.
    bool isPlayingFreeGames = false;
    Tween winCount;
};

} // namespace Platform::Games::SL_KOMZ
