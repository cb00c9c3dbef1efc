#pragma once

#include "engine/render/Bitmap.h"

namespace Engine {

/// Decodes the first frame of a GIF file whose size has been checked. It uses giflib, because SDL2_image's own GIF
/// reader corrupts the heap on damaged files.
Result<Bitmap> DecodeGif(std::string_view file);

} // namespace Engine
