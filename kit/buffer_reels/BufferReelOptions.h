#pragma once

#include "kit/Kit.h"

namespace Kit {

/// The symbols of `BufferReels`: "symbol/ID" for ids below `symbolCount`, each drawn at its own size.
struct BufferSymbolTable {
    int symbolCount = 13;
    /// For an id that `sizes` lacks.
    Vec2 normalSymbolSize{175, 175};
    std::map<int, Vec2> sizes = {};

    Vec2 SizeOf(int id) const;
};

/// Which symbols pass by on a reel while it turns. The wild shows only on its reels when a list names them; `excluded`
/// never pass (a blank that shows nothing), and free games leave out `freeGamesExcluded` too.
struct FillerRules {
    int wildSymbolId = -1;
    std::vector<int> mainGameWildReels = {};
    std::vector<int> freeGameWildReels = {};
    std::vector<int> freeGamesExcluded = {};
    std::vector<int> excluded = {};
};

/// Reels that could still complete a trigger turn on for `hold` longer each, under a glow.
struct AnticipationRule {
    /// -1 turns anticipation off.
    int symbolId = -1;
    /// Below 1 counts as 3.
    int minTrigger = 3;
};

/// How `WinPresenter` shows the wins.
struct WinPresenterOptions {
    /// Passes of all the winning cells together, of each line in the walk, and walks over the list.
    int phase1Passes = 2;
    /// Passes of the first phase when the rounds run by themselves; without it, `phase1Passes`.
    std::optional<int> unattendedPhase1Passes = {};
    int linePasses = 2;
    int walkPasses = 2;
    /// How long cells that have no frames are held, for each call.
    float winSymbolLoopDuration = 1.5f;
    float boxToAnimationDelay = 0.05f;
    /// A line's amount pops to 1.7 and settles at 1.3; otherwise it just shows.
    bool popsAmounts = true;
    /// The glyph sheet of the amounts.
    std::string glyphSheet = "digits";
    Color dim = Color::Black.WithAlpha(0.55f);
    /// Rows of each configured line, by line id; a line's amount shows on its row of the middle reel.
    std::vector<std::vector<int>> paylines = {};
    /// With a colour, the walk draws each line's payline over the reels, through the centres of its cells.
    std::optional<Color> paylineColor = {};
    float paylineWidth = 12;
    /// With a name, two or three winning wilds above one another in a reel show as one tall stack that plays the
    /// sequence "NAME/2" or "NAME/3", where the bundle has it, and stays until the next spin.
    std::string stackSequences = {};
    float wildStackFadeDuration = 0.35f;
    /// With a name, every animated cell shows a box that plays the sequence NAME, looping, at `winBoxSpeed`.
    std::string winBoxSequence = {};
    float winBoxSpeed = 33;
    /// With a cue, the first phase plays it once, as it shows the first winning wild (`WinPresenter::wildSymbolId`).
    std::string wildCue = {};
    /// With a cue, the walk plays it as it shows each line.
    std::string lineCue = {};
    /// The total of the wins over the reels, in glyphs, in the first phase and again after the walk, each time held
    /// until its burst "NAME" (where the bundle has it) has played, and at least `winSymbolLoopDuration` after the
    /// walk.
    bool showsTotal = false;
    /// The first phase's log line gives the total after the count of wins; otherwise it counts the win lines alone.
    bool logsTotal = true;
    /// The total pops to `totalPopScale` in 0.15 s and settles at `totalRestScale` in 0.1 s.
    float totalPopScale = 1.7f;
    float totalRestScale = 1.3f;
    /// The total shown again after the walk goes once its burst and `winSymbolLoopDuration` are over; otherwise it
    /// stays with the looping cells.
    bool hidesTotalAfterWalk = true;
    std::string totalBurstSequence = {};
    float totalBurstTimeout = 5;
};

/// The look and motion of `BufferReels`. Lengths are units of the board, times seconds of game time.
struct BufferReelOptions {
    int reelCount = 5;
    int rowCount = 3;
    /// Rows that the window shows, the middle ones of `rowCount`; only they take taps. 0 shows them all.
    int shownRows = 0;
    /// From one row of a strip to the next.
    float symbolHeight = 245;
    float columnWidth = 262;
    /// Filler rows above the window that a strip travels in one cycle.
    int bufferRowsAbove = 16;
    float spinSpeed = 6000;
    float reelStartStagger = 0.08f;
    float anticipationUpDistance = 20;
    float anticipationUpDuration = 0.12f;

    float reelStopStagger = 0.12f;
    float stopDuration = 0.5f;
    Ease stopEase = Ease::OutBack;
    float stopEaseOvershoot = 0.9f;
    float quickStopStagger = 0.06f;
    float quickStopOvershoot = 20;
    float quickStopDuration = 0.2f;

    float anticipationExtraTime = 2;
    /// A held reel's glow and the anticipation cue start as the reel before it begins to land; otherwise once it has
    /// landed.
    bool anticipatesAsLandingBegins = false;
    /// Each held reel starts the anticipation cue again once the last has played out; otherwise it plays once a stop.
    bool anticipationReplays = false;
    float anticipationExtraTimeTurbo = 1;
    /// A stop gives up waiting for reels that never report their landing this long after the last should have.
    float landingTimeoutMargin = 2;
    /// Otherwise a stop ends a fixed time after the last reel began to land, however the reels fare.
    bool countsLandings = true;

    /// The picture of a held reel's glow; empty builds none.
    std::string glowSprite = "fx/glow";
    /// A respun reel turns under its glow with the anticipation cue, in this colour where it has one.
    std::optional<Color> respinGlowColor = {};
    /// The cue of turning reels, started by `BufferReels::PlaySpinCue` and stopped once they stand.
    std::string spinCue = "spin-loop";

    BufferSymbolTable symbols = {};
    /// The sequence "NAME/ID" plays on a winning cell where the bundle has one.
    std::string winSequences = "win";
    WinPresenterOptions wins = {};
    /// Otherwise the game shows the wins with a view of its own, and no `WinPresenter` is built.
    bool presentsWins = true;

    int ShownRows() const { return shownRows > 0 ? shownRows : rowCount; }
    /// The first of the rows that the window shows.
    int FirstShownRow() const { return (rowCount - ShownRows()) / 2; }
    /// The rows of the window, from 0 at its top, in which a reel's ids show `id`.
    std::vector<int> ShownRowsOf(const std::vector<int>& ids, int id) const;
    Vec2 WindowSize() const { return {columnWidth * float(reelCount), symbolHeight * float(ShownRows())}; }
};

} // namespace Kit
