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

/// Smaller quads cost too little for their clear pixels to matter.
constexpr long long piecesMinPixels = 128 * 128;

/// Whether a flat quad is large enough on the screen to be drawn in pieces; most quads of a frame are not, and are told
/// so before their pixels are rounded: a flat quad's pixels reach at most two beyond its corners' span each way. A quad
/// that leans away may be of any size.
inline bool MayBeDrawnInPieces(const Quad& quad, Vec2 units, glm::ivec2 size) {
    const Vec2 scale = Vec2(size) / glm::max(units, Vec2(1e-6f));
    float left = quad[0].position.x, right = left, bottom = quad[0].position.y, top = bottom;
    for (const Vertex& corner : quad) {
        if (corner.position.z != 1.0f) return true;
        left = std::min(left, corner.position.x), right = std::max(right, corner.position.x);
        bottom = std::min(bottom, corner.position.y), top = std::max(top, corner.position.y);
    }
    return (double(right - left) * scale.x + 4) * (double(top - bottom) * scale.y + 4) >= double(piecesMinPixels);
}

} // namespace Engine::Render
