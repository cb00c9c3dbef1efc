#pragma once

#include "kit/line_slot/Records.h"
#include "kit/line_slot/SymbolCell.h"

namespace Kit::LineSlot {

struct ReelMotion {
    /// A spinning reel passes this many cells in each loop.
    int loopCells = 5;
    /// Each pass draws new pictures into the strip; off, the strip is drawn once as the reel starts, so that it wraps,
    /// and every pass shows it again.
    bool refillsEachPass = true;
    float loopSeconds = 0.2f;
    Ease loopEase = Ease::Linear;
    /// The first pass after a start, which speeds up when its ease begins slowly; 0 starts at full speed.
    float leadSeconds = 0;
    Ease leadEase = Ease::InCubic;
    /// A stopping reel falls into place from this many cells above.
    float landingCells = 1.2f;
    float landingSeconds = 0.5f;
    Ease landingEase = Ease::OutElastic;
    /// The overshoot of a back ease, or the legs of a flash.
    float landingStrength = defaultOvershoot;
    /// The swing of an elastic ease.
    Elastic landingElastic = {};
    /// With a settle, the fall ends this many cells below the place, and the reel then comes back up to it.
    float landingDipCells = 0;
    float settleSeconds = 0;
    Ease settleEase = Ease::OutQuad;
    /// With one, the strip moves at this speed, in the grid's units a second: the loop and the landing take their
    /// distance over it, in place of `loopSeconds` and `landingSeconds`.
    float unitsPerSecond = 0;
};

struct ReelOptions {
    /// The cabinet's usual window: under the title, cells of 244 x 222.
    Vec2 at = {0, 22};
    int rows = 3;
    int reels = 5;
    /// The picture "frame" lies around the cells, 36 wider on every side.
    Vec2 cell{244, 222};
    /// Ids below this are drawn at random, where no result shows; 0 is all.
    int randomSymbols = 0;
    /// For reels whose symbols differ: the ids of that reel drawn at random, first and past the last, in place of
    /// `randomSymbols`.
    std::function<std::pair<int, int>(int reel)> randomSymbolsOf = {};
    /// The share of the cells drawn at random that show `blankId` in place of a drawn one, for a strip whose symbols
    /// stand among blanks.
    float blankShare = 0;
    int blankId = 0;
    /// Each reel turns inside a clip of its own, still while the reel moves, which `MaskOf` gives; the window clips
    /// them all as well while its own clip is on.
    bool masksEachReel = false;
    SymbolMotion symbols = {};
    ReelMotion motion = {};
};

/// The framed grid. Each reel is a column that holds its result cells above a run of fillers; it spins by looping over
/// the fillers, so a result can be placed while the reels turn.
class Reels : public Component {
public:
    static Reels& Build(Node& parent, const ReelOptions& options = {});
    Reels(Node& node, ReelOptions options);

    const ReelOptions& Options() const { return options; }
    /// For a game whose pace the player chooses: the loop of every start from now on.
    void SetLoopSeconds(float seconds) { options.motion.loopSeconds = seconds; }
    GridShape Shape() const { return {options.rows, options.reels, int(pictures.size())}; }
    bool Has(Cell cell) const;
    SymbolCell& At(Cell cell) const { return *columns.at(cell.reel).cells.at(cell.row); }
    /// In the units of this node, whose middle is the grid's.
    Vec2 CentreOf(Cell cell) const;
    /// The cells that hold that symbol, row by row.
    std::vector<Cell> CellsOf(int id) const;

    /// A cell of `keptCell` shows what it showed.
    void Show(const SymbolGrid& grid);
    void ShowRandom();
    /// The first `rows` of each reel alone, for a game whose idle grid dresses only those.
    void ShowRandom(int rows);
    void StopAnimations();

    /// Gives the tween of the first pass: the lead, or the endless loop. A `reversed` reel runs upwards, without a
    /// lead, and lands from below.
    Tween StartReel(int reel, bool reversed = false);
    /// Gives the tween of the landing. The reel comes to rest `restCells` above its line, a half showing the gap
    /// between two symbols.
    Tween StopReel(int reel, float restCells = 0);
    bool IsTurning(int reel) const { return columns.at(reel).isTurning; }
    /// Ends when the turning reel has finished the pass that it is on, or has stopped.
    WaitUntil PassEnd(int reel) const;
    Tween MotionOf(int reel) const { return columns.at(reel).motion; }
    /// For a game that moves its reels in its own way: at y = 0 the result cells show.
    Node& ColumnOf(int reel) const { return *columns.at(reel).node; }
    /// The clip of one reel, with `masksEachReel`; otherwise none.
    RectMask* MaskOf(int reel) const { return columns.at(reel).mask; }
    RectMask& WindowMask() const { return *window; }
    /// The run of fillers around a reel's cells; a reel at rest needs none, and a start shows them again.
    void ShowFillers(int reel, bool on);

private:
    struct Column {
        Ref<Node> node;
        RectMask* mask = nullptr;
        std::vector<Ref<SymbolCell>> cells = {};
        /// Below the cells, top first; the last rows repeat the first, so that a loop has no seam.
        std::vector<Ref<Image>> fillers = {};
        Tween motion = {};
        bool isTurning = false;
        bool reversed = false;
        int index = 0;
        /// Counts the passes of the loop since the start.
        int passes = 0;
    };

    Column BuildColumn(Node& window, int reel) const;
    /// The time of a move over that distance: at `unitsPerSecond`, or else the given one.
    float SecondsFor(float distance, float seconds) const;
    int RandomId(int reel) const;
    void Refill(Column& column);
    void FillOnce(Column& column);
    void RefillReversed(Column& column);
    void Blur(Column& column, bool on);

    ReelOptions options;
    std::vector<Sprite> pictures;
    Ref<RectMask> window;
    std::vector<Column> columns;
};

/// How far the top and the bottom row lean back, as if the reel were a drum: both by an angle that the reel's top
/// symbol decides, the bottom row the other way.
struct EdgeTilt {
    float degrees = 50;
    /// Under a top symbol of `blank`.
    float blankDegrees = 10;
    int blank = 0;
};
void TiltEdgeRows(Reels& reels, const SymbolGrid& matrix, const EdgeTilt& tilt = {});

} // namespace Kit::LineSlot
