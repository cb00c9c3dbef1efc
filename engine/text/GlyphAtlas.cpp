#include "engine/text/GlyphAtlas.h"

#include "engine/text/DistanceField.h"

#include <unordered_map>

namespace Engine::GlyphAtlas {
namespace {

constexpr DistanceFieldShape fieldShape{
    .oversampling = 3, .outside = int(reachOutside * pixelsPerEm), .inside = int(reachInside * pixelsPerEm)};

using Key = std::pair<const FontFace*, std::uint32_t>;

struct KeyHash {
    std::size_t operator()(const Key& key) const { return std::hash<const void*>{}(key.first) * 31 + key.second; }
};

class Atlas {
public:
    const Picture& Get(const FontFace& face, std::uint32_t glyph) {
        const auto [entry, isNew] = pictures.try_emplace({&face, glyph});
        if (isNew) {
            GlyphImage image = face.Rasterize(glyph, pixelsPerEm * fieldShape.oversampling);
            if (!image.pixels.empty())
                entry->second = face.IsColor() ? AddEmoji(image) : AddField(MakeDistanceField(image, fieldShape));
        }
        return entry->second;
    }

    int Count() const { return int(pictures.size()); }

private:
    static Rect BoxOf(const GlyphImage& image) {
        return {(image.corner - Vec2(0, image.height)) / image.pixelsPerEm,
                (image.corner + Vec2(image.width, 0)) / image.pixelsPerEm};
    }

    Picture AddEmoji(const GlyphImage& image) {
        Bitmap bitmap;
        bitmap.width = image.width;
        bitmap.height = image.height;
        bitmap.pixels = image.pixels;
        emoji.push_back(Texture::Create(std::move(bitmap)));
        return {emoji.back().get(), BoxOf(image), {{0, 0}, {1, 1}}, true};
    }

    /// Packs in shelves. Fields fade to nothing at their rims, so they need no gap between them.
    Picture AddField(const GlyphImage& field) {
        if (x + field.width > pageSize) {
            x = 0;
            y = shelfEnd;
        }
        if (pages.empty() || y + field.height > pageSize) {
            pages.push_back(Texture::CreateBlank(pageSize, pageSize, PixelFormat::Alpha));
            x = y = shelfEnd = 0;
        }
        pages.back()->Update(x, y, field.width, field.height, field.pixels);
        const Rect uv{Vec2(x, y) / float(pageSize), Vec2(x + field.width, y + field.height) / float(pageSize)};
        x += field.width;
        shelfEnd = std::max(shelfEnd, y + field.height);
        return {pages.back().get(), BoxOf(field), uv, false};
    }

    std::unordered_map<Key, Picture, KeyHash> pictures;
    std::vector<std::shared_ptr<Texture>> pages;
    std::vector<std::shared_ptr<Texture>> emoji;
    int x = 0;
    int y = 0;
    int shelfEnd = 0;
};

Atlas& TheAtlas() {
    // Never destroyed: at exit the renderer that its textures would report to may be gone.
    static Atlas& atlas = *new Atlas;
    return atlas;
}

} // namespace

const Picture& Get(const FontFace& face, std::uint32_t glyph) { return TheAtlas().Get(face, glyph); }

int Count() { return TheAtlas().Count(); }

} // namespace Engine::GlyphAtlas
