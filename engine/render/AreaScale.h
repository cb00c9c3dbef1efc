#pragma once

#include "engine/render/Bitmap.h"

namespace Engine {

/// A rectangle of a bitmap's pixels, counted from its top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// Scales the `source` rectangle of `from` down into the `target` rectangle of `to`: each pixel is the mean of the area
/// of the source that it covers, its colour weighted by alpha so that clear pixels lend it none. However small the
/// target, every source pixel counts, as a filter that samples a few would not. The target may be no wider and no
/// taller than the source, and both must lie inside their bitmaps.
void ScaleDownInto(const Bitmap& from, PixelRect source, Bitmap& to, PixelRect target);

} // namespace Engine
