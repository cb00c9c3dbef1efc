/*
 * Adds the four titles to the line one after another and returns the two numbers as glyph texts
 * for `Write` to fill.
 */
#include "kit/free_games/GameCount.h"

namespace Kit {

GameCount BuildGameCount(Node& line, const GameCountOptions& options) {
    GameCount built;
    Title(line, "Caption", options.caption);
    built.count = SpriteDigits(Title(line, options.countName, options.count), options.glyphSheet);
    Title(line, "Of", options.between);
    built.total = SpriteDigits(Title(line, "Total", options.total), options.glyphSheet);
    return built;
}

} // namespace Kit
