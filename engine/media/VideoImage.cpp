/*
 * Draws a player's current frame as one quad, fitted to its node's box.
 */
#include "engine/media/VideoImage.h"

#include "engine/render/MeshBuilder.h"
#include "engine/scene/Node.h"

namespace Engine {

void VideoImage::Draw(MeshBuilder& mesh) {
    Rect box = GetNode().LocalRect();
    // Asking for the picture is what sets off decoding, so a hidden or empty box does not ask.
    Texture* picture = player && !box.IsEmpty() && mesh.IsVisible(box) ? player->Picture() : nullptr;
    if (!picture) return;

    const Vec2 stretch = box.Size() / picture->Size();
    const auto around = [](Vec2 centre, Vec2 size) { return Rect{centre - size / 2.0f, centre + size / 2.0f}; };
    Rect uv{{0, 0}, {1, 1}};
    if (fit == Fit::Contain) box = around(box.Center(), picture->Size() * std::min(stretch.x, stretch.y));
    // A square picture in a box of 200 by 100 keeps its full width and shows heights 0.25 to 0.75.
    if (fit == Fit::Cover) uv = around(uv.Center(), stretch / std::max(stretch.x, stretch.y));
    mesh.AddQuad(picture, box, uv);
}

} // namespace Engine
