#include "engine/text/GlyphAtlas.h"

#include "engine/text/DistanceField.h"

#include <atomic>
#include <bit>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace Engine::GlyphAtlas {
namespace {

constexpr DistanceFieldShape fieldShape{
    .oversampling = 3, .outside = int(reachOutside * pixelsPerEm), .inside = int(reachInside * pixelsPerEm)};

using Key = std::pair<const FontFace*, std::uint32_t>;

struct KeyHash {
    std::size_t operator()(const Key& key) const { return std::hash<const void*>{}(key.first) * 31 + key.second; }
};

/// Calls `work` with each index below `count`, on this thread and as many more as help.
template <class Work> void ForEachInParallel(std::size_t count, const Work& work) {
    std::atomic<std::size_t> next = 0;
    const auto serve = [&] {
        for (std::size_t index; (index = next++) < count;) work(index);
    };
    const std::size_t threads = std::min<std::size_t>({count, std::thread::hardware_concurrency(), 8});
    std::vector<std::jthread> helpers;
    for (std::size_t i = 1; i < threads; ++i) helpers.emplace_back(serve);
    serve();
}

class Atlas {
public:
    const Picture& Get(const FontFace& face, std::uint32_t glyph) {
        const Key key{&face, glyph};
        const auto [entry, isNew] = pictures.try_emplace(key);
        if (isNew) {
            if (expected.contains(key)) MakeExpected();
            auto made = ready.extract(key);
            const GlyphImage image = made ? std::move(made.mapped()) : Make(face, Rasterize(face, glyph));
            if (!image.pixels.empty()) entry->second = face.IsColor() ? AddEmoji(image) : AddField(image);
        }
        return entry->second;
    }

    void Expect(const FontFace& face, std::uint32_t glyph) {
        const Key key{&face, glyph};
        if (!pictures.contains(key) && !ready.contains(key) && expected.insert(key).second) waiting.push_back(key);
    }

    int Count() const { return int(pictures.size()); }

private:
    static GlyphImage Rasterize(const FontFace& face, std::uint32_t glyph) {
        return face.Rasterize(glyph, pixelsPerEm * fieldShape.oversampling);
    }

    /// A letter's field, or an emoji's colours as they are.
    static GlyphImage Make(const FontFace& face, GlyphImage image) {
        return face.IsColor() ? image : MakeDistanceField(image, fieldShape);
    }

    /// A face is for one thread at a time, so only the fields are made on several.
    void MakeExpected() {
        std::vector<GlyphImage> images;
        std::vector<char> isColor;
        for (const auto& [face, glyph] : waiting) {
            images.push_back(Rasterize(*face, glyph));
            isColor.push_back(face->IsColor());
        }
        ForEachInParallel(images.size(), [&](std::size_t i) {
            if (!isColor[i]) images[i] = MakeDistanceField(images[i], fieldShape);
        });
        for (std::size_t i = 0; i < waiting.size(); ++i) ready.emplace(waiting[i], std::move(images[i]));
        waiting.clear();
        expected.clear();
    }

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

    /// Packs in shelves. Fields fade to nothing at their rims, so they need no gap between them. A page starts low and
    /// doubles its height as the shelves fill it, so that a screen with little text holds little.
    Picture AddField(const GlyphImage& field) {
        if (x + field.width > pageSize) {
            x = 0;
            y = shelfEnd;
        }
        if (pages.empty() || y + field.height > pageSize) {
            pages.push_back(Texture::CreateBlank(pageSize, firstPageHeight, PixelFormat::Alpha));
            x = y = shelfEnd = 0;
        }
        Texture& page = *pages.back();
        if (y + field.height > page.Height())
            Grow(page, std::min(pageSize, int(std::bit_ceil(unsigned(y + field.height)))));
        page.Update(x, y, field.width, field.height, field.pixels);
        const Vec2 pageSide = page.Size();
        const Rect uv{Vec2(x, y) / pageSide, Vec2(x + field.width, y + field.height) / pageSide};
        x += field.width;
        shelfEnd = std::max(shelfEnd, y + field.height);
        return {&page, BoxOf(field), uv, false};
    }

    /// The pictures on the page keep their rows: their heights as fractions of the page's shrink with it.
    void Grow(Texture& page, int height) {
        const float kept = float(page.Height()) / float(height);
        page.Grow(height);
        for (auto& [key, picture] : pictures) {
            if (picture.texture != &page) continue;
            picture.uv.min.y *= kept;
            picture.uv.max.y *= kept;
        }
    }

    std::unordered_map<Key, Picture, KeyHash> pictures;
    /// Expected, in the order they were; and made but not yet asked for.
    std::vector<Key> waiting;
    std::unordered_set<Key, KeyHash> expected;
    std::unordered_map<Key, GlyphImage, KeyHash> ready;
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

void Expect(const FontFace& face, std::uint32_t glyph) { TheAtlas().Expect(face, glyph); }

int Count() { return TheAtlas().Count(); }

} // namespace Engine::GlyphAtlas
