#pragma once

#include "engine/render/Texture.h"
#include "engine/text/FontFace.h"

/// The pictures of glyphs, made when first asked for and kept for the life of the process. Letters are distance fields
/// that share a few textures and serve every size; an emoji is a colour texture.
namespace Engine::GlyphAtlas {

inline constexpr int pageSize = 2048;
/// A page's height until its shelves need more; it doubles up to `pageSize`.
inline constexpr int firstPageHeight = 256;
inline constexpr int pixelsPerEm = 64;
/// How far from a letter's edge its field reaches, in ems.
inline constexpr float reachOutside = 0.25f;
inline constexpr float reachInside = 0.0625f;
inline constexpr float fieldRange = reachOutside + reachInside;
/// How much a field changes over the width of a page.
inline constexpr float fieldSlope = pageSize / (fieldRange * pixelsPerEm);

/// The field's value at this many ems outside the edge.
constexpr float LevelAt(float ems) { return (reachOutside - ems) / fieldRange; }

struct Picture {
    /// Null for a glyph that draws nothing.
    Texture* texture = nullptr;
    /// Around the pen, in ems; for a letter, with `reachOutside` on every side.
    Rect box{};
    /// `min` is the top left.
    Rect uv{};
    bool isColor = false;
};

const Picture& Get(const FontFace& face, std::uint32_t glyph);
/// Says that a glyph is about to be asked for. The pictures of all that are expected are made together, on several
/// threads, when the first of them is asked for: shaping expects its glyphs, so that the new letters of a frame are
/// made at once.
void Expect(const FontFace& face, std::uint32_t glyph);
/// How many pictures have been made.
int Count();

} // namespace Engine::GlyphAtlas
