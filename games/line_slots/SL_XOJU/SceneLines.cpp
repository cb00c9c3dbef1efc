/*
 * Turns an entry of `drawn` into a picture, two end markers and the frame animations of all three.
 * Construction passes the table's size to MakeLines, and MakeLine asks MarkerOffset how far to
 * shift each marker from its row's centre.
 */
#include "SceneLines.h"

namespace Platform::Games::SL_XOJU {

float SceneLines::MarkerOffset(int line, bool left) {
    const PayLine& rows = drawn.at(line);
    const int row = left ? rows.front() : rows.back();
    // The straight line of a row stands above the slanting one that meets it there.
    if (row == 1) return 0;
    // Row 0 at the left ends both {0, 0, 0} and {0, 1, 2}: the first gets 34, the second -34, so
    // their 60-high markers stand 68 apart and don't overlap.
    const bool straight = rows.front() == rows.back();
    return straight ? 34 : -34;
}

SceneLines::SceneLines(Node& holder, Reels& reels) : LinePictures(reels) { MakeLines(holder, int(drawn.size())); }

LinePictures::Line SceneLines::MakeLine(Node& holder, int line) {
    const std::string number = std::to_string(line + 1);
    Image& picture = Picture(holder, "Payline" + number, {.size = {900, 700}, .sprite = "payline/" + number});
    const auto marker = [&](bool left) -> ImageAnimation& {
        const float y = reels->CentreOf({left ? drawn[line].front() : drawn[line].back(), left ? 0 : 2}).y +
                        MarkerOffset(line, left);
        Image& dot = Picture(holder, fmt::format("{}Dot{}", left ? "Left" : "Right", number),
                             {.at = {left ? -markerX : markerX, y}, .size = {60, 60}, .sprite = "dot/" + number});
        return ImageAnimation::On(dot, Frames::Named("dot/" + number));
    };
    ImageAnimation& frames = ImageAnimation::On(picture, Frames::Named("payline/" + number));
    ImageAnimation& leftDot = marker(true);
    ImageAnimation& rightDot = marker(false);
    // The left marker is the line's button.
    return {.picture = picture.GetNode(), .frames = {frames, leftDot, rightDot}, .button = leftDot.GetNode()};
}

} // namespace Platform::Games::SL_XOJU
