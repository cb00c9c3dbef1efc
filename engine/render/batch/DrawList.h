#pragma once

#include "engine/base/Math.h"
#include "engine/render/Texture.h"

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine::Render {

/// What a quad asks of the shader.
enum Feature : std::uint16_t {
    Textured = 1 << 0,
    DistanceField = 1 << 1,
    RoundedBox = 1 << 2,
    BoxShadow = 1 << 3,
    Beam = 1 << 4,
    RadialGradient = 1 << 5,
    Recoloured = 1 << 6,
    Painted = 1 << 7,
    /// Drawn at less than about half its size, so that mipmaps matter.
    Minified = 1 << 8,
    /// A picture over the whole window with a target of the window's size over it, whose texel at each pixel is
    /// blended over the picture in the shader: the second texture. Only for a software rasterizer's runs.
    UnderTarget = 1 << 9,
    /// A picture whose every corner is opaque white, drawn as it is, without its colour reaching the pixels. Only for a
    /// software rasterizer's runs, whose quads all are so.
    Untinted = 1 << 10,
    /// A picture over the whole window drawn where the target over it is wholly clear, without reading it: its colour
    /// is rounded to what the window holds, as under the target. Only for a software rasterizer's runs.
    OverClear = 1 << 11,
    /// Untinted pictures, not minified, whose every corner lies at depth one: what the shader is given at each pixel is
    /// interpolated across the screen without a divide by the depth, which at depth one leaves it as it is. Only for a
    /// software rasterizer's runs, where the driver has that interpolation.
    Affine = 1 << 12,
};

/// Everything that varies between quads travels in their vertices, so that it never breaks a batch.
struct Vertex {
    /// Homogeneous: the pixel is xy / z.
    Vec3 position;
    /// For a shadow its offset; for a beam its progress and length.
    Vec2 uv;
    /// Premultiplied; additive light has alpha 0.
    glm::u8vec4 color;
    /// The outer colour of a radial gradient, or the tail of a beam.
    glm::u8vec4 secondColor;
    /// The place relative to the box's centre, and half the box's size.
    glm::vec4 box;
    /// Radius, ring width, softness and inset. For a distance field the first two are its threshold and slope.
    glm::vec4 edge;
    /// The place in the node's rectangle in 0..1 from the top left, and the distance from the shine in its widths.
    Vec3 effectPlace;
    /// Greyscale, flash and shine strength.
    glm::u8vec4 effects;
    /// The low byte of the features, the rounded corners, and the texture units of the picture and the painted mask.
    glm::u8vec4 selectors;
};

using Quad = std::array<Vertex, 4>;

struct Stencil {
    enum class Use : std::uint8_t { Test, Push, Pop };

    Use use = Use::Test;
    /// How many masks a pixel must be inside.
    std::uint8_t depth = 0;

    bool operator==(const Stencil&) const = default;
};

/// Consecutive quads of a batch with the same features and textures.
struct Run {
    int firstQuad = 0;
    int quadCount = 0;
    std::uint16_t features = 0;
    std::uint8_t unit = 0;
    std::uint8_t maskUnit = 0;
    /// Whether every corner of its quads is opaque white.
    bool white = true;
    /// Whether every corner of its quads lies at depth one, unturned by a perspective.
    bool flat = true;
};

/// What a GPU draws with one call.
struct Batch {
    static constexpr int maxTextures = 8;

    /// Null is the screen.
    std::shared_ptr<Texture> target;
    Stencil stencil;
    std::array<std::shared_ptr<Texture>, maxTextures> textures;
    int textureCount = 0;
    int firstRun = 0;
    int runCount = 0;
};

/// One frame as quads in batches: all that a back end needs. It keeps its memory from frame to frame.
class DrawList {
public:
    DrawList() = default;
    DrawList(DrawList&&) = default;
    DrawList& operator=(DrawList&&) = default;
    /// The quads are shared with whoever keeps them, so a list is never copied.
    DrawList(const DrawList&) = delete;

    void Reset(Vec2 newScreenSize);
    /// What follows goes into this texture, which is cleared first; null is the screen.
    void BeginTarget(std::shared_ptr<Texture> texture);
    void SetStencil(Stencil newStencil) { stencil = newStencil; }
    void Add(const Quad& quad, std::uint16_t features, Texture* texture, Texture* paintedMask);
    /// Room for a quad at the end of the list, all zero, to be filled where it lies and then added by `AddLast` or
    /// dropped by `DropLast`, before anything else is added: so each quad of a frame is written once.
    Quad& AppendRoom();
    void AddLast(std::uint16_t features, Texture* texture, Texture* paintedMask);
    void DropLast() { quads->pop_back(); }

    Vec2 ScreenSize() const { return screenSize; }
    std::span<const Quad> Quads() const { return *quads; }
    /// The quads as they stand, for whoever compares the next frame with them: the list then fills others, and leaves
    /// these as they are for as long as they are held.
    std::shared_ptr<const std::vector<Quad>> KeepQuads() const { return quads; }
    std::span<const Batch> Batches() const { return batches; }
    std::span<const Run> RunsOf(const Batch& batch) const {
        return std::span(runs).subspan(batch.firstRun, batch.runCount);
    }

private:
    void StartBatch();
    bool FindUnit(Texture* texture, std::uint8_t& unit);
    /// Whether a quad of these fits the last run of the last batch as it stands.
    bool ExtendsLastRun(std::uint16_t features, Texture* texture, Texture* paintedMask) const;

    Vec2 screenSize{0, 0};
    std::shared_ptr<Texture> target;
    Stencil stencil;
    std::shared_ptr<std::vector<Quad>> quads = std::make_shared<std::vector<Quad>>();
    /// The room of earlier frames' quads, each taken again once no one holds it.
    std::vector<std::shared_ptr<std::vector<Quad>>> spares;
    static constexpr std::size_t maxSpares = 3;
    std::vector<Run> runs;
    std::vector<Batch> batches;
};

} // namespace Engine::Render
