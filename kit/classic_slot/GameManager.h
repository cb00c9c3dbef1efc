#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/classic_slot/AutoPlay.h"
#include "kit/classic_slot/BetLadder.h"
#include "kit/classic_slot/FailedRound.h"
#include "kit/classic_slot/FreeGamesRun.h"
#include "kit/classic_slot/Initialization.h"
#include "kit/classic_slot/LineReelView.h"
#include "kit/classic_slot/Outcome.h"
#include "kit/popups/PopupManager.h"
#include "kit/reels/ReelView.h"
#include "kit/session/Session.h"
#include "kit/slot_client/SymbolInfoCard.h"

namespace Kit::Classic {

class Interface;

/// Numbers and small policies of a classic round; the defaults are those of the one-line game.
struct RoundOptions {
    /// The least time the reels turn, by speed. Turbo is the longer on purpose: it lands faster, not sooner.
    float normalSpinDuration = 1.5f;
    float turboSpinDuration = 2;
    float quickSpinCycleDuration = 0.8f;
    /// Otherwise the least time is taken once, when the reels start.
    bool readsMinimumEachFrame = true;
    /// Choosing the quick speed while the reels land makes them land quickly.
    bool hurriesOnQuickSpeed = true;
    /// From the start of a quick landing to the round going on; 0 goes on when the reels settle.
    float quickLandingWait = 0;
    /// A win stays shown this long at least before autoplay spins again; 0 waits only the pause.
    float autoPlayWinMinimum = 1;
    /// The stake's lines when the init names none.
    int fallbackLines = 25;
    /// From a stop press to the landing, once the answer is there.
    float stopPressWait = 0.5f;
    /// The ids that answer a spin.
    std::vector<std::string> resultIds = {"ResultData"};
    /// Free games show the balance of their trigger until their end, also when the server sends another meanwhile.
    bool freeGamesHoldBalance = false;
    /// The game has free games, and each spin tells the server whether it is one ("isFreeSpin").
    bool hasFreeGames = false;
    /// The line of each spin as it is sent (see `SpinRequestLine`).
    std::string spinLine = spinRequestLine;
    /// From a big win's landing to its celebration (`PresentWins`).
    float bigWinDelay = 1.5f;
    /// The error popup's title and text for a spin whose answer could not be read at all, which the server may have
    /// played; the player closes it and plays on.
    std::string unreadOutcomeTitle = "Server Error";
    std::string unreadOutcome = "The outcome of the spin could not be read. Your balance is updated by the next spin.";
};

/// The collaborators of a round, made by the scene.
struct RoundParts {
    Session& session;
    Interface& ui;
    PopupManager& popups;
    GameAudio& audio;
    ReelView& reels;
    Slot::SymbolInfoCard& card;
};

/// The round of a classic three-reel slot: the speed and one spin at a time, with its pieces: the init, the bet ladder,
/// autoplay, a run of free games and a failed round. The server decides every outcome; this shows it. A game reads its
/// own messages in `ReadInit` and `ReadResult`, and changes a step by overriding it: they stand in the order in which a
/// round meets them.
class GameManager : public Component {
public:
    GameManager(const RoundParts& parts, RoundOptions options);

    // What the controls ask for; the bet and autoplay are asked of their pieces

    void RequestSpin();
    void RequestStop();
    void SetSpinSpeed(SpinSpeed speed);
    void ExitGame();

    // What the interface reads

    GameState State() const { return currentState; }
    SpinSpeed Speed() const { return currentSpinSpeed; }
    bool IsSpinning() const { return currentState == GameState::Spinning || currentState == GameState::Stopping; }
    bool HasPendingResult() const { return lastResult.has_value(); }
    double Balance() const { return balance; }
    /// The result's win is at least `times` the stake; never without a stake.
    bool WinsStakes(const Outcome& outcome, double times) const;
    /// Also known by name, for whoever drives the game from outside.
    bool IsAtRest() const;
    /// Free games are awarded or under way, until their total is taken.
    virtual bool InFreeGames() const { return freeGamesUnderWay; }
    /// Idle, without autoplay and without free games won or under way: the bet may change and autoplay may start.
    bool IsOpenForChoices() const;
    /// Something of the game's own is shown that the round waits for: by default a big win's celebration.
    virtual bool IsPresenting() const { return waitingForSpecialWin; }
    /// The win that the readouts show for a round: during free spins their running win.
    virtual double ShownWin(const Outcome& outcome) const { return isInFreeSpins ? RunningWin() : outcome.winAmount; }

    // Its pieces

    Initialization init{*this};
    BetLadder bets{*this};
    AutoPlay autoPlay{*this};

protected:
    using Setup = InitSetup;

    /// What a line slot's reels ask of the round: its config, the speed, whether it plays unattended (free spins or
    /// autoplay), and whether the result under way triggers a feature.
    LineViewRound ViewRound(std::function<const GameConfig&()> config, std::function<bool()> featureTriggered) const {
        return {.config = std::move(config),
                .speed = [this] { return currentSpinSpeed; },
                .isUnattended = [this] { return isInFreeSpins || autoPlay.IsAutoPlaying(); },
                .featureTriggered = std::move(featureTriggered)};
    }
    /// Throws when the init cannot be read.
    virtual Setup ReadInit(const Json& message) = 0;
    /// Throws when the answer cannot be used.
    virtual Outcome ReadResult(const Json& message) = 0;
    /// The bet's index, and for a game with free games whether the spin is one of them.
    virtual Json SpinPayload() const;
    /// Whether a stop press is also taken while the reels land, and hurries them (`ReelView::Hurry`).
    virtual bool StopsWhileLanding() const { return false; }
    /// Whether a spin may start now, besides the state, the link and the funds: by default not while free games wait
    /// for their start, nor after a result that awards them, which leads into them.
    virtual bool MaySpin() const { return !waitingForFreeSpinStart && !(lastResult && AwardsFreeGames()); }
    /// After autoplay has ended, for whatever a game shows again then.
    virtual void OnAutoPlayEnded() {}
    /// The reels have settled on the pending result: show it, then `CompleteSpinPresentation`.
    virtual Routine PresentResult();
    /// A free spin has closed; the run of free games goes on from here.
    virtual void OnFreeSpinClosed(const Outcome&) {}
    /// After a paid spin's close: a game that starts free games from the server's state of them starts them here.
    virtual void AwardFreeGames() {}
    /// When a bet change is done, and after every init, which sets the first bet.
    virtual void OnBetChanged() {}
    virtual void OnDisconnected();

    /// After a result's wins have shown: waits while the game shows something of its own, celebrates an award of free
    /// games and closes the round; a round that plays unattended closes after autoplay's pause.
    Routine SpecialFeatures();
    /// The result that has come awards free games (or more of them) now.
    virtual bool AwardsFreeGames() const { return false; }
    /// The award's celebration, before the round closes.
    virtual Routine CelebrateAward() { co_return; }

    // The steps of a run of free games (`PlayFreeGames`), in the order in which it meets them.

    /// Announces the games and ends once the player has asked for them to play.
    virtual Routine StartFreeSpins() { co_return; }
    /// Announces the games won again and ends once the player goes on.
    virtual Routine ContinueFreeSpinsAfterRetrigger(int) { co_return; }
    virtual int FreeSpinsLeft() const { return freeSpinsRemaining; }
    /// Sums the games up and ends once their total has been taken.
    virtual Routine EndFreeSpins() { co_return; }
    /// After the take, with the free games over: what the readouts and controls show again.
    virtual void CompleteFreeSpinPresentation() {}

    /// How `PresentWins` shows a result.
    struct WinPresentation {
        /// A big win keeps the controls off and its readouts back until the reels' first phase has shown; then
        /// `celebrate` plays its amount, after `bigWinDelay`, unless another result has come meanwhile, and the
        /// controls come back.
        bool big = false;
        WinShow show = {};
        std::function<Routine(double)> celebrate = {};
        /// For a win that is not big, once the readouts show it.
        std::function<void()> onWin = {};
        /// Where given, a win that is not big keeps the round `ShowingWin` until the reels' first phase has shown, and
        /// the controls come back after it (the spin button shows meanwhile, unusable but in autoplay), or at once
        /// without a win, when this says so; otherwise they come back as the win shows.
        std::function<bool()> controlsAfterWins = {};
    };
    /// Shows the pending result and its wins, then `SpecialFeatures`.
    Routine PresentWins(WinPresentation presentation);

    /// Closes the round now, or after autoplay's pause; a win shown at that time keeps it a while longer.
    void CompleteSpinPresentation(std::optional<double> winShownAt);
    void SetBalance(double amount);
    double WinTotal(const Outcome& outcome) const;
    /// The win that the readouts show during free spins.
    virtual double RunningWin() const { return totalFreeSpinWin; }

    Ref<Session> session;
    Ref<Interface> ui;
    Ref<PopupManager> popups;
    Ref<GameAudio> audio;
    Ref<ReelView> reels;
    /// The card of a tapped symbol: it closes as the reels start, and shows the pays at each new bet and each init.
    Ref<Slot::SymbolInfoCard> card;
    RoundOptions options;
    /// Plays a run of free games and counts them (`StartFreeGames`, `CountNewFreeGames`, `CountFreeSpinsLeft`).
    FreeGamesRun freeGames{*this};

    std::optional<Outcome> lastResult;
    GameState currentState = GameState::Initializing;
    SpinSpeed currentSpinSpeed = SpinSpeed::Normal;
    bool stopRequested = false;
    /// From `StartFreeGames` until the take of their total; the free spins themselves from the start until the end.
    bool freeGamesUnderWay = false, isInFreeSpins = false;
    /// A free-games step waits for the player: their start, or going on after games won again.
    bool waitingForFreeSpinStart = false;
    /// The games that the free spin under way has won again, set as its result is read and announced once it has
    /// closed (`ContinueFreeSpinsAfterRetrigger`).
    int freeGamesWonAgain = 0;
    /// The count of a run of free games: those left, used and awarded, and the win of their spins.
    int freeSpinsRemaining = 0, freeSpinsUsed = 0, totalFreeSpinsAwarded = 0;
    double totalFreeSpinWin = 0;
    /// A big win's celebration is due or shown.
    bool waitingForSpecialWin = false;
    /// The balance that the readouts show.
    double balance = 0;
    RoutineHandle spinRoutine;

private:
    friend class Initialization;
    friend class BetLadder;
    friend class AutoPlay;
    friend class FreeGamesRun;
    friend class FailedRound;

    /// A tap on a standing symbol opens its card; a tap on a gap, or while the reels turn, closes it.
    void OnSymbolTapped(const SymbolTap& tap);
    void StartSpin();
    Routine SpinRoutine(Answer<Json> answer);
    /// Closes the round of the pending result: the balance (held during free games where `freeGamesHoldBalance` says),
    /// the readouts, then a free spin's `OnFreeSpinClosed`, or after a paid spin `AwardFreeGames`, the free games that
    /// its result awards, or the next round of autoplay.
    void ProcessSpinResult();
    float GetSpinDuration() const;
    Routine CelebrateBigWin(Outcome awaited, std::function<Routine(double)> celebrate);

    /// A refused or unreadable answer.
    FailedRound failure{*this};
    /// The spin's answer until it is read, and a balance pushed after it came: messages come in order, so the push is
    /// the newer figure, and the round ends on it.
    Answer<Json> spinAnswer;
    std::optional<double> pushedAfterAnswer;
};

} // namespace Kit::Classic
