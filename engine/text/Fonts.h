#pragma once

#include "engine/text/FontFace.h"
#include "engine/text/TextStyle.h"

/// Which file draws which character. Faces open at their first use and live as long as the process.
namespace Engine::Fonts {

const FontFace& Primary(Font font);
/// The first of the font's faces, its fallbacks and the colour emoji that has the whole character; null when none has.
const FontFace* Find(Font font, std::u32string_view character);

} // namespace Engine::Fonts
