#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Shape.h"
#include "engine/render/Sprite.h"

#include <array>
#include <span>

namespace Engine {

/// `uv` runs 0..1 from the texture's top left.
struct MeshVertex {
    Vec2 position{0, 0};
    Vec2 uv{0, 0};
    Color color = Color::White;
};

/// Corners in the order bottom left, bottom right, top right, top left.
using MeshQuad = std::array<MeshVertex, 4>;

/// Where a signed-distance field (an `Alpha` texture, larger inside) has its edge, in the field's own 0..1 values.
/// The edge is anti-aliased at any scale, and fades over a further `softness` to either side.
struct SdfEdge {
    float threshold = 0.5f;
    float softness = 0;
    /// How much the field changes over one unit of `u`. Without it the anti-aliasing is gauged from neighbouring
    /// pixels, which breaks up thin strokes.
    float slope = 0;
};

/// A point on a stroke's outline: `across` is its distance from the centre line, signed by the side, and `beyond` its
/// distance past the line's end.
struct StrokeVertex {
    Vec2 position{0, 0};
    float across = 0;
    float beyond = 0;
    float halfWidth = 0;
    Color color = Color::White;
};

/// What a `Graphic` draws into, in its node's own units. Geometry is transformed, clipped and batched as it comes.
/// A null texture is plain white. The builder is valid only during `Graphic::Draw`.
class MeshBuilder {
public:
    /// `uv.min` goes to the top left corner of `box`, as in `Sprite::Uv`.
    void AddQuad(Texture* texture, const Rect& box, const Rect& uv, Color color = Color::White);
    void AddQuad(Texture* texture, const MeshQuad& quad);
    void AddRect(const Rect& box, Color color = Color::White) { AddQuad(nullptr, box, {}, color); }
    /// Stretches the sprite over the box, in its pose if it has one. An empty sprite draws nothing.
    void AddSprite(const Sprite& sprite, const Rect& box, Color color = Color::White);
    /// The same for a box of `size`, turned about its centre.
    void AddSprite(const Sprite& sprite, Vec2 centre, Vec2 size, float degrees, Color color = Color::White);
    void AddSdfQuad(Texture* field, const MeshQuad& quad, SdfEdge edge);
    /// Three vertices for each triangle.
    void AddTriangles(Texture* texture, std::span<const MeshVertex> vertices);
    /// With a texture, the fill shows `uv` of it.
    void AddShape(const Rect& box, const Shape& shape, Texture* texture = nullptr, const Rect& uv = {});
    /// A piece of an anti-aliased line, whose edge fades over `softness` to either side.
    void AddStroke(const std::array<StrokeVertex, 4>& quad, float softness = 0);
    /// A comet on the outline of a rounded box. Its head is `progress` of the way round, clockwise from the top, and
    /// its tail `length` of the way behind that.
    void AddBeam(const Rect& box, float radius, float width, float progress, float length, Color head, Color tail);

    // These hold for what follows, until the graphic's `Draw` ends.

    void SetBlend(Blend blend);
    /// Applies only the alpha of the graphic's colour, for one that paints just some of its parts in that colour.
    void UseAlphaOnly();
    /// Moves the geometry that follows, about `centre`, by a pose whose offset is in fractions of `size`.
    void SetPose(const SpritePose& pose, Vec2 centre, Vec2 size);
    /// Keeps only what lies on the side of the line through `point` that `inward` points to.
    void Cut(Vec2 point, Vec2 inward);
    void ClearCuts();

    /// Whether any of this box can be seen; a graphic with much to emit asks first.
    bool IsVisible(const Rect& box) const;
    /// About how many of the node's units one pixel covers.
    float PixelSize() const;
    /// Whether boxes land parallel to the screen's edges.
    bool IsUpright() const;

    struct State;
    explicit MeshBuilder(State& state) : state(state) {}

private:
    State& state;
};

} // namespace Engine
