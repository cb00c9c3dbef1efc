#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

struct FT_FaceRec_;
struct hb_buffer_t;
struct hb_font_t;

namespace Engine {

/// A glyph as the shaper placed it. Lengths are in ems.
struct ShapedGlyph {
    std::uint32_t id = 0;
    /// The index of the code point that it came from.
    std::uint32_t source = 0;
    float advance = 0;
    Vec2 offset{0, 0};
};

/// Rows from the top: one byte of coverage a pixel, or RGBA with straight alpha from a colour face.
struct GlyphImage {
    int width = 0;
    int height = 0;
    /// From the pen to the top left corner, in pixels.
    Vec2 corner{0, 0};
    float pixelsPerEm = 1;
    std::vector<std::uint8_t> pixels;
};

/// One font file, in front of FreeType and HarfBuzz. Main thread only.
class FontFace {
public:
    /// Null when the file is missing or no font.
    static std::unique_ptr<FontFace> Open(const std::filesystem::path& file);
    FontFace(const FontFace&) = delete;
    ~FontFace();

    bool Has(char32_t code) const;
    bool IsColor() const;
    /// In ems.
    float CapHeight() const { return capHeight; }
    /// The ink of a glyph around its pen, in ems, y up; empty for one that draws nothing.
    Rect Bounds(std::uint32_t glyph) const;

    /// Replaces `glyphs` with those of `run`, from left to right. `evenDigits` gives all digits one width.
    void Shape(std::u32string_view run, bool evenDigits, std::vector<ShapedGlyph>& glyphs) const;
    /// A colour face has one size of its own and ignores `pixelsPerEm`.
    GlyphImage Rasterize(std::uint32_t glyph, int pixelsPerEm) const;

private:
    explicit FontFace(FT_FaceRec_* opened);

    FT_FaceRec_* face;
    hb_font_t* shaper;
    hb_buffer_t* buffer;
    float emsPerUnit;
    float capHeight = 0.72f;
};

} // namespace Engine
