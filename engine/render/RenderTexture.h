#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Draws its node's rectangle and subtree into a texture in every frame, in place of the screen. Images outside the
/// subtree show it through `GetSprite`; it keeps its last picture while the node is inactive. Nothing inside catches
/// the pointer.
class RenderTexture : public Component {
public:
    RenderTexture(int width, int height) : sprite(Texture::CreateBlank(width, height)) {}

    const Sprite& GetSprite() const { return sprite; }

private:
    Sprite sprite;
};

} // namespace Engine
