#pragma once

#include "engine/render/Sprite.h"

#include <string>
#include <vector>

namespace Engine {

/// Pictures that stand in a line of text: `<sprite=N>` shows `sprites[N]`.
struct GlyphSheet {
    /// The character that each sprite shows, in order; empty for a sheet of symbols.
    std::string characters;
    std::vector<Sprite> sprites;
};

} // namespace Engine
