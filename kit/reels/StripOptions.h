#pragma once

#include "kit/Kit.h"
#include "kit/reels/ReelView.h"
#include "kit/reels/StripCell.h"

namespace Kit {

/// The cell of a line that shows its amount. `Centre` is the line's cell on the middle reel, else its first.
/// Where a line in turn shows its amount; with `None` the game shows it itself.
enum class AmountCell { First, Rightmost, Centre, None };

/// How the wins of `StripReels` are shown.
struct StripWinOptions {
    /// How long cells are shown when none of them has frames, and one loop of a timed highlight.
    float winSymbolLoopDuration = 1.5f;
    /// Loops of a symbol's frames in one display; one while the rounds go on by themselves.
    int winSymbolLoopCount = 3;
    /// Loops of a symbol's frames as its line comes in turn, where a game plays fewer than in a display of them all.
    std::optional<int> lineLoopCount = {};
    float winLineBoxToAnimationDelay = 0.05f;
    /// The winning cells' frames come on, and their symbols start to fade, only once the boxes have stood for
    /// `winLineBoxToAnimationDelay`; by default they come on with the boxes and start after it.
    bool coversAfterBoxDelay = false;
    /// How fast a winning or highlighted symbol's frames play; at the rate that they were drawn for by default.
    FramePace winSymbolPace = {};
    /// The frames that a winning or highlighted cell of these reels plays, by its flat position and its symbol's id:
    /// "win/ID" when none is given. A game whose frames follow the pictures that its ids stand for names them; ""
    /// leaves a cell without.
    std::function<std::string(const ReelView& reels, int position, int symbolId)> winFrames = {};
    /// A line in turn stands so long, its frames looping meanwhile, in place of its loops.
    std::optional<float> lineSeconds = {};
    /// While a round's count-up runs beside the wins, the frames go once through with it, each at its share of the
    /// count-up's time and the last one held, in place of looping at their own pace.
    bool framesFollowCountUp = false;
    /// The tint of the symbols that take no part: white leaves them as they are, a grey darkens the grid about the
    /// winning cells.
    Color bystanders = Color::White;
    std::function<std::string(double)> formatAmount = [](double amount) { return FormatNumber(amount, "0.###"); };
    AmountCell amountCell = AmountCell::First;
    /// A line's amount pops in as the first phase's total does; false: it stands at once, at its full size.
    bool lineAmountPops = true;
    /// Played as the first phase begins, and as each line comes in turn; an empty name is silence.
    std::string phaseOneCue = "win";
    /// The first phase is logged with its count of cells and lines.
    bool logsPhaseOne = true;
    std::string lineCue = {};
    /// Pictures for the boxes, of which each box takes one at random, and each line in turn keeps the one it got
    /// first; without any, "win-box".
    std::vector<std::string> winBoxSprites = {};
    /// The first phase's total goes after this long, if the phase has not ended first.
    std::optional<float> totalShowTime = {};
    /// The cell, by flat position, over which the first phase's total stands, in place of the reels' middle; none for
    /// a position off the grid.
    std::function<int(const std::vector<WinLine>&)> totalCell = {};
    /// The first phase shows its total over the reels; a game whose readout counts it up alone goes without.
    bool showsTotal = true;
    /// The total pops in, to 1.2 and back to 1; false: it stands at once, at its full size.
    bool totalPops = true;
    /// Cells without frames pulse once a loop, 0.5 s each (a swell to 1.15 with a dip of the symbol to 0.4 alpha),
    /// instead of swelling until cleared.
    bool pulsesWithoutFrames = false;
    /// A cell animation that never reports its end cannot hold the presentation: it is cut off after a loop of the
    /// frames (0.5 s without frames) times the loops, plus 1 s, and at least 1.5 s.
    bool limitsWinAnimation = false;
    /// A cell's staged pass that ends without a loop keeps its last frame or pose until the cell is lowered, instead
    /// of giving the symbol back by itself.
    bool holdsPassEnd = false;
};

/// The look and motion of `StripReels`. Distances of motion are in the units in which a row is `symbolHeight` high,
/// whatever its size on the screen.
struct StripOptions {
    int reelCount = 5;
    /// Until the init says otherwise.
    int rowCount = 3;
    /// Of all the reels together; the rows share its height.
    Vec2 size{1248, 716};
    /// Of the shorter side of a cell.
    float symbolShare = 0.94f;
    /// Images beyond the window.
    int buffersAbove = 2;
    int buffersBelow = 2;
    /// Fillers are the ids below this one, unless `StripReels::RandomFiller` is overridden.
    int fillerCount = 10;

    float symbolHeight = 100;
    float spinSpeed = 2000;
    float reelStartStagger = 0.08f;
    float anticipationUpDistance = 20;
    float anticipationUpDuration = 0.12f;
    /// After the lift, a dip below the rest line and a bounce back to it before the reel runs; none without a distance.
    float dropDownDistance = 0;
    float dropDownDuration = 0.12f;
    float settleBounceDuration = 0.18f;
    int minSpinCyclesBeforeStop = 3;

    float reelStopStagger = 0.12f;
    float stopOvershootDistance = 50;
    float stopOvershootDuration = 0.2f;
    /// After the overshoot, a spring back above the rest line before the settle; none without a distance.
    float stopBounceBackDistance = 0;
    float stopBounceBackDuration = 0.25f;
    float stopSettleDuration = 0.3f;
    Ease stopSettleEase = Ease::InOutQuad;

    float quickStopStagger = 0.06f;
    float quickStopOvershoot = 20;
    float quickStopDuration = 0.2f;
    /// The quick stop's way back to the rest line, after its dip.
    Ease quickStopSettleEase = Ease::InOutQuad;
    /// The round goes on no sooner than this after it has asked for a quick stop.
    float leastQuickStop = 0;
    /// With one, a turbo landing is the quick motion at this stagger; without, it is a normal landing.
    std::optional<float> turboStopStagger = {};
    /// A wild that lands plays its frames once, for one loop of the wins' time; otherwise it lands still.
    bool wildsPlayAsTheyLand = false;

    StripWinOptions wins = {};
};

} // namespace Kit
