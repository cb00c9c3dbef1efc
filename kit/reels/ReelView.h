#pragma once

#include "kit/Kit.h"

namespace Kit {

/// Symbol ids, one list for each reel, top row first.
using Matrix = std::vector<std::vector<int>>;

struct WinLine {
    int lineId = 0;
    int symbolId = 0;
    /// Flat cell indices, row * reels + column. They come from the server and may lie outside the grid.
    std::vector<int> positions;
    double winAmount = 0;
};

/// What the init tells about the reels.
struct ReelSetup {
    int reelCount = 3;
    int rowCount = 3;
    int wildSymbolId = 10;
    int scatterSymbolId = 11;
};

enum class Landing { Normal, Turbo, Quick };

/// The circumstances of a win presentation.
struct WinShow {
    /// Autoplay or free spins: the round goes on by itself, so one pass is shown.
    bool isUnattended = false;
    bool featureFollows = false;
    /// For when the lines' own amounts add up to nothing.
    double spinWin = 0;
    /// With one, the first phase lasts `countUpSeconds` and reports its progress from 0 to 1, for a readout that
    /// counts up beside it; with no time it reports 1 and shows nothing.
    std::function<void(float progress)> countUp = {};
    float countUpSeconds = 0;
    /// Whether the lines follow one by one; by default while the player waits and no feature follows.
    std::optional<bool> replays = {};
    /// As each line comes in turn. With one, a single line shows its amount too.
    std::function<void(const WinLine&)> onLineShown = {};
    /// Whether a line in its turn is shown whole; false shows its boxes alone, with no amount, no `onLineShown` and no
    /// cue. Without one every line is.
    std::function<bool(const WinLine&)> showsLine = {};
    /// The first phase's cue in place of the presentation's own; empty keeps that.
    std::string phaseOneCue = {};
    /// Off: the first phase writes no total over the reels, where the presentation would.
    bool showsTotal = true;
    /// Cells boxed with the lines' own in the first phase, in no turn of their own: a win that has no line, such as
    /// scatters that pay. With them the first phase shows even without lines. Strip reels box them.
    std::vector<int> alsoBoxed = {};
};

struct SymbolTap {
    int column = 0;
    int row = 0;
    /// Negative for a gap.
    int symbolId = -1;
    Ref<Node> cell = {};
    /// Shifts the card that opens beside it.
    float cardOffset = 0;
};

/// The reels as a round sees them. A view draws random symbols only where no result shows.
/// The round awaits its routines inline and may drop them at any wait; what must go on is started on the view itself.
class ReelView : public Component {
public:
    /// At each init, before the start matrix.
    virtual void Configure(const ReelSetup& newSetup) { setup = newSetup; }
    virtual void SetInitialMatrix(const Matrix& matrix) = 0;
    /// Also ends any win presentation. Ignored while spinning.
    virtual void StartSpin() = 0;
    /// Ends when the round may go on. Reels that are not spinning just show the matrix.
    virtual Routine Land(Matrix matrix, Landing landing) = 0;
    /// Makes the landing that is under way a quick one.
    virtual void Hurry() {}
    /// A spin whose answer failed: by default the reels land quickly back on `resting`, the board before the spin.
    virtual Routine Cancel(Matrix resting) { return Land(std::move(resting), Landing::Quick); }
    /// Ends when the round may go on; the presentation itself may last until the next spin.
    virtual Routine ShowWins(std::vector<WinLine> lines, WinShow show) = 0;
    /// Autoplay has stopped outside free spins, by the player or at its last round; a view that goes through the
    /// lines one by one only for a player who watches goes through the last ones now.
    virtual void OnAutoPlayStopped() {}

    bool IsSpinning() const { return isSpinning; }
    const Matrix& DisplayMatrix() const { return currentDisplayMatrix; }

    Event<SymbolTap> onSymbolTapped;

protected:
    ReelSetup setup;
    bool isSpinning = false;
    Matrix currentDisplayMatrix;
};

} // namespace Kit
