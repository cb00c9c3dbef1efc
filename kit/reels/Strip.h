#pragma once

#include "kit/reels/StripOptions.h"

namespace Kit {

/// One reel of `StripReels`: a short column of images that moves down a row at a time, hands each picture to the image
/// below and jumps back. Rows count from the top of the window; those of the buffers lie outside 0..rowCount-1.
class Strip : public Component {
public:
    /// The picture of a symbol id, and a random id for where no result shows.
    struct Symbols {
        std::function<Sprite(int id)> spriteOf;
        std::function<int()> filler;
    };

    Strip(Node& window, int rowCount, Vec2 cellSize, const StripOptions& options, Symbols symbols);

    /// The visible rows, with new fillers around them.
    void SetReelSymbols(const std::vector<int>& visible);
    void SetSymbol(int row, int id);
    /// Asks for every picture again, as when they turn blurred.
    void Redraw();
    Image& ImageAt(int row) const { return *cells.at(row + options.buffersAbove).image; }

    /// Lifts, drops back, and then runs until it is landed or put at rest.
    void StartCycle(float delay);
    /// The steps made since the start.
    int Cycles() const { return cycles; }
    /// Runs so many times faster, from now on.
    void SetSpeedFactor(float factor) { speedFactor = factor; }
    /// Spreads the images `extra` further apart than the rows and moves the rest line by `restHeight`, both in the
    /// units of `symbolHeight`: the look of a reel whose blanks leave gaps. It holds until the next spin has made its
    /// first step, and then goes back to the plain layout within `resetDuration`.
    void SetLayout(float extra, float restHeight);
    float resetDuration = 0.3f;
    /// Drops through the rest line from within one step above it, and settles. Write the symbols first.
    Tween Land(bool quick);
    /// Moves to so many rows above the rest line, as for a nudge.
    Tween SlideTo(float rows, float seconds, Ease ease = Ease::InOutSine);
    void Rest();

    // For a reel that moves its strip itself, one step at a time.

    /// Every picture moves one image down, and `entering`, or a filler, comes in at the top. It counts as a step.
    void Step(std::optional<int> entering = {});
    /// The column of images, which rests at y = 0.
    Node& Column() const { return *strip; }
    float RowHeight() const { return rowHeight; }

private:
    struct Cell {
        Ref<Image> image;
        int id = 0;
    };

    void Update() override;
    void CycleReelSymbols();
    void Arrange();
    void ResetLayout();
    Tween MoveTo(float height, float seconds, Ease ease) const;

    StripOptions options;
    Symbols symbols;
    Ref<Node> strip;
    float rowHeight;
    std::vector<Cell> cells;
    Tween motion;
    bool isCycling = false;
    int cycles = 0;
    float speedFactor = 1;
    /// In design units.
    float gap = 0, rest = 0;
    Tween layoutReset;
};

} // namespace Kit
