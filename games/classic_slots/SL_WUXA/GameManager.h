#pragma once

#include "SlotView.h"
#include "kit/classic_slot/FreeGamesPanels.h"
#include "kit/classic_slot/GameManager.h"
#include "kit/classic_slot/LineConverter.h"

namespace Platform::Games::SL_WUXA {

/// The round on five reels of four rows and 40 lines. It spins as long as the answer takes; the free games follow the
/// server's own state of them, so that a player who returns to free games under way goes on where the server stands.
class GameManager final : public Classic::GameManager {
public:
    GameManager(const RoundParts& parts, SlotView& view, Slot::SymbolInfoCard& card, FreeGamesPanels& panels);

    bool IsPresenting() const override { return panels->IsBusy(); }
    double ShownWin(const Outcome& outcome) const override {
        return isInFreeSpins ? totalFreeSpinWin : outcome.winAmount;
    }
    /// From a trigger's arrival until its free games have been presented to the end.
    bool AreFreeSpinControlsLocked() const;
    const GameConfig& Config() const { return gameConfig; }

    /// Where the paytable is written once the init has told the pays.
    Ref<Node> rules;

private:
    Setup ReadInit(const Json& message) override;
    Outcome ReadResult(const Json& message) override;
    Json SpinPayload() const override { return {{"betIndex", BetIndex()}, {"isFreeSpin", isInFreeSpins}}; }
    bool MaySpin() const override;
    bool IsPaidSpin() const override { return !isInFreeSpins; }
    bool MayStop() const override { return !isInFreeSpins; }
    void OnBetChanged() override { view->OnBetChanged(); }
    Routine PresentResult() override;
    bool AwardsFreeGames() const override { return current.freeSpinData && current.freeSpinData->isTriggered; }
    Routine CelebrateAward() override;
    void ProcessSpinResult() override;

    Routine StartFreeSpins() override;
    int FreeGamesWonAgain() const override;
    Routine ContinueFreeSpinsAfterRetrigger(int spins) override;
    int FreeSpinsLeft() const override { return freeSpinsRemaining; }
    Routine EndFreeSpins() override;
    void CompleteFreeSpinPresentation() override;

    void ApplyFreeGamesState(const SpinResult& result);
    /// Free games of so many spins, or as the server's state of them says.
    void AwardFreeSpins(int spins);
    Slot::CardContent DescribeSymbol(int symbolId) const;
    void WriteRules() const;

    Ref<SlotView> view;
    Ref<FreeGamesPanels> panels;
    GameConfig gameConfig;
    /// The result of the round under way, with what the round's record leaves out.
    SpinResult current;
    std::optional<ServerFreeGamesState> currentFreeGamesState;

    int freeSpinsRemaining = 0, freeSpinsUsed = 0, totalFreeSpinsAwarded = 0;
    double totalFreeSpinWin = 0, freeGamesTriggerWin = 0;
};

} // namespace Platform::Games::SL_WUXA
