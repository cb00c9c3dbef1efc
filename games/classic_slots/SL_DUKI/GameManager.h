#pragma once

#include "BigWinPopup.h"
#include "FreeGameView.h"
#include "InitDataConverter.h"
#include "SlotView.h"
#include "kit/classic_slot/GameManager.h"

namespace Platform::Games::SL_DUKI {

/// The classic round on 27 ways, with a big win's popup and free games from a prize box.
class GameManager final : public Classic::GameManager {
public:
    GameManager(const RoundParts& parts, SlotView& view, Slot::SymbolInfoCard& card, BigWinPopup& popup,
                FreeGameView& freeGames);

    bool InFreeGames() const override { return isInFreeSpins; }
    bool IsPresenting() const override { return Classic::GameManager::IsPresenting() || freeGameView->IsPlaying(); }

private:
    Setup ReadInit(const Json& message) override;
    Outcome ReadResult(const Json& message) override;
    void OnAutoPlayEnded() override;
    void OnDisconnected() override;
    Routine PresentResult() override;
    /// The server's count of the games left, and whether it has ended them.
    void OnFreeSpinClosed(const Outcome& result) override;

    bool AwardsFreeGames() const override {
        return current.freeSpinData && current.freeSpinData->isTriggered && !isInFreeSpins;
    }
    Routine CelebrateAward() override;
    Routine StartFreeSpins() override;
    int FreeSpinsLeft() const override { return freeGamesOver ? 0 : freeSpinsRemaining; }
    Routine EndFreeSpins() override;
    void CompleteFreeSpinPresentation() override;
    Slot::CardContent DescribeSymbol(int symbolId) const;

    static constexpr double bigWinMultiplierThreshold = 500;

    Ref<SlotView> view;
    Ref<BigWinPopup> bigWin;
    Ref<FreeGameView> freeGameView;
    GameConfig gameConfig;
    /// The result of the round under way, with what the round's record leaves out.
    SpinResult current;

    /// The server has said that the free games' round is over.
    bool freeGamesOver = false;
    /// The first award and every retrigger, and the server's running total of the free games.
    int& freeSpinsTotalAwarded = totalFreeSpinsAwarded;
    double& freeSpinsRoundWin = totalFreeSpinWin;
    std::string currentBoxId;
    std::optional<double> currentMultiplier;
};

} // namespace Platform::Games::SL_DUKI
