#pragma once

#include "SlotView.h"
#include "kit/classic_slot/FreeGamesPanels.h"
#include "kit/classic_slot/GameManager.h"
#include "kit/classic_slot/LineConverter.h"
#include "kit/widgets/StarFountain.h"

namespace Platform::Games::SL_YEBU {

/// A celebration in frames over the reels, with its amount; it ends after its second loop.
class BigWinAnimation : public Component {
public:
    static BigWinAnimation& Build(Node& layer, Interface& ui, GameAudio& audio);
    BigWinAnimation(Node& root, Interface& ui, GameAudio& audio);

    /// Ends after the second loop of its frames.
    Routine Play(double amount);
    bool IsPlaying() const { return playing; }

private:
    Ref<Interface> ui;
    Ref<GameAudio> audio;
    Ref<Node> root;
    Ref<ImageAnimation> frames;
    Ref<StarFountain> stars;
    Ref<Label> amountText;
    bool playing = false;
};

/// The round on five reels of three rows and 15 lines: it turns for the least time of its speed, celebrates a win of
/// 500 stakes, and plays free games that the client counts from the award.
class GameManager final : public Classic::GameManager {
public:
    GameManager(const RoundParts& parts, SlotView& view, Slot::SymbolInfoCard& card, FreeGamesPanels& panels,
                BigWinAnimation& bigWin);

    bool IsPresenting() const override { return waitingForSpecialWin || panels->IsBusy(); }
    double ShownWin(const Outcome& outcome) const override {
        return isInFreeSpins ? freeGamesTriggerWin + totalFreeSpinWin : outcome.winAmount;
    }

    /// Where the paytable's pays are rewritten once the init has told them.
    Ref<Node> rules;

private:
    Setup ReadInit(const Json& message) override;
    Outcome ReadResult(const Json& message) override;
    Json SpinPayload() const override { return {{"betIndex", BetIndex()}, {"isFreeSpin", isInFreeSpins}}; }
    bool MaySpin() const override { return !waitingForFreeSpinStart && !(lastResult && Triggers()); }
    bool IsPaidSpin() const override { return !isInFreeSpins; }
    bool MayStop() const override { return !isInFreeSpins; }
    void OnBetChanged() override { view->OnBetChanged(); }
    Routine PresentResult() override;
    void ProcessSpinResult() override;

    bool Triggers() const { return current.freeSpinData && current.freeSpinData->isTriggered; }
    Routine BigWinTimer(Outcome awaited);
    bool AwardsFreeGames() const override { return Triggers(); }
    Routine CelebrateAward() override;
    Routine StartFreeSpins() override;
    int FreeGamesWonAgain() const override;
    Routine ContinueFreeSpinsAfterRetrigger(int spins) override;
    int FreeSpinsLeft() const override { return freeSpinsRemaining; }
    Routine EndFreeSpins() override;
    void CompleteFreeSpinPresentation() override;
    void WriteRules() const;
    Slot::CardContent DescribeSymbol(int symbolId) const;

    static constexpr double bigWinMultiplierThreshold = 500;

    Ref<SlotView> view;
    Ref<FreeGamesPanels> panels;
    Ref<BigWinAnimation> bigWin;
    GameConfig gameConfig;
    SpinResult current;
    bool waitingForSpecialWin = false;
    int freeSpinsRemaining = 0, freeSpinsUsed = 0, totalFreeSpinsAwarded = 0;
    double totalFreeSpinWin = 0, freeGamesTriggerWin = 0;
};

} // namespace Platform::Games::SL_YEBU
