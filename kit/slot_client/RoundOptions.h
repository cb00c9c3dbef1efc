#pragma once

#include "kit/Kit.h"
#include "kit/slot_client/Buttons.h"

namespace Kit::Slot {

enum class Stake { Bet, BetTimesDivisor, BetTimesLines };
/// What a round has won: `grandTotalWin` when that is above 0, or always `winAmount`.
enum class WinMeasure { GrandTotal, SpinWin };
enum class RatioBase { Bet, Stake };
enum class CountedAt { Start, End };
/// When the win readout takes a big win: as the balance does, once the round has handed its lines to the reels, or
/// only as its popup closes, so that it never reads ahead of the popup's count.
enum class BigWinReadout { WithBalance, AfterCelebration };
/// After a refused or unreadable result: the server-error popup, from which the player can only leave, or just the end
/// of that round, after which the next may be played. A free spin that the server refused or never answered is
/// neither: its series waits for the spin button to play it again. A round whose link a hand-off replaced only ends.
enum class FailedRound { EndsGame, EndsRound };

/// What the player is told of a spin whose answer could not be read at all, which the server may have played: the
/// server-error popup's text where a failed round ends the game, and a popup's that the player closes where it ends
/// the round alone.
struct UnreadOutcome {
    std::string endingGame = "The outcome of the spin could not be read. Please restart the game.";
    std::string title = "Server Error";
    std::string endingRound = "The outcome of the spin could not be read. Your balance is updated by the next spin.";
};

/// A count of the win readout up to a result's win, as a meter counts (`UIManager::CountWinDisplay`).
struct WinCount {
    float seconds = 0.25f;
    Ease ease = Ease::Linear;
};

/// The numbers and small policies of a round. Times are seconds of game time.
struct RoundOptions {
    Stake stake = Stake::Bet;
    /// With `Stake::BetTimesLines`, the lines that count when the init gives fewer than one.
    int fallbackLineCount = 0;
    /// How far the balance may fall short of the stake and still pay it; by default only as far as a stake such as
    /// 0.04 * 25 may come out a hair above the balance that equals it.
    double stakeTolerance = 1e-9;
    FailedRound failedRound = FailedRound::EndsGame;
    UnreadOutcome unreadOutcome = {};
    /// The error line of a refused spin.
    std::string refusedSpinLine = "[SocketIO] Spin failed";
    std::vector<std::string> resultIds = {"ResultData"};
    /// With one, the line of each spin as it is sent, in place of the session's (see `SpinRequestLine`).
    std::string spinLine = {};
    /// The start matrix, which is only for show, draws its symbols from the ids below this.
    int startIdCount = 10;

    /// The least that the reels turn.
    float normalSpinDuration = 3.5f;
    float turboSpinDuration = 2.0f;
    float quickSpinCycleDuration = 0.8f;
    /// Otherwise a change of speed moves the goal of the spin under way.
    bool readsSpeedOnce = false;
    /// From a stop press to the quick landing.
    float stopDelay = 0.5f;
    /// Switching to the fastest speed hurries a landing that is under way.
    bool hurriesOnSpeedChange = true;

    WinMeasure winMeasure = WinMeasure::GrandTotal;
    /// A win without lines counts as none.
    bool winNeedsLines = false;
    RatioBase ratioBase = RatioBase::Bet;
    /// A stake of nothing gives a ratio of 0, and so no big win; otherwise the win is measured against a hundredth.
    bool noRatioWithoutStake = false;
    double WinThreshold = 5;
    float bigWinDelay = 0.3f;
    /// Whether a big win goes uncelebrated for now (a game's switch that skips its screens): the round then shows it
    /// as any other win and waits out no `bigWinDelay` for a popup that does not come. None celebrates every big win.
    std::function<bool()> skipsCelebration = {};
    /// A big win that goes uncelebrated still keeps the balance and the win readout back until its lines have played;
    /// by default it shows them as the reels land, as any other win.
    bool skippedBigWinWaitsForLines = false;
    /// A big win with no lines to show opens its popup as the reels land, without the wait that the lines get.
    bool celebratesAtOnceWithoutLines = false;
    /// The lines that a result names are shown at a win of 0 too; by default only a win shows its lines.
    bool showsLinesWithoutWin = false;
    /// A result with more reels than the board lands the board's and passes the others over; by default it fails.
    bool passesOverExtraReels = false;
    BigWinReadout bigWinReadout = BigWinReadout::WithBalance;
    /// Played as a big win's popup opens; empty when the popup plays its own.
    std::string bigWinCue = "big-win";
    /// What the spin button's place shows, disabled with the bets, from a big win's landing until its popup has
    /// closed; by default what the round shows there (the spin button, or a run's stop, each disabled).
    std::optional<ControlState::Shown> shownUnderCelebration;

    /// Over which the shown balance counts to a result's once the reels have landed; 0 shows it at once. A round
    /// that no other follows at once ends with the count; the pause before the next round of a run does not wait for
    /// it.
    float balanceCountDuration = 0;
    /// A balance pushed while the reels turn shows at once, but they land on their answer's balance, also over one
    /// pushed after the answer came; otherwise a push after the answer is newer, and the round ends on it. A push once
    /// the reels have landed (during the wins or a feature) is newer in either case.
    bool endsOnAnswerBalance = false;
    /// The count to a result's balance starts from what the spin's start showed, the balance less the stake, also
    /// after a push since; otherwise from what the readout shows as the reels land. A free spin's starts from there.
    bool countsFromStakeTaken = false;
    /// A balance pushed while a result holds cash back for a feature still shows without that cash until the feature
    /// pays it; otherwise the push holds all, and nothing is held back any more.
    bool pushKeepsCashHeld = false;
    /// A result holds its cash back from the reels' landing on; while they still turn, a balance pushed after the
    /// answer shows whole. Otherwise the cash is held from the answer's arrival.
    bool holdsCashFromLanding = false;
    Ease balanceCountEase = Ease::OutCubic;
    /// The win readout counts up to a result's win so; without one it shows it at once.
    std::optional<WinCount> winReadoutCount = {};

    CountedAt autoPlayCounted = CountedAt::Start;
    bool resumesAutoPlay = true;
    bool stopsInFreeSpins = false;
    float nextRoundDelay = 0.5f;
    float quickNextRoundDelay = 0.3f;
    /// The pause before the next round comes between free spins too, before `nextFreeSpinDelay`; otherwise a free spin
    /// follows the one before after that delay alone.
    bool pausesBetweenFreeSpins = true;
    /// The pause before the next round counts from the end of the win lines, and so may pass under a celebration;
    /// otherwise it follows the celebration.
    bool pausesUnderCelebration = false;
    float firstFreeSpinDelay = 0.5f;
    /// The win readout starts free spins at 0; otherwise it keeps what their announcement left there.
    bool clearsWinForFreeSpins = true;
    float nextFreeSpinDelay = 0.3f;
    /// The free-spin counter steps one spin on as a free spin starts, and shows the answer's count once its reels
    /// have landed; otherwise it shows the answer's count as the answer comes.
    bool countsFreeSpinAtStart = false;
    /// A free spin's answer whose count of spins left is below 0 is taken as it stands, and ends the free spins;
    /// otherwise it is passed over, and the count before it stays.
    bool takesNegativeFreeSpinCount = false;
    /// Otherwise the win readout keeps the amount that the end of free spins left in it, written again under the
    /// caption of a base game: a total of nothing wishes good luck.
    bool clearsWinAfterFreeSpins = true;
    /// A change of bet closes an open symbol card; otherwise it rewrites the card at the new bet and gives it its full
    /// time again.
    bool betClosesCard = false;
};

/// The round of a slot whose wins only count up in its readout: no win is ever big, the spin's own win is what a round
/// has won, the speed is read once as the reels start and never hurries a landing under way, auto play counts a round
/// as it ends, and each spin request is written by its bet and whether it is free.
RoundOptions ReadoutRound();

} // namespace Kit::Slot
