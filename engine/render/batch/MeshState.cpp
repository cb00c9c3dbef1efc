/*
 * Turns a graphic's local quads into entries of the draw list. Emit is the path: it writes the
 * material's effects while positions are still local, projects the corners, tests them against the
 * clip, and then adds the quad whole, cut into pieces or not at all. The state holds the colour
 * factor, flash, projection and outer clip taken from the graphic and its surroundings.
 */
#include "engine/render/batch/MeshState.h"

#include "engine/base/Clock.h"
#include "engine/scene/Node.h"

namespace Engine {

using namespace Render;

namespace {

// With a period, progress is an offset into the cycle. For a period of 4, a duration of 1 and
// progress 0.25, time 10 gives 11 modulo 4, so 3: past 1, and the band rests until the next cycle.
float ShineProgress(const Shine& shine) {
    if (shine.period <= 0) return shine.progress;
    const double seconds = std::fmod(Clock::RealTime() + double(shine.progress * shine.period), double(shine.period));
    return float(seconds) / std::max(shine.duration, 1e-3f);
}

// Compares squared lengths along two adjoining sides, and one squeezed side is enough. 100 texels
// over a length of 50 count, as 10000 exceeds 2.89 * 2500 = 7225; over 60 they do not.
bool IsMinified(const Quad& quad, const std::array<Vec3, 4>& corners, const Texture& texture) {
    constexpr float texelsPerPixel = 1.7f;
    const auto isSqueezed = [&](int from, int to) {
        const float u = (quad[to].uv.x - quad[from].uv.x) * float(texture.Width());
        const float v = (quad[to].uv.y - quad[from].uv.y) * float(texture.Height());
        const float x = corners[to].x - corners[from].x;
        const float y = corners[to].y - corners[from].y;
        return u * u + v * v > texelsPerPixel * texelsPerPixel * (x * x + y * y);
    };
    return isSqueezed(0, 1) || isSqueezed(1, 2);
}

} // namespace

MeshBuilder::State::State(DrawList& list, const Graphic& graphic, const Projection& projection, const Clip& clip,
                          float groupAlpha, bool asMask)
    : list(list), graphic(graphic), outerClip(clip), asMask(asMask), projection(projection),
      factor(graphic.GetColor() * graphic.tint), flash(graphic.material.flash), blend(graphic.blend) {
    factor.a *= groupAlpha;
}

// The axis with the smaller scale decides, giving the larger size. A scale of 2 gives 0.5, and the
// floor of 0.05 keeps the result at 20 or less.
float MeshBuilder::State::PixelSize() const {
    const glm::mat3& matrix = projection.matrix;
    const float scale = std::min(glm::length(Vec2(matrix[0])), glm::length(Vec2(matrix[1]))) / matrix[2].z;
    return 1 / std::max(scale, 0.05f);
}

// Needs positions that are not yet projected, since it measures them against the node's local
// rectangle.
void MeshBuilder::State::ApplyMaterial(Quad& quad, std::uint16_t& features) const {
    const Material& material = graphic.material;
    const Shine& shine = material.shine;
    const float progress = shine.strength > 0 ? ShineProgress(shine) : 0;
    const bool shines = progress > 0 && progress < 1;
    if (shines || flash > 0 || material.greyscale > 0) features |= Recoloured;
    if (material.paintedMask) features |= Painted;

    const Rect rect = graphic.GetNode().LocalRect();
    const Vec2 size = glm::max(rect.Size(), Vec2(1e-3f));
    const Vec2 direction = Rotated({1, 0}, shine.degrees);
    const float halfWidth = std::max(shine.width / 2, 1e-3f);
    // The band starts and ends just outside the span from 0 to 1: a width of 0.2 runs its centre
    // from -0.1 to 1.1, so it slides in and out without a jump.
    const float bandCentre = Lerp(-halfWidth, 1 + halfWidth, progress);
    for (Vertex& vertex : quad) {
        const Vec2 fromCentre = Vec2(vertex.position) - rect.Center();
        // The place runs from 0 to 1 across the rectangle, with y turned over. The third value is
        // the distance from the band's centre in half widths, -1 to 1 inside it.
        vertex.effectPlace = {0.5f + fromCentre.x / size.x, 0.5f - fromCentre.y / size.y,
                              (FractionAlong(fromCentre, size, direction) - bandCentre) / halfWidth};
        vertex.effects = {ToByte(material.greyscale), ToByte(flash), shines ? ToByte(shine.strength) : 0, 0};
    }
}

// With appended set, the quad is already the last in the list and is finished, replaced or dropped
// there. The quad's positions are overwritten with projected ones, so passing it twice would
// project it twice.
void MeshBuilder::State::Emit(Quad& quad, std::uint16_t features, Texture* texture, bool appended) {
    const Material& material = graphic.material;
    if (flash > 0 || material.greyscale > 0 || material.shine.strength > 0 || material.paintedMask)
        ApplyMaterial(quad, features);
    // Tested as they are made: read back from the quad, each would wait for its stores.
    std::array<Vec3, 4> corners;
    for (std::size_t i = 0; i < 4; ++i) corners[i] = projection.Apply({quad[i].position.x, quad[i].position.y});
    for (std::size_t i = 0; i < 4; ++i) quad[i].position = corners[i];

    const Clip& clip = cutClip ? *cutClip : outerClip;
    const Clip::Overlap overlap = clip.Test(corners);
    if (overlap == Clip::Overlap::None) {
        if (appended) list.DropLast();
        return;
    }
    if (texture) features |= Textured;
    if (texture && !(features & DistanceField) && IsMinified(quad, corners, *texture)) features |= Minified;
    if (overlap == Clip::Overlap::Whole) {
        if (appended) return list.AddLast(features, texture, material.paintedMask.get());
        return list.Add(quad, features, texture, material.paintedMask.get());
    }

    Clip::Polygon polygon;
    // Cut before the drop below, while an appended quad is still in the list to be read.
    const int count = clip.Cut(quad, polygon);
    // The pieces take its place.
    if (appended) list.DropLast();
    // A fan from the first point, two triangles to a piece. Five points give 0 1 2 3 and then 0 3
    // 4 4, whose repeated corner makes it a triangle; fewer than three points add nothing.
    for (int i = 1; i + 1 < count; i += 2) {
        const Quad piece{polygon[0], polygon[i], polygon[i + 1], polygon[std::min(i + 2, count - 1)]};
        list.Add(piece, features, texture, material.paintedMask.get());
    }
}

} // namespace Engine
