#pragma once

#include "kit/line_slot/LinePictures.h"

namespace Platform::Games::SL_XOJU {

using namespace Kit;
using namespace Kit::LineSlot;

/// The five pay lines as the scene draws them: for each a glowing picture across the reels and a marker at either end,
/// which play their frames while the line shows. The left marker is the line's button: pointing at it shows the line.
class SceneLines : public LinePictures {
public:
    /// The rows of each line on the three reels, in the order of the server's lines; the pictures are drawn so.
    static inline const std::vector<PayLine> drawn = {{1, 1, 1}, {0, 0, 0}, {2, 2, 2}, {0, 1, 2}, {2, 1, 0}};
    /// How far a marker stands above its row's middle, where two lines end on one row.
    static float MarkerOffset(int line, bool left);
    static constexpr float markerX = 424;

    static SceneLines& Build(Reels& reels) { return LinePictures::Build<SceneLines>(reels); }
    SceneLines(Node& holder, Reels& reels);

private:
    Line MakeLine(Node& holder, int line) override;
};

} // namespace Platform::Games::SL_XOJU
