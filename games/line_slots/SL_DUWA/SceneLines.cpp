#include "SceneLines.h"

namespace Platform::Games::SL_DUWA {

SceneLines::SceneLines(Node& holder, Reels& reels) : LinePictures(reels) { MakeLines(holder, int(drawn.size())); }

LinePictures::Line SceneLines::MakeLine(Node& holder, int line) {
    const std::string number = std::to_string(line + 1);
    Image& picture = Picture(holder, "Payline" + number, {.size = {900, 700}, .sprite = "payline/" + number});
    // The plates stand in a column at the left, in the order of the lines.
    Image& plate = Picture(holder, "LineButton" + number,
                           {.at = {-424, 200 - float(line) * 100}, .size = {64, 64}, .sprite = "plate/" + number});
    return {.picture = picture.GetNode(), .button = plate.GetNode()};
}

} // namespace Platform::Games::SL_DUWA
