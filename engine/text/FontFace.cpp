/*
 * Opens a font file and provides the bounds, shaped runs and bitmaps of its glyphs. HarfBuzz
 * measures and shapes in font units, which emsPerUnit turns into ems, while FreeType renders the
 * bitmaps at a size set just before. Shape and Rasterize are const but reuse the one buffer and
 * face, so calls on the same object must not overlap.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>

namespace Engine {
namespace {

FT_Library Library() {
    // Shared by all faces and never released, so a face can still be closed while the program
    // exits.
    static const FT_Library library = [] {
        FT_Library created = nullptr;
        FT_Init_FreeType(&created);
        return created;
    }();
    return library;
}

constexpr hb_feature_t Feature(hb_tag_t tag, bool on) {
    return {tag, on, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

// Undoes the multiplication by alpha and swaps blue and red: a channel of 64 at alpha 128 becomes
// 64 * 255 / 128 = 127. An alpha of 0 is divided by as 1, and the cap keeps a channel above its
// alpha from overflowing the byte.
void AppendStraightRgba(const std::uint8_t* premultipliedBgra, int count, std::vector<std::uint8_t>& pixels) {
    for (const std::uint8_t* pixel = premultipliedBgra; count > 0; --count, pixel += 4) {
        const int alpha = std::max<int>(pixel[3], 1);
        for (const int channel : {2, 1, 0}) pixels.push_back(std::uint8_t(std::min(pixel[channel] * 255 / alpha, 255)));
        pixels.push_back(pixel[3]);
    }
}

} // namespace

// Opens the first face in the file; null when FreeType cannot read it. The new object owns the
// face and closes it.
std::unique_ptr<FontFace> FontFace::Open(const std::filesystem::path& file) {
    FT_Face face = nullptr;
    if (FT_New_Face(Library(), file.c_str(), 0, &face) != 0) return nullptr;
    return std::unique_ptr<FontFace>(new FontFace(face));
}

FontFace::FontFace(FT_FaceRec_* opened) : face(opened), buffer(hb_buffer_create()) {
    // FreeType unpacks the file; HarfBuzz then reads its tables itself, in font units and free of any pixel size.
    hb_face_t* tables = hb_ft_face_create_referenced(face);
    // FreeType reports 0 for a face that is not scalable, such as one made of bitmaps. Zero makes
    // HarfBuzz look the number up in the font's own tables, and the next line divides by it.
    if (face->units_per_EM == 0) hb_face_set_upem(tables, 0);
    emsPerUnit = 1.0f / float(hb_face_get_upem(tables));
    shaper = hb_font_create(tables);
    // The font keeps a reference of its own, so this gives up only the local one.
    hb_face_destroy(tables);

    hb_codepoint_t capital = 0;
    hb_glyph_extents_t extents{};
    // The top of an H above the baseline serves as the capital height; a font without that letter
    // skips this.
    if (hb_font_get_nominal_glyph(shaper, 'H', &capital) && hb_font_get_glyph_extents(shaper, capital, &extents))
        capHeight = float(extents.y_bearing) * emsPerUnit;
}

FontFace::~FontFace() {
    hb_buffer_destroy(buffer);
    hb_font_destroy(shaper);
    FT_Done_Face(face);
}

bool FontFace::Has(char32_t code) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(shaper, code, &glyph);
}

// Rasterize selects a fixed size for colour fonts, so one that has colour but no fixed sizes does
// not count here.
bool FontFace::IsColor() const { return FT_HAS_COLOR(face) && FT_HAS_FIXED_SIZES(face); }

Rect FontFace::Bounds(std::uint32_t glyph) const {
    hb_glyph_extents_t extents{};
    if (!hb_font_get_glyph_extents(shaper, glyph, &extents)) return {};
    const Vec2 topLeft = Vec2(extents.x_bearing, extents.y_bearing) * emsPerUnit;
    const Vec2 size = Vec2(extents.width, extents.height) * emsPerUnit;
    // HarfBuzz measures down from the top with a negative height, so the corners need sorting: a
    // bearing of 700 with a height of -710 spans -10 to 700.
    return {glm::min(topLeft, topLeft + size), glm::max(topLeft, topLeft + size)};
}

void FontFace::Shape(std::u32string_view run, bool evenDigits, std::vector<ShapedGlyph>& glyphs) const {
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(run.data()), int(run.size()), 0, -1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Clearing the buffer also dropped its direction. Guessing fills in only what is unset, so the
    // direction just given stays while script and language come from the text.
    hb_buffer_guess_segment_properties(buffer);
    // Without ligatures every letter keeps a glyph of its own, for carets and typed-out text, and "->" stays as typed.
    const hb_feature_t features[] = {Feature(HB_TAG('l', 'i', 'g', 'a'), IsColor()),
                                     Feature(HB_TAG('c', 'a', 'l', 't'), false),
                                     Feature(HB_TAG('t', 'n', 'u', 'm'), evenDigits)};
    // Ligatures stay on for colour fonts, where several characters can join into one picture.
    hb_shape(shaper, buffer, features, unsigned(std::size(features)));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    // Replaces what the vector held, so callers can reuse it. Each glyph's cluster is an index
    // into the run.
    glyphs.clear();
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, float(positions[i].x_advance) * emsPerUnit,
                          Vec2(positions[i].x_offset, positions[i].y_offset) * emsPerUnit});
}

GlyphImage FontFace::Rasterize(std::uint32_t glyph, int pixelsPerEm) const {
    const bool color = IsColor();
    // Both calls return nonzero on failure. A colour font ignores the requested size and uses its
    // first fixed one, so callers must go by the image's own pixelsPerEm.
    if (color ? FT_Select_Size(face, 0) : FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelsPerEm))) return {};
    const FT_Int32 flags = color ? FT_LOAD_COLOR : FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
    if (FT_Load_Glyph(face, glyph, flags) != 0) return {};
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // A glyph with nothing to draw, such as a space, gives the same empty image as a failure.
    if (bitmap.pixel_mode != (color ? FT_PIXEL_MODE_BGRA : FT_PIXEL_MODE_GRAY) || bitmap.width == 0) return {};

    GlyphImage image{.width = int(bitmap.width),
                     .height = int(bitmap.rows),
                     .corner = {face->glyph->bitmap_left, face->glyph->bitmap_top},
                     .pixelsPerEm = float(face->size->metrics.y_ppem),
                     .pixels = {}};
    for (int y = 0; y < image.height; ++y) {
        // Rows can be padded, so each starts a whole pitch after the last and only its width is
        // copied.
        const std::uint8_t* row = bitmap.buffer + y * bitmap.pitch;
        if (color) AppendStraightRgba(row, image.width, image.pixels);
        else image.pixels.insert(image.pixels.end(), row, row + image.width);
    }
    return image;
}

} // namespace Engine
