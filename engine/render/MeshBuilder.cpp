/*
 * Turns boxes, sprites, triangles, strokes and distance fields into quads and hands them to
 * `state.Emit`. Plain quads are written straight into the list's own memory, and `Emit` is told so
 * by its last argument; the others are built locally, because they carry extra fields. Blend, pose
 * and cuts live in `state` and affect what is added after them, so callers must set them first.
 */
#include "engine/render/MeshBuilder.h"

#include "engine/render/batch/MeshState.h"

#include <cstdint>
#include <cstring>

namespace Engine {

using namespace Render;

namespace {

/// In one store: written a byte at a time, a colour that the list then reads whole waits until the bytes are written.
void SetColor(Vertex& corner, glm::u8vec4 color) {
    std::uint32_t word = 0;
    static_assert(sizeof word == sizeof color);
    std::memcpy(&word, &color, sizeof word);
    std::memcpy(&corner.color, &word, sizeof word);
}

/// Into a quad that is all zero.
void Fill(Quad& quad, const MeshBuilder::State& state, const MeshQuad& source) {
    // Packed once and reused for corners of the same colour. The fields not written here, such as
    // `edge` and `box`, rely on the quad being zero.
    const glm::u8vec4 first = state.Pack(source[0].color);
    for (int i = 0; i < 4; ++i) {
        // The third coordinate is 1 so that a 3 by 3 matrix can also move the point.
        quad[i].position = {source[i].position, 1};
        quad[i].uv = source[i].uv;
        SetColor(quad[i], i == 0 || source[i].color == source[0].color ? first : state.Pack(source[i].color));
    }
}

Quad ToQuad(const MeshBuilder::State& state, const MeshQuad& source) {
    Quad quad{};
    Fill(quad, state, source);
    return quad;
}

/// The places in the texture at the corners of a box, in the order of `CornersOf`: `uv.min` at the top left.
std::array<Vec2, 4> UvCornersOf(const Rect& uv) {
    // Starts at the bottom left and goes counter-clockwise; v grows downward, so the bottom is
    // `uv.max.y`.
    return {Vec2(uv.min.x, uv.max.y), uv.max, Vec2(uv.max.x, uv.min.y), uv.min};
}

MeshQuad Mapped(const std::array<Vec2, 4>& corners, const Rect& uv, Color color) {
    const std::array uvs = UvCornersOf(uv);
    return {{{corners[0], uvs[0], color},
             {corners[1], uvs[1], color},
             {corners[2], uvs[2], color},
             {corners[3], uvs[3], color}}};
}

/// Undoes whatever pose is set while it lives.
class PoseScope {
public:
    // Saves the three values that `SetPose` changes. Blend and cuts are not restored.
    explicit PoseScope(MeshBuilder::State& state)
        : state(state), projection(state.projection), factor(state.factor), flash(state.flash) {}
    ~PoseScope() {
        state.projection = projection;
        state.factor = factor;
        state.flash = flash;
    }

private:
    MeshBuilder::State& state;
    Projection projection;
    Color factor;
    float flash;
};

} // namespace

void MeshBuilder::AddQuad(Texture* texture, const Rect& box, const Rect& uv, Color color) {
    // Written straight from the box, as `Mapped` and `Fill` would make it: most of a frame's quads come this way.
    Render::Quad& quad = state.list.AppendRoom();
    const std::array corners = CornersOf(box);
    const std::array uvs = UvCornersOf(uv);
    const glm::u8vec4 packed = state.Pack(color);
    for (std::size_t i = 0; i < 4; ++i) {
        quad[i].position = {corners[i], 1};
        quad[i].uv = uvs[i];
        SetColor(quad[i], packed);
    }
    state.Emit(quad, 0, texture, true);
}

void MeshBuilder::AddQuad(Texture* texture, const MeshQuad& source) {
    // Made where the list keeps it: most of a frame's quads come this way.
    Render::Quad& quad = state.list.AppendRoom();
    Fill(quad, state, source);
    state.Emit(quad, 0, texture, true);
}

void MeshBuilder::AddSprite(const Sprite& sprite, const Rect& box, Color color) {
    AddSprite(sprite, box.Center(), box.Size(), 0, color);
}

void MeshBuilder::AddSprite(const Sprite& sprite, Vec2 centre, Vec2 size, float degrees, Color color) {
    if (!sprite) return;
    // Keeps the sprite's pose and tint from reaching whatever is added next.
    const PoseScope scope(state);
    if (const SpritePose* pose = sprite.Pose()) SetPose(*pose, centre, size);
    const Vec2 direction = degrees == 0 ? Vec2(1, 0) : Rotated({1, 0}, degrees);
    const Vec2 right = direction * (size.x / 2);
    // `right` turned by a quarter, with the height's half length. A size of 20 by 10 at 90 degrees
    // gives `right` (0, 10) and `up` (-5, 0).
    const Vec2 up = Vec2(-direction.y, direction.x) * (size.y / 2);
    const std::array corners{centre - right - up, centre + right - up, centre + right + up, centre - right + up};
    AddQuad(sprite.GetTexture().get(), Mapped(corners, sprite.Uv(), color));
}

void MeshBuilder::AddSdfQuad(Texture* field, const MeshQuad& source, SdfEdge edge) {
    Quad quad = ToQuad(state, source);
    for (Vertex& vertex : quad) vertex.edge = {edge.threshold, edge.slope, edge.softness, 0};
    state.Emit(quad, DistanceField, field);
}

void MeshBuilder::AddTriangles(Texture* texture, std::span<const MeshVertex> vertices) {
    // Repeating the third corner collapses half of the quad, which leaves one triangle. One or two
    // vertices left over are ignored: 7 make two triangles.
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3)
        AddQuad(texture, {vertices[i], vertices[i + 1], vertices[i + 2], vertices[i + 2]});
}

void MeshBuilder::AddStroke(const std::array<StrokeVertex, 4>& source, float softness) {
    Quad quad{};
    for (int i = 0; i < 4; ++i) {
        const StrokeVertex& point = source[i];
        quad[i].position = {point.position, 1};
        quad[i].color = state.Pack(point.color);
        // A stroke is a disc, drawn out along the line.
        quad[i].box = {point.beyond, point.across, point.halfWidth, point.halfWidth};
        quad[i].edge = {point.halfWidth, 0, softness, 0};
        quad[i].selectors.y = std::uint8_t(Corners::All);
    }
    state.Emit(quad, RoundedBox, nullptr);
}

void MeshBuilder::SetBlend(Blend blend) { state.blend = blend; }

// Replaces the colour by the graphic's tint and keeps the alpha gathered so far. Called after
// `SetPose`, it also drops the colour of the pose's tint, though not its alpha.
void MeshBuilder::UseAlphaOnly() { state.factor = state.graphic.tint.WithAlpha(state.factor.a); }

void MeshBuilder::SetPose(const SpritePose& pose, Vec2 centre, Vec2 size) {
    const Vec2 x = Rotated({pose.scale.x, 0}, pose.rotation);
    const Vec2 y = Rotated({0, pose.scale.y}, pose.rotation);
    // Makes the pose scale and turn about `centre`, which itself moves by `offset`, a fraction of
    // the size. With the centre at x = 10 and a scale of 2, `origin.x` is 10 - 20 = -10, so x = 15
    // lands on 20, twice as far from the centre.
    const Vec2 origin = centre + pose.offset * size - x * centre.x - y * centre.y;
    // Multiplied on the right, the pose acts before the transform already there, so poses nest.
    state.projection.matrix *= glm::mat3(Vec3(x, 0), Vec3(y, 0), Vec3(origin, 1));
    state.factor = state.factor * pose.tint;
    // The stronger flash wins; they do not add up.
    state.flash = std::max(state.flash, pose.flash);
}

// The first cut starts from a copy of the outer clip, so the masks above still hold, and later
// cuts narrow it further. The line is projected here, with the pose of this moment, so a pose set
// afterwards moves the drawing but not the cut.
void MeshBuilder::Cut(Vec2 point, Vec2 inward) {
    if (!state.cutClip) state.cutClip = state.outerClip;
    state.cutClip->Narrow(state.projection.HalfPlane(point, inward));
}

// Falls back to the outer clip, from which the next `Cut` starts again.
void MeshBuilder::ClearCuts() { state.cutClip.reset(); }

// A rough test on bounding boxes that ignores cuts. True can still mean that nothing shows, and
// boxes that merely touch count as visible, so a box without width or height is not lost.
bool MeshBuilder::IsVisible(const Rect& box) const {
    const Rect shared = state.projection.Bounds(box).Intersection(state.outerClip.Box());
    return shared.min.x <= shared.max.x && shared.min.y <= shared.max.y;
}

float MeshBuilder::PixelSize() const { return state.PixelSize(); }

bool MeshBuilder::IsUpright() const { return state.projection.IsUpright(); }

} // namespace Engine
