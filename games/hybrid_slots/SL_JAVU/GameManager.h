#pragma once

#include "BigWinPanel.h"
#include "PaylineDrawing.h"
#include "Paytable.h"
#include "SantaCrossing.h"
#include "SlotBehaviour.h"
#include "kit/slot_client/GameManager.h"

namespace Platform::Games::SL_JAVU {

/// The round of the game: the reels stop on the server's symbols with Santa standing in the columns that he fills and
/// the original symbols where gifts will land; then Santa plays, the sleigh throws the gifts, and the wins of the final
/// symbols count up. Big wins are the base game's alone, and the balance holds still through free games until they
/// are taken. A result that is late by 12 seconds fails the round, and shows when it comes.
class GameManager final : public Slot::GameManager {
public:
    static constexpr float resultTimeout = 12;

    GameManager(const Slot::Client& client, SlotBehaviour& board, BigWinPanel& bigWins, SantaCrossing& sleigh,
                PaylineDrawing& paylines, Paytable paytable);

    double DisplayBalance() const override;
    Slot::ControlState Controls() const override;
    /// A stop press ends the suspense of the reels still to land.
    bool StopHurriesLanding() const override { return true; }
    bool IsWaitingForLateResult() const { return waitingForLateResult; }
    /// Lets go of the balance held through free games, once they are taken, and shows the server's. One that is not
    /// the held balance with the free games' total, which starts with the win of the round that awarded them, is
    /// logged.
    void ReleaseBalance(double totalWin);
    /// The free games' total, grouped by thousands, with the digits after the point of the round that awarded them.
    std::string FormatFreeGamesWin(double amount) const;

    /// Why a run of autoplay cannot start before its first round is asked for: a run under way, no init yet, no link,
    /// or a balance short of the bet, each logged as a refused run is; nothing when the run may be tried.
    std::string RefuseAutoPlay() const;

    /// A round that failed within free games, or at their start, dropped them.
    Event<> onFreeGamesDropped;

private:
    Slot::GameInit ReadInit(const Json& message) override;
    Slot::SpinResult ReadResult(const Json& message) override;
    Slot::CardContent DescribeSymbol(int symbolId) const override;
    Matrix StartMatrix() const override;
    void OnInitialized() override;
    void OnResultArrived() override;
    /// The round's end writes the readout in its own digits, leaving a count still on its way alone.
    void ShowWinAtRoundEnd(const Slot::SpinResult&) override {}
    void OnRoundEnded(const Slot::SpinResult& result) override;
    void OnServerBalanceSync(double amount) override;
    void EndFailedRound(const RoundFailure& failure) override;
    void EndBalanceHold() override;
    bool HoldsRounds() const override { return waitingForLateResult; }
    void OnStakeRefused() override;
    void OnAutoPlayRefused(Slot::StartRefusal refusal) override;

    Routine TurnReels(std::optional<Answer<Json>> answer) override;
    Routine LandReels(Matrix matrix) override;
    float PauseBeforeNextRound() const override;
    Task<bool> PrepareNextRound(Slot::SpinResult finished) override;
    Routine PresentResult() override;
    double ShownWin(const Slot::SpinResult& result) const override;
    Routine PresentSanta();
    Routine CountUp(double from, double to);
    void ShowCounted(double from, double to, float progress) const;
    Routine PresentGifts();

    void Update() override;
    void TakeLateResult();
    Outcome ReadOutcome(const Json& message, std::string_view text) const;
    /// With the digits after the point that the server wrote the round's win with.
    void ShowWin(double amount) const;

    Ref<SlotBehaviour> board;
    Ref<BigWinPanel> bigWins;
    Ref<SantaCrossing> sleigh;
    Ref<PaylineDrawing> paylines;
    Paytable paytable;
    JavuConfig javuConfig;
    Extras extras;
    std::optional<double> heldBalance;
    /// A balance that the server pushed while free games hold theirs: it shows until they are taken.
    std::optional<double> pushedWhileHeld;
    /// The win of the round that awarded the free games that hold the balance: their total starts with it.
    double triggerWin = 0;
    /// The digits of the free games' total: the awarding round's, then those of each free game's result.
    int freeGamesDecimals = 2;
    std::optional<Answer<Json>> lateAnswer;
    /// The readout's count-up of the round's win, and the amount it ends on.
    RoutineHandle counting;
    double counted = 0;
    std::string resultText;
    bool waitingForLateResult = false;
};

} // namespace Platform::Games::SL_JAVU
