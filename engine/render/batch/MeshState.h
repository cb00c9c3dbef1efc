#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/batch/Clip.h"

#include <optional>

namespace Engine {

/// What turns one graphic's geometry into clipped quads of the draw list.
struct MeshBuilder::State {
    State(Render::DrawList& list, const Graphic& graphic, const Render::Projection& projection,
          const Render::Clip& clip, float groupAlpha, bool asMask);

    /// Applies the graphic's colour and blend, and premultiplies.
    glm::u8vec4 Pack(Color color) const;
    /// The quad's positions are still in the node's units; they are projected in place. An `appended` quad is the
    /// list's last, from `AppendRoom`.
    void Emit(Render::Quad& quad, std::uint16_t features, Texture* texture, bool appended = false);
    void ApplyMaterial(Render::Quad& quad, std::uint16_t& features) const;
    float PixelSize() const;

    Render::DrawList& list;
    const Graphic& graphic;
    const Render::Clip& outerClip;
    /// The outer clip with the graphic's own cuts, while it has any.
    std::optional<Render::Clip> cutClip;
    /// For the stencil: only coverage counts.
    bool asMask;

    // A pose changes these.
    Render::Projection projection;
    Color factor;
    float flash;
    Blend blend;
};

namespace Render {

/// A share in 0..1 as a byte, rounded; a share that is not a number is none.
inline std::uint8_t ToByte(float value) { return value > 0 ? std::uint8_t(std::min(value, 1.0f) * 255 + 0.5f) : 0; }

/// Bottom left, bottom right, top right, top left.
inline std::array<Vec2, 4> CornersOf(const Rect& box) {
    return {box.min, Vec2(box.max.x, box.min.y), box.max, Vec2(box.min.x, box.max.y)};
}

/// Where a point lies along a direction, from 0 at the box's first corner that way to 1 at its last.
inline float FractionAlong(Vec2 fromCentre, Vec2 size, Vec2 direction) {
    const float extent = glm::dot(size, glm::abs(direction));
    return extent > 0 ? glm::dot(fromCentre, direction) / extent + 0.5f : 0.5f;
}

} // namespace Render

// Where the quads are written, so that each colour is packed in place.
inline glm::u8vec4 MeshBuilder::State::Pack(Color color) const {
    color = color * factor;
    const float alpha = Clamp01(color.a);
    return {Render::ToByte(std::min(color.r, 1.0f) * alpha), Render::ToByte(std::min(color.g, 1.0f) * alpha),
            Render::ToByte(std::min(color.b, 1.0f) * alpha), blend == Blend::Additive ? 0 : Render::ToByte(alpha)};
}

} // namespace Engine
