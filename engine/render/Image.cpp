/*
 * Draws a sprite, a shape or a plain rectangle, whole or partly filled. `Draw` settles the pose
 * and the box, turns the fill amount into cuts on the mesh builder, and calls `DrawWhole`, which
 * picks the geometry. A cut applies to what is added after it, so the cuts come before the
 * drawing. `Contains` does the matching hit test for rounded corners but takes no notice of the
 * fill.
 */
#include "engine/render/Image.h"

#include "engine/content/Assets.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

constexpr float maxTiles = 4096;

Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

// Rows run from the top down in both `ys` and `vs`, so that row 0 pairs the top of the box with
// the top of the sprite. Scaling changes the borders in the box, not those in the texture.
void AddNineSlice(MeshBuilder& mesh, const Sprite& sprite, const Rect& box, float scale) {
    const SpriteBorder& border = sprite.Border();
    // A box too small for its corners shrinks them evenly, so that they stay round.
    const Vec2 needed = glm::max(Vec2(border.left + border.right, border.top + border.bottom), Vec2(1e-3f));
    // Borders of 20 and 20 in a box 30 wide give 30 / 40, a scale of 0.75. The floor in `needed`
    // avoids dividing by zero when there is no border on an axis.
    scale = std::min({scale, box.Width() / needed.x, box.Height() / needed.y});
    const Rect& uv = sprite.Uv();
    const Vec2 uvPerUnit = uv.Size() / sprite.Size();
    const float xs[] = {box.min.x, box.min.x + border.left * scale, box.max.x - border.right * scale, box.max.x};
    const float ys[] = {box.max.y, box.max.y - border.top * scale, box.min.y + border.bottom * scale, box.min.y};
    const float us[] = {uv.min.x, uv.min.x + border.left * uvPerUnit.x, uv.max.x - border.right * uvPerUnit.x,
                        uv.max.x};
    const float vs[] = {uv.min.y, uv.min.y + border.top * uvPerUnit.y, uv.max.y - border.bottom * uvPerUnit.y,
                        uv.max.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}};
            // A side without a border has no cells to draw, nor has a middle that the corners use
            // up.
            if (cell.IsEmpty()) continue;
            mesh.AddQuad(sprite.GetTexture().get(), cell, {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}});
        }
    }
}

void AddTiles(MeshBuilder& mesh, const Sprite& sprite, const Rect& box, float scale) {
    Vec2 tile = glm::max(sprite.Size() * scale, Vec2(1));
    // Enlarges the tiles when they would be too many. A box of 1000 by 1000 with tiles of 10 would
    // need 10000, so they grow by 1.5625 to 15.625, which makes 64 by 64, or 4096.
    tile *= std::max(1.0f, std::sqrt(box.Width() / tile.x * box.Height() / tile.y / maxTiles));
    // A long thin box can pass the test by area: 100000 by 0.01 with tiles of 1 counts as 1000.
    // Hence the limit on each axis as well.
    const Vec2 counts = glm::min(glm::ceil(box.Size() / tile), Vec2(maxTiles));
    const Rect& uv = sprite.Uv();
    for (float row = 0; row < counts.y; ++row) {
        for (float column = 0; column < counts.x; ++column) {
            const Vec2 index{column, row};
            const Rect cell{box.min + tile * index, glm::min(box.min + tile * (index + 1.0f), box.max)};
            // Tiles at the right and top edges are cropped, so they use a matching part of the
            // texture, taken from its left and bottom.
            const Vec2 used = uv.Size() * cell.Size() / tile;
            mesh.AddQuad(sprite.GetTexture().get(), cell,
                         {{uv.min.x, uv.max.y - used.y}, {uv.min.x + used.x, uv.max.y}});
        }
    }
}

/// Keeps a wedge of at most half a turn, which begins at `start` and turns counter-clockwise when `turn` is positive.
void CutWedge(MeshBuilder& mesh, Vec2 centre, float start, float turn) {
    // The wedge is where two half planes overlap, which is why it cannot exceed half a turn. From
    // 0 with a turn of 90, they face 90 and 0 degrees and leave the upper right quarter.
    const float quarter = turn > 0 ? 90 : -90;
    mesh.ClearCuts();
    mesh.Cut(centre, Rotated({1, 0}, start + quarter));
    mesh.Cut(centre, Rotated({1, 0}, start + turn - quarter));
}

} // namespace

Image::Image(Color color) { SetColor(color); }
Image::Image(const Shape& shape) : shape(shape) {}
Image::Image(Sprite sprite, Fit fit) : fit(fit), sprite(std::move(sprite)) {}
Image::Image(std::string_view spriteName, Fit fit) : Image(Assets::GetSprite(spriteName), fit) {}

void Image::SetSprite(std::string_view name) { sprite = Assets::GetSprite(name); }

void Image::SetNativeSize() {
    // Without a sprite the node keeps its size.
    if (sprite) GetNode().SetSize(sprite.Size());
}

bool Image::Contains(Vec2 local) const {
    const Rect box = GetNode().LocalRect();
    if (!box.Contains(local)) return false;
    if (!shape) return true;
    const Vec2 place = local - box.Center();
    // Bit 0 is the lower left corner, 1 the lower right, 2 the upper left and 3 the upper right;
    // `Corners` must use the same bits.
    const unsigned corner = 1u << (unsigned(place.x > 0) + 2 * unsigned(place.y > 0));
    if (!(unsigned(shape->corners) & corner)) return true;
    const Vec2 half = box.Size() / 2.0f;
    const float radius = std::clamp(shape->radius, 0.0f, std::min(half.x, half.y));
    // Measures from the centre of the corner's circle. In a box of 100 by 60 with radius 20, the
    // place (48, 28) gives (18, 18), a distance of about 25.5, and misses; (48, 0) gives 18 and
    // hits.
    return glm::length(glm::max(glm::abs(place) - half + radius, 0.0f)) <= radius;
}

void Image::Draw(MeshBuilder& mesh) {
    Rect box = GetNode().LocalRect();
    // Written as a negation so that a NaN also draws nothing.
    if (box.IsEmpty() || !(fillAmount > 0)) return;
    if (const SpritePose* pose = sprite.Pose()) mesh.SetPose(*pose, box.Center(), box.Size());
    if (sprite && fit == Fit::Contain) {
        const Vec2 room = box.Size() / sprite.Size();
        // The fill below then runs across the picture, not the empty room beside it. A sprite of
        // 100 by 50 in 200 by 200 gets a box of 200 by 100.
        box = Around(box.Center(), sprite.Size() * std::min(room.x, room.y));
    }

    const auto mirror = [&] {
        if (flipX || flipY) mesh.SetPose({.scale = {flipX ? -1 : 1, flipY ? -1 : 1}}, box.Center(), box.Size());
    };
    // Mirroring only after the cuts keeps a fill's direction; mirroring again undoes it.
    const auto drawUncut = [&] {
        mirror();
        DrawWhole(mesh, box);
        mirror();
    };
    if (fillAmount >= 1) return drawUncut();

    const Vec2 filled = box.Size() * fillAmount;
    switch (fill) {
    case Fill::LeftToRight: mesh.Cut(box.min + filled, {-1, 0}); break;
    case Fill::RightToLeft: mesh.Cut(box.max - filled, {1, 0}); break;
    case Fill::BottomToTop: mesh.Cut(box.min + filled, {0, -1}); break;
    case Fill::TopToBottom: mesh.Cut(box.max - filled, {0, 1}); break;
    case Fill::Clockwise:
    case Fill::CounterClockwise: {
        const float halfTurn = fill == Fill::Clockwise ? -180 : 180;
        // More than half a turn takes two wedges and two draws. At 0.75 clockwise from 90, the
        // first covers -90 to -180 and the second 90 to -90.
        if (fillAmount > 0.5f) {
            CutWedge(mesh, box.Center(), fillStartDegrees + halfTurn, halfTurn * (fillAmount * 2 - 1));
            drawUncut();
        }
        CutWedge(mesh, box.Center(), fillStartDegrees, halfTurn * std::min(fillAmount * 2, 1.0f));
    }
    }
    drawUncut();
}

void Image::DrawWhole(MeshBuilder& mesh, const Rect& box) const {
    Texture* texture = sprite.GetTexture().get();
    Rect uv = sprite.Uv();
    if (sprite && fit == Fit::Cover) {
        const Vec2 room = box.Size() / sprite.Size();
        // A sprite of 100 by 50 in a box of 100 by 100 has room (1, 2), so the middle half of its
        // width is shown.
        uv = Around(uv.Center(), uv.Size() * room / std::max(room.x, room.y));
    }
    // A shape comes first, so an image with one is neither tiled nor sliced.
    if (shape) mesh.AddShape(box, *shape, texture, uv);
    else if (!sprite && !mesh.IsUpright()) mesh.AddShape(box, {}); // For its smooth edges.
    else if (sprite && fit == Fit::Tile) AddTiles(mesh, sprite, box, sliceScale);
    else if (fit == Fit::Stretch && sprite.Border() != SpriteBorder{}) AddNineSlice(mesh, sprite, box, sliceScale);
    else mesh.AddQuad(texture, box, uv);
}

} // namespace Engine
