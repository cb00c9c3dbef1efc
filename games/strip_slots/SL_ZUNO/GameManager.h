#pragma once

#include "Nudge.h"
#include "WinPopups.h"
#include "kit/buffer_reels/BigWinPopup.h"
#include "kit/buffer_reels/Paytable.h"
#include "kit/slot_client/GameManager.h"

namespace Platform::Games::SL_ZUNO {

/// The rules page, with the game's own texts.
BufferRow::Paytable BuildPaytable(Node& page);

/// Of the total pay, from which a win gets the big-win popup.
constexpr double BigWinMultiplierThreshold = 500;

/// The common round with what this game adds: a base-game spin that the server leaves open for a nudge, free spins on
/// the full board with the balance frozen, the jackpot after the wins, and a restart that resumes a nudge or free
/// spins from the server's state. The money bag and the U-spin wheel are never shown; their wins stay out of the
/// shown balance until the round is settled.
class GameManager final : public Slot::GameManager {
public:
    GameManager(const Slot::Client& client, Reels& reels, NudgeController& nudges, WinPopups& popups,
                BufferRow::Paytable paytable);

    Slot::ControlState Controls() const override;
    double DisplayBalance() const override;
    bool IsAwaitingNudge() const { return awaitingNudge; }
    /// A nudge button was pressed; nothing unless a nudge is offered.
    void ExecuteNudge(int reel, std::string direction);
    GameAudio& Audio() const { return *client.audio; }
    /// The free spins left as the count shows them: as a restarted game's server named them until a free spin's
    /// answer arrives, then as the round counts them.
    int CountShown() const { return resumedCount.value_or(runs.FreeSpinCounts().remaining); }
    /// The jackpot, retrigger and award screens, for the presenter.
    Routine PlayFreeSpinsTrigger(int spins);
    Routine PlayFreeSpinsEnd(double total);

    static constexpr float NudgeTimeout = 5;
    static constexpr float TriggerHighlightSeconds = 2;
    static constexpr float BottomWinCountUpSeconds = 0.8f;

private:
    /// The wins of the result last presented, which a free-spins trigger highlights.
    std::vector<WinLine> landedLines;
    Slot::GameInit ReadInit(const Json& message) override;
    /// Five reels of any symbol of the table but the scatter.
    Matrix StartMatrix() const override;
    Slot::SpinResult ReadResult(const Json& message) override;
    Slot::CardContent DescribeSymbol(int symbolId) const override;
    Answer<Json> StartSpin() override;
    void OnInitialized() override;
    void OnBetChanged() override;
    void OnResultArrived() override;
    void OnDisconnected() override;
    void EndFailedRound(const RoundFailure& failure) override;
    WinShow ShowFor(const Slot::SpinResult& result) const override;
    bool ShowsWinLines(const Slot::SpinResult& result) const override;
    /// The round's result awards free spins outside them.
    bool TriggersFreeSpins() const;
    double ShownWin(const Slot::SpinResult& result) const override;
    void ShowWinReadout(const Slot::SpinResult& result) override;
    Routine PresentResult() override;
    void OnRoundEnded(const Slot::SpinResult& result) override;
    Task<bool> PrepareNextRound(Slot::SpinResult finished) override;

    /// Counts the win read-out up to what the auto-play run won, once the run is over.
    void ShowAutoPlayTotal();
    /// The base game's win read-out outside auto play: held back while a big win's popup is due or up, and counted
    /// up once it has closed.
    bool ShowsBottomWin() const { return !runs.IsInFreeSpins() && !inAutoPlayRun; }
    void ShowBottomWin(double target);
    /// Nothing while a count toward the same amount runs.
    void StartBottomCountUp(double target);
    /// From the amount shown to `target` in `BottomWinCountUpSeconds`, with the count's loop and its end; a lower or
    /// equal amount shows at once.
    void AnimateWinUpdate(double target);
    void KillBottomCount();
    void ResetWinDisplay();
    Routine PlayNudgeRound();
    /// The menu stays shut from a nudge's offer to the presentation of its answer.
    void Update() override;
    void LockMenuForNudge() const;
    /// Whether a nudge's answer reads as a whole result; one that does not is logged and left like no answer.
    bool IsReadableAnswer(const Json& message) const;
    /// Ends the open nudge with the server-error popup; the offered result stays to be settled.
    void HandleNudgeFailure(const std::string& message);
    Routine ResumeFreeSpins(int remaining, double won);
    /// Puts an open nudge aside: its reel back where it stood, its choice forgotten, its buttons off.
    void AbandonNudge();
    /// A lost link forgets the free spins' start that a restarted game offered, and hides its button.
    void ClearFreeSpinStart();
    Routine RestorePendingNudge();
    bool ReadPendingNudge(const Json& pending);

    Ref<Reels> zunoReels;
    Ref<NudgeController> nudges;
    Ref<WinPopups> popups;
    BufferRow::Paytable paytable;
    /// The game's part of the result in hand.
    ZunoResult zuno;
    std::optional<ServerState> resumed;
    std::optional<int> resumedCount;
    bool awaitingNudge = false;
    bool isNudging = false;
    /// The session reported a socket error during the nudge.
    bool linkFailed = false;
    std::optional<NudgeMove> chosenNudge;
    int nudgedReelIndex = -1;
    RoutineHandle resumeStart;
    /// The balance as the free spins began, shown until they end.
    std::optional<double> frozenBalance;
    /// Resumed free spins show their total so far, which each of their spins then brings up to date.
    bool showsFreeSpinsTotal = false;
    /// The free spins that wait for their start button.
    SpinPlacePress start;
    /// The base-game wins of the auto-play run under way, shown as one amount when it ends.
    bool inAutoPlayRun = false;
    /// A trigger's cells are shown before the free spins' award.
    bool isHighlightingTrigger = false;
    double autoPlayWinTotal = 0;
    Tween bottomWinCount;
    double winTweenTarget = 0;
    /// A big win's popup is due or up: the win waits in `pendingBottomWin`.
    bool holdsBottomWin = false;
    std::optional<double> pendingBottomWin;
};

/// Free spins as the round enters and leaves them, with the count of those left over the reels.
class FreeSpinScreens final : public Slot::FreeSpinPresenter {
public:
    FreeSpinScreens(GameManager& game, Node& board);

    Routine Announce(int spins) override;
    void ShowCount(int played, int total) override;
    Routine Conclude(double totalWin, int spinsUsed) override;

private:
    Ref<GameManager> game;
    Ref<Node> banner;
    SpriteDigits count;
};

} // namespace Platform::Games::SL_ZUNO
