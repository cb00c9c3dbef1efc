#pragma once

#include "engine/render/Texture.h"

#include <vector>

namespace Engine {

/// What a finger has scratched off. Give its texture to a graphic's `material.paintedMask`, and the graphic is hidden
/// wherever it has been painted. Places and radii are fractions of the node's rectangle, from its bottom left.
class PaintedMask {
public:
    explicit PaintedMask(int width = 512, int height = 512);

    const std::shared_ptr<Texture>& GetTexture() const { return texture; }

    /// One dab of a soft-edged brush.
    void Paint(Vec2 at, Vec2 radius) { Paint(at, at, radius); }
    /// An unbroken stroke.
    void Paint(Vec2 from, Vec2 to, Vec2 radius);
    void Clear();

private:
    std::shared_ptr<Texture> texture;
    std::vector<std::uint8_t> coverage;
};

} // namespace Engine
