#pragma once

#include "engine/text/FontFace.h"

namespace Engine {

struct DistanceFieldShape {
    /// How many pixels of coverage make one of the field, each way. Odd, so that their centres meet.
    int oversampling;
    /// The distances, in pixels of the field, that read 0 and 255. The field is `outside` larger on every side.
    int outside;
    int inside;
};

/// Turns a glyph's coverage into the signed distance to its edge, which stays sharp when it is scaled.
GlyphImage MakeDistanceField(const GlyphImage& coverage, const DistanceFieldShape& shape);

} // namespace Engine
