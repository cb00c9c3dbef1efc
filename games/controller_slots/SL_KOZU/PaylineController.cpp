/*
 * Draws each pay line as a glowing stroke through one point per reel, under a container that
 * ResetLines empties. `paylines` must be filled first, as an index outside it draws nothing.
 */
#include "PaylineController.h"

#include "SlotController.h"

namespace Platform::Games::SL_KOZU {

constexpr std::array lineColors{Rgb(0xfde047), Rgb(0x22d3ee), Rgb(0xf0abfc), Rgb(0x4ade80), Rgb(0xfb923c)};

PaylineController& PaylineController::Build(Node& board) {
    Node& lines = board.AddChild("Paylines");
    return board.Add<PaylineController>(lines);
}

void PaylineController::GeneratePayline(int lineIndex) {
    if (lineIndex < 0 || lineIndex >= std::ssize(paylines)) return;
    std::vector<Vec2> points;
    for (int reel = 0; reel < std::ssize(paylines[lineIndex]); ++reel)
        points.push_back({ReelX(reel), RowY(paylines[lineIndex][reel])});
    Node& line = LineContainer->AddChild(fmt::format("Line{}", lineIndex));
    Polyline& stroke = line.Add<Polyline>(std::move(points), 9, lineColors[lineIndex % lineColors.size()]);
    stroke.glow = 12;
}

void PaylineController::ResetLines() {
    for (const Ref<Node>& line : LineContainer->Children()) line->Destroy();
}

} // namespace Platform::Games::SL_KOZU
