// The part of MeshBuilder that draws rounded boxes, whose edges the shader works out for each pixel.

#include "engine/render/MeshBuilder.h"
#include "engine/render/batch/MeshState.h"

namespace Engine {

using namespace Render;

namespace {

/// One layer of a shape: its shadow, fill or border, or a beam.
struct Layer {
    Feature feature = RoundedBox;
    Gradient paint = {};
    /// Radius, ring width, softness and inset.
    glm::vec4 edge{0};
    /// How far the layer reaches beyond the box, and how far inside it the edge stops mattering.
    float reach = 0;
    float depth = 0;
    bool solid = false;
    Texture* texture = nullptr;
    Rect uv = {};
    Vec2 parameters{0, 0};
};

// Turns a layer into quads whose vertices carry their place from the box's centre, its half size
// and the edge numbers. The interpolated place tells each pixel where it lies, so every quad of a
// layer must measure from the same centre.
class BoxPainter {
public:
    // A 100 by 40 box that asks for a radius of 30 gets 20. `std::clamp` needs an upper bound of
    // at least 0, and both callers return first on an empty box.
    BoxPainter(MeshBuilder::State& state, const Rect& box, float wantedRadius, Corners corners)
        : half(box.Size() / 2.0f), radius(std::clamp(wantedRadius, 0.0f, std::min(half.x, half.y))),
          pixel(state.PixelSize()), state(state), centre(box.Center()), corners(corners) {}

    /// A large box is a frame around a middle that is plain or left out, which spares the rasterizer most of the work.
    void Paint(const Layer& layer) const {
        // Along each axis a round corner cuts in by 1 - sqrt(0.5), about 0.293 of its radius, so
        // 0.3 just keeps the middle clear of the arc.
        constexpr float cornerBite = 0.3f;
        // In square pixels, so the choice follows the size on screen. A 200 by 100 box with radius
        // 20, depth 0 and one unit to the pixel has an inner half of 92 by 42; 4 * 92 * 42 = 15456
        // is over 2304, so it is split.
        constexpr float leastMiddlePixels = 48 * 48;
        const Quad outer = MakeQuad(layer, half + layer.reach + pixel);
        const Vec2 innerHalf = half - (layer.depth + radius * cornerBite + 2 * pixel);
        if (innerHalf.x <= 0 || innerHalf.y <= 0 || 4 * innerHalf.x * innerHalf.y < leastMiddlePixels * pixel * pixel)
            return Emit(layer, outer, layer.feature);

        const Quad inner = MakeQuad(layer, innerHalf);
        if (layer.solid) Emit(layer, inner, 0);
        // Four trapezoids, each between an outer side and the inner side that faces it. They meet
        // without overlapping, since an overlap would show in a translucent layer.
        for (int side = 0; side < 4; ++side) {
            const int next = (side + 1) % 4;
            Emit(layer, {outer[side], outer[next], inner[next], inner[side]}, layer.feature);
        }
    }

    // Members are initialised in the order of declaration, so `half` has to stay ahead of
    // `radius`, which is clamped by it.
    const Vec2 half;
    const float radius;
    const float pixel;

private:
    // The plain middle comes with no features, yet still needs this flag to continue a radial
    // gradient from the frame.
    void Emit(const Layer& layer, Quad quad, std::uint16_t features) const {
        if (layer.paint.kind == Gradient::Kind::Radial) features |= RadialGradient;
        state.Emit(quad, features, layer.texture);
    }

    Quad MakeQuad(const Layer& layer, Vec2 extent) const {
        const Gradient& paint = layer.paint;
        const bool linear = paint.kind == Gradient::Kind::Linear;
        const Vec2 direction = linear ? Rotated({1, 0}, paint.degrees) : Vec2(0);
        const glm::u8vec4 from = state.Pack(paint.from);
        const glm::u8vec4 to = state.Pack(paint.to);
        const auto places = CornersOf({-extent, extent});
        Quad quad{};
        for (int i = 0; i < 4; ++i) {
            Vertex& vertex = quad[i];
            const Vec2 place = places[i];
            vertex.position = {centre + place, 1};
            vertex.uv = layer.parameters;
            // The top left corner, (-half.x, half.y), gets `uv.min`, and places beyond the box run
            // on past `uv`. A texture takes the slot of `parameters`, so a layer can use only one
            // of them.
            if (layer.texture) vertex.uv = layer.uv.Center() + layer.uv.Size() * Vec2(0.5f, -0.5f) * place / half;
            vertex.color = from;
            if (linear) {
                const float t = Clamp01(FractionAlong(place, half * 2.0f, direction));
                // The conversion to bytes drops the fraction, so the half makes it round: midway
                // from 10 to 21 is 15.5, which gives 16.
                vertex.color = glm::u8vec4(Lerp(glm::vec4(from), glm::vec4(to), t) + 0.5f);
            }
            vertex.secondColor = to;
            vertex.box = {place, half};
            vertex.edge = layer.edge;
            vertex.selectors.y = std::uint8_t(corners);
        }
        return quad;
    }

    MeshBuilder::State& state;
    Vec2 centre;
    Corners corners;
};

} // namespace

void MeshBuilder::AddShape(const Rect& box, const Shape& shape, Texture* texture, const Rect& uv) {
    if (box.IsEmpty()) return;
    const BoxPainter painter(state, box, shape.radius, shape.corners);
    const Shadow& shadow = shape.shadow;
    const float shadowReach = shadow.blur + shadow.spread + glm::length(shadow.offset);
    const float reach = std::max({shadowReach, shape.softness, 0.0f});
    if (!IsVisible({box.min - reach, box.max + reach})) return;

    // Layers go from back to front: shadow, fill, border. A mask skips the shadow but paints its
    // fill even when that is clear.
    if (shadow.color.a > 0 && !state.asMask) {
        painter.Paint({.feature = BoxShadow,
                       .paint = shadow.color,
                       .edge = {painter.radius, 0, shadow.blur, -shadow.spread},
                       .reach = std::max(shadowReach, 0.0f),
                       .parameters = shadow.offset});
    }
    const bool bordered = shape.borderWidth > 0 && !shape.border.IsClear();
    if (!shape.fill.IsClear() || state.asMask) {
        // Under an opaque border the fill stops short, or it would show as a fringe in the border's smooth edge.
        const bool covered = bordered && shape.border.from.a >= 1 && shape.border.to.a >= 1;
        // With one unit to the pixel, a border of 4 insets the fill by 3, which leaves a pixel of
        // overlap. For a border of 1 that would be 0, so half its width, 0.5, is used.
        const float inset = covered ? std::max(shape.borderWidth - painter.pixel, shape.borderWidth / 2) : 0;
        painter.Paint({.paint = shape.fill,
                       .edge = {painter.radius, 0, shape.softness, inset},
                       .reach = shape.softness,
                       .depth = shape.softness + inset,
                       .solid = true,
                       .texture = texture,
                       .uv = uv});
    }
    if (bordered) {
        painter.Paint({.paint = shape.border,
                       .edge = {painter.radius, shape.borderWidth, shape.softness, 0},
                       .reach = shape.softness,
                       .depth = shape.softness + shape.borderWidth});
    }
}

void MeshBuilder::AddBeam(const Rect& box, float radius, float width, float progress, float length, Color head,
                          Color tail) {
    if (box.IsEmpty()) return;
    const BoxPainter painter(state, box, radius, Corners::All);
    // A width of 3 glows 12 units outward and 12 inward, so reach and depth are the same.
    const float glow = width * 4;
    Gradient colors = head;
    colors.to = tail;
    painter.Paint({.feature = Beam,
                   .paint = colors,
                   .edge = {painter.radius, width, glow, 0},
                   .reach = glow,
                   .depth = glow,
                   .parameters = {progress, std::max(length, 1e-3f)}});
}

} // namespace Engine
