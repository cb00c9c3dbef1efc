#pragma once

#include "kit/line_slot/PayoutCalculation.h"

namespace Platform::Games::SL_XOJU {

using namespace Kit;
using namespace Kit::LineSlot;

/// The five pay lines as the scene draws them: for each a glowing picture across the reels and a marker at either end,
/// which play their frames while the line shows. The left marker is the line's button: pointing at it shows the line.
class SceneLines : public Component {
public:
    /// The rows of each line on the three reels, in the order of the server's lines; the pictures are drawn so.
    static inline const std::vector<PayLine> drawn = {{1, 1, 1}, {0, 0, 0}, {2, 2, 2}, {0, 1, 2}, {2, 1, 0}};
    /// How far a marker stands above its row's middle, where two lines end on one row.
    static float MarkerOffset(int line, bool left);
    static constexpr float markerX = 424;

    static SceneLines& Build(Reels& reels);
    SceneLines(Node& holder, Reels& reels);

    /// The line buttons react from the server's first data on.
    void SetLines(std::vector<PayLine> lines);
    /// A line that the scene has no picture for shows nothing.
    void GeneratePayoutLinesBackend(int index, bool isStatic);
    void ResetStaticLine();
    void ResetLines();
    /// The cells of a line, as the server's lines give them.
    std::vector<Cell> CellsOf(int line) const;

private:
    struct Line {
        Ref<ImageAnimation> picture, leftDot, rightDot;
    };
    void Show(const Line& line);
    static void Hide(const Line& line);

    Ref<Reels> reels;
    std::vector<PayLine> lines;
    std::vector<Line> Staticpaylines;
    std::optional<int> TempObj;
    bool socketConnected = false;
};

} // namespace Platform::Games::SL_XOJU
