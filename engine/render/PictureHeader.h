#pragma once

#include "engine/base/Result.h"

#include <cstdint>
#include <string_view>

namespace Engine {

enum class PictureFormat { Png, Jpeg, Gif, WebP, Bmp };

/// What a picture file says of itself, read before a decoder is trusted with it.
struct PictureHeader {
    /// Also fails for a file that is cut off, which some decoders would fill up with grey.
    static Result<PictureHeader> Read(std::string_view file);

    PictureFormat format;
    std::int64_t width;
    std::int64_t height;
};

} // namespace Engine
