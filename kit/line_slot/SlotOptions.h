#pragma once

#include "kit/line_slot/Records.h"

namespace Kit::LineSlot {

/// When the sound of the turning reels ends.
enum class SpinSound { AtLastStop, AtWins, None };
/// What a return to the window does to the win sound: it plays on, or it stops once the round's win lines have shown
/// (from a spin's start until then the spin's loop plays on), on a regained focus or on a return from a pause too.
/// `StopsOnEitherReturn` takes the focus's and the pause's notices as one time away: a trip that both report stops it
/// once, and whichever says that the game is back ends it.
enum class WinSoundOnReturn { PlaysOn, StopsOnFocus, StopsOnFocusOrResume, StopsOnEitherReturn };
/// How long a spin keeps a return from stopping the win sound: from each round's start until its win lines show, won
/// or not; until the lines of a win show, a round without one keeping it on into the next; or from the first round's
/// start for good, so that a return only stops a sound left from before the first spin.
enum class WinSoundGuard { UntilWinLines, UntilWinningLines, FromFirstSpin };
/// Whether a spin request's payload is `{betIndex}`, a `SentDeta`, or a `Data` of four keys.
enum class SpinPayload { BetIndex, SentDeta, Data };
/// What a spin's press does to the win shown, as it clears the last result and before the balance is checked: the win
/// stays until a round that plays writes its own (`Kept`), or reads 0 at once, so that a spin refused for its balance
/// takes the last win off too (`Zeroed`), or does so outside free spins alone, a run keeping its total
/// (`ZeroedOutsideFreeSpins`).
enum class WinAtPress { Kept, Zeroed, ZeroedOutsideFreeSpins };

/// What the pay-line table of an init after the first changes: nothing, the first init's table staying for all
/// (`Kept`); the cells that a win lights alone, the lines drawn and their buttons keeping the first (`WinCells`); a
/// win's cells and the lines drawn for it, the buttons and the lines that they show keeping the first (`WinLines`); or
/// the buttons, the lines drawn and a win's cells alike (`All`).
enum class LaterInitLines { Kept, WinCells, WinLines, All };

/// Between the result's arrival and the first reel's stop.
struct HoldOptions {
    /// So many waits, after each of which the stop button may end it. A step of 0 is one frame.
    int steps = 5;
    float step = 0.1f;
    /// With turbo on, this instead; 0 is no wait.
    float hurried = 0.01f;
    /// Whether turbo also stops the reels as the stop button does.
    bool hurriesStops = false;
    /// Whether turbo switched on during the waits, which it does not cut short, then stops the reels as the stop
    /// button does.
    bool lateTurboStops = false;
    bool freeSpinsHurry = true;
    /// Of the waits.
    TimeBase clock = TimeBase::Game;
    /// Once the stop button has ended the waits, one more of this length, on the same clock.
    float afterStop = 0;
    /// The stop button stays until the last reel has landed, so that a press as the reels land hurries those still
    /// to stop; a press hides it, and one still pending as the last reel lands is dropped. Otherwise it goes as the
    /// waits end.
    bool stopStaysUntilRest = false;
    /// The stop button stands from the reels' start until the last reel has landed, pressed or not; a press still
    /// pending as it goes is dropped, so that it never hurries the next round.
    bool stopShowsUntilLanded = false;
    /// With one, the reels turn at least this long from the moment they have all started, unless the stop button
    /// ends it, in place of `steps`; then five frames pass, or one after the stop button.
    float minimumSpin = 0;
};

/// The symbols that light up anywhere on the grid when the result has their feature; -1 for none.
struct FeatureSymbols {
    int jackpot = -1;
    int scatter = -1;
    int bonus = -1;
    int freeSpin = -1;
    /// The bonus symbols move whenever the result triggers the bonus, rather than only beside a bonus amount.
    bool bonusOnTrigger = false;
};

/// Times are in seconds. The defaults are those of most line slots.
struct SlotOptions {
    // Bets and texts
    /// The total bet is the line bet times this; 0 counts the server's lines.
    int Lines = 20;
    /// Otherwise the slot pays on ways: its init names no lines, and the bet is the stake (with `Lines` 1).
    bool hasPayLines = true;
    /// Patterns of `FormatNumber`.
    std::string betFormat = {};
    std::string moneyFormat = "F3";
    /// Of the balance as the game opens, until the server gives another; empty is `moneyFormat`.
    std::string openingBalanceFormat = {};
    /// Of the win of 0 as the game opens and as each round starts; empty is `moneyFormat`.
    std::string clearedWinFormat = {};
    /// As each round starts, in place of `clearedWinFormat`, for a game whose win reads otherwise once it has counted.
    std::optional<std::string> roundStartWinFormat = {};
    /// Of the balance as the stake counts down from it; empty is `moneyFormat`.
    std::string debitFormat = {};
    /// Otherwise the win keeps the last round's until the new round shows its own.
    bool winClearsAtSpin = true;
    /// In the form of a round's start (`roundStartWinFormat`, else `clearedWinFormat`), written by the press itself
    /// once the win lines are cleared, whatever a game's `ClearWins` does.
    WinAtPress winAtPress = WinAtPress::Kept;
    /// An init that offers no bet is taken, and the game entered, its first display cut short after the lines with
    /// this line in the log, followed by why; no spin is sent and no bet changes until an init offers one. Empty, such
    /// an init is refused.
    std::string initWithoutBets = {};
    /// The cue of the bet plus and minus buttons; max bet clicks as the other buttons do.
    std::string betCue = "button";
    bool maxBetChecksBalance = false;
    /// Max bet fills the paytable at its bet, as the bet buttons do: all that `RefreshPays` writes. Otherwise that
    /// keeps the bet before until the next change of bet, while the bet's texts and the stake follow max bet.
    bool maxBetRefreshesPays = true;
    /// The init of a new hand-off sets the game up as the first did: the first bet, its texts, the balance and the
    /// pays. Otherwise it is taken as any later init.
    bool handOffSetsUpAgain = false;
    /// Otherwise a later init changes nothing on screen: its pays show at the next bet change. A bet that it no longer
    /// offers, or that now stakes otherwise, is set again all the same.
    bool laterInitRefreshesPays = true;
    LaterInitLines laterInitLines = LaterInitLines::Kept;
    /// They show, animated, until the first spin. Without them the reels start at random.
    SymbolGrid initialMatrix = {};
    /// With a count, the first init draws every cell anew from the first so many symbols' pictures, before the lines
    /// and the texts; without, the cells keep what they showed as the game opened.
    std::optional<int> startSymbolsDrawnFrom = std::nullopt;

    // The spin
    SpinPayload payload = SpinPayload::BetIndex;
    /// Those of a `SentDeta` payload, in every request of the game.
    SentDetaKeys sentDetaKeys = standardSentDeta;
    SpinSound spinSound = SpinSound::AtLastStop;
    /// Every spin's press, an automatic one's too, clicks as a button before its spin sound.
    bool spinPressClicks = false;
    /// The spin button's sound goes with a press alone, of spin or of auto spin: the rounds that auto spin and free
    /// spins start by themselves play none.
    bool spinSoundOnPressOnly = false;
    /// Auto spin goes without the spin press's sound: the press that starts it, and every round it starts.
    bool silentInAutoSpin = false;
    /// The stop button shows as the reels start in a round without turbo that auto spin plays, or one of a free-spin
    /// run, as in a paid one the player starts; otherwise there it shows none.
    bool stopInAutoSpin = false;
    bool stopInFreeSpins = false;
    /// The lines count as shown once the template's `CheckPayoutLineBackend` has run, or a game's own step has called
    /// `LiftWinSoundGuard`.
    WinSoundOnReturn winSoundOnReturn = WinSoundOnReturn::PlaysOn;
    WinSoundGuard winSoundGuard = WinSoundGuard::UntilWinLines;
    /// After each reel's start; with 0 they start together.
    float startGap = 0.1f;
    /// The same in free spins, when it differs.
    std::optional<float> freeSpinStartGap = {};
    /// The stake counts down from the balance for this long; with 0 it leaves at once.
    float debitSeconds = 0.8f;
    /// The stake counts down from the press, as the reels begin to start; otherwise once they have all started.
    bool debitsAtPress = false;
    /// A balance pushed while the stake counts down stops the count, and shows at once; otherwise the count goes on
    /// writing over it until it ends.
    bool syncStopsDebit = true;
    /// The round settles on its answer's balance, over one pushed since, while the balance that the low-balance check
    /// holds is the latest; otherwise it shows the latest.
    bool settlesOnAnswerBalance = false;
    /// With `settlesOnAnswerBalance`, a round that fails ends on the latest balance, which has no answer of its own to
    /// settle on; otherwise on the last answer's.
    bool failedRoundTakesServerBalance = false;
    /// A press takes the session's balance as the one that the stake is checked against, a message's that shows
    /// nowhere among them; otherwise the check holds the balance last shown.
    bool pressTakesServerBalance = false;
    /// The stake counts down from the balance that the press checked it against (`currentBalance`), wherever the bar
    /// stood; otherwise from the balance shown.
    bool debitsFromCheckedBalance = false;
    /// A spin refused for the balance keeps the spin button locked this long; with 0 it is given back at once.
    float refusalLock = 1;
    HoldOptions hold = {};
    float stopGap = 0.2f;
    /// Each reel finishes the pass that it is on and lands, and the next waits for its landing, in place of
    /// `stopGap`; a stop lands all those left at once.
    bool landsAfterPass = false;
    /// Each reel finishes the pass that it is on before it lands, and the next follows `stopGap` later; a stop lands
    /// all those left at once. `landsAfterPass` finishes the pass too.
    bool finishesPass = false;
    /// A cue played as each reel lands; after the stop button, only as the last one does, unless
    /// `stopCueEveryReel`. Empty plays none.
    std::string stopCue = {};
    bool stopCueEveryReel = false;
    /// After the last reel has come to rest.
    float restSeconds = 0;
    /// `restSeconds` counts from the last reel's stop and its gap instead, without waiting for its landing.
    bool restsFromLastStop = false;

    // Wins
    /// Of a result's "payload.wins", read by the template's `ReadResult` and passed by a game's own to `ReadWins`.
    AbsentWins absentWins = AbsentWins::OnlyWithoutWin;
    /// Of a result's "payload" and its player's balance, passed to `ReadSpin` by the template's `ReadResult` and by a
    /// game's own. A result read without a balance settles with the balance shown empty.
    AbsentMembers absentMembers = AbsentMembers::Required;
    FeatureSymbols featureSymbols = {};
    /// Big, huge and mega, in total bets.
    std::array<double, 3> tiers = {10, 15, 20};
    /// A round whose jackpot shows gets no big-win popup after it.
    bool jackpotSkipsTiers = false;
    float winPulseScale = 1.5f;
    float winPulseSeconds = 1;
    /// The win swells again once the round's popups and bonus are over, for any win the result then holds, lines or
    /// none; by default only the lines drawn start it.
    bool winPulsesAtRoundEnd = false;
    /// Before the jackpot popup; the wheel waits a second of its own.
    float jackpotDelay = 0;

    // Auto spin and free spins
    float pauseAfterWin = 1.2f;
    float pauseAfterLoss = 0.2f;
    /// The pause follows the spin's own win, as its reels stand, and not what a feature after it leaves as the round's.
    bool pauseFollowsSpinWin = false;
    /// The stop button clicks as it hurries the reels.
    bool stopClicks = true;
    bool autoStopClicks = true;
    /// The auto-spin stop pressed while a round turns stays where it is, unusable, until that round is over; only then
    /// does auto spin's own button take its place.
    bool autoStopWaitsForRound = false;
    /// Auto spin that was on clicks as it ends, whatever ends it: the stop button, a refused spin, free spins.
    bool autoSpinEndClicks = false;
    /// A spin refused for the balance clicks for its stop of auto spin, whether auto spin was on or not.
    bool refusalStopClicks = false;
    /// Between the announcement and the first free spin.
    float freeSpinLead = 0;
    /// Before each free spin, once the board has counted it off.
    float freeSpinPause = 0;
    /// Before the announcement of spins that are won during a run.
    float retriggerPause = 0;
    /// Each award logs the spins it adds and the count the player now has, as "ExtraSpins: 7" and "Total Spins: 10".
    bool logsFreeSpinAward = false;
    /// The board counts a free spin off once it and its pause are over, so that it shows the spin under way (3, 2 and 1
    /// in a run of three); otherwise each is counted off as it starts (2, 1 and 0).
    bool freeSpinCountedAfterPause = false;
    /// The popup's extra spins are the award's count less the count of the award before it, however much of that run
    /// was played; otherwise less the spins still left.
    bool extraFromLastAward = false;
    /// The round that wins free spins gives the controls back as any round does, behind the award, until its
    /// announcement is over and the run takes them; no press starts a round while the award stands. Otherwise they stay
    /// off from the award on.
    bool controlsOnBehindAward = false;
    /// The board's count, of the spins left ({0}) and the run's total ({1}).
    std::string freeSpinsLeftText = "{}";
    /// Logged as each spin is asked for, before its request, with the bet index as {0}.
    std::string spinLog = {};
};

} // namespace Kit::LineSlot
