#pragma once

#include "engine/render/batch/DrawList.h"
#include "engine/render/batch/FrameDamage.h"

#include <vector>

namespace Engine::Render {

/// The features under which a clear texel gives a clear pixel, whatever the quad's colour: the shader multiplies the
/// picture into all that it draws, so that such a texel blended leaves what lies under it as it was.
constexpr std::uint16_t pictureFeatures = Textured | Minified | Recoloured | Painted | RoundedBox;

/// Where a picture's quad, drawn upright and flat, can change a pixel: in a few rectangles of pixels that do not
/// overlap, about its texels that are not clear and as far as filtering reaches from them. A software rasterizer
/// pays for every pixel of a quad, its clear ones too, so a hollow frame or a panel with clear margins drawn in its
/// pieces costs the pixels of its rim. Tells whether the pieces spare enough of the quad's box to pay for a draw
/// each, and holds them in `pieces` then; a quad of other features, or that leans or turns, is drawn whole.
bool CoveredPieces(const Quad& quad, std::uint16_t features, const Texture& texture, Vec2 units, glm::ivec2 size,
                   std::vector<PixelRect>& pieces);

} // namespace Engine::Render
