#pragma once

#include "engine/base/Color.h"
#include "engine/render/batch/DrawList.h"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace Engine::Render {

/// A rectangle of a surface's pixels, counted from its bottom left as the window counts them; the far edges lie
/// outside.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    int Width() const { return x1 - x0; }
    int Height() const { return y1 - y0; }
    bool IsEmpty() const { return x1 <= x0 || y1 <= y0; }
    long long Area() const { return IsEmpty() ? 0 : (long long)Width() * Height(); }
    bool Meets(const PixelRect& other) const {
        return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
    }
    PixelRect Joined(const PixelRect& other) const;
    PixelRect Within(glm::ivec2 size) const;

    bool operator==(const PixelRect&) const = default;
};

/// The pixels that a quad may touch, on a surface of `size` pixels that shows a list of `units`, with a pixel to spare
/// for rounding; the whole surface for a quad that reaches behind the eye.
PixelRect PixelsOf(const Quad& quad, Vec2 units, glm::ivec2 size);

/// What a surface that keeps its pixels shows: the last list drawn into it, with the versions of the textures that it
/// drew. Held against the next list, it tells whether that would draw the same and, if not, where its pixels differ:
/// wherever a quad of either list is not matched, at its place and in its order, by an equal quad of the other, draws
/// something. The pixels elsewhere are made by the same quads in the same order, and so come out the same: a quad
/// that draws nothing there, being wholly clear or sampling only clear texels, leaves what lies under it as it was.
class FrameDamage {
public:
    /// Drawn one by one, each costs a pass over the list's runs and a draw of the quads that meet it; more are merged.
    static constexpr int maxRegions = 32;
    /// What a region costs beyond its pixels, in pixels: two regions closer than that are drawn as one.
    static constexpr long long regionCost = 64 * 64;
    /// A frame that changes more of the surface than this share is drawn whole.
    static constexpr double wholeShare = 0.5;

    /// Whether drawing the list would give just what the surface shows.
    bool Shows(const DrawList& list, glm::ivec2 size, Color clearColor) const;
    /// Where drawing the list would change what the surface shows, in at most `maxRegions` rectangles: none when
    /// nothing would, and nothing at all when the whole surface is to be drawn (it holds no frame, the size or the
    /// background changed, or most of it changes).
    std::optional<std::vector<PixelRect>> Changes(const DrawList& list, glm::ivec2 size, Color clearColor) const;
    /// Where a quad can change what lies under it, in a few rectangles.
    struct Footprint {
        std::array<PixelRect, 12> rects;
        int count = 0;

        /// Joins the one that it grows least when they are all taken.
        void Add(PixelRect rect);
    };

    /// Where a quad of the screen drawn with `features` from a texture that is alive (or none) can change what lies
    /// under it.
    static Footprint PlaceOf(const Quad& quad, std::uint16_t features, const Texture* texture, Vec2 units,
                             glm::ivec2 size);

    /// Records the list as drawn, with its textures at the versions that they were drawn at.
    void Keep(const DrawList& list, glm::ivec2 size, Color clearColor);
    /// The surface's pixels are lost, or stale.
    void Forget() { holds = false; }

private:
    /// A quad of the screen with what it reads: the same key draws the same pixels in the same place.
    struct Key {
        const Texture* texture = nullptr;
        const Texture* paintedMask = nullptr;
        std::uint64_t textureVersion = 0;
        std::uint64_t maskVersion = 0;
        std::uint16_t features = 0;
        Stencil stencil;
        /// A texture that is drawn into this frame, or whose pixels are on their way, reads differently.
        bool changing = false;

        bool operator==(const Key&) const = default;
    };
    /// A batch by the addresses of its textures, which are only compared: what they point to may be gone.
    struct ShownBatch {
        const Texture* target;
        Stencil stencil;
        std::array<const Texture*, Batch::maxTextures> textures;
        int textureCount;
        int runCount;

        bool operator==(const ShownBatch&) const = default;
    };
    static ShownBatch Describe(const Batch& batch);
    /// Each screen quad's key, in the list's order, and the index of its first quad.
    static int KeysOf(const DrawList& list, std::vector<Key>& keys);
    static bool SameQuad(const Quad& a, const Quad& b);
    /// None of its pixels for a wholly clear quad, and for a picture only those near the texels that are not clear;
    /// `texture` is the key's, alive, or null when it is gone, which leaves the quad's whole box.
    static Footprint FootprintOf(const Quad& quad, const Key& key, Vec2 units, glm::ivec2 size, const Texture* texture);
    /// Of a few of the words that tell quads apart: equal quads have equal hashes, and most others not.
    static std::uint64_t Hash(const Quad& quad, const Key& key);
    /// Makes the index of the kept quads by hash.
    void Index() const;
    /// The first kept quad after `after` that is `quad` with `key`, or -1.
    int Find(const Quad& quad, const Key& key, int after) const;
    /// Where kept quad `index` could change what lies under it, as it was drawn.
    Footprint KeptFootprint(std::size_t index) const;

    bool holds = false;
    glm::ivec2 size{0, 0};
    Vec2 units{0, 0};
    Color clearColor = Color::Black;
    /// The list's own quads, which it leaves as they are while they are held here.
    std::shared_ptr<const std::vector<Quad>> keptQuads;
    std::span<const Quad> quads;
    std::vector<Run> runs;
    std::vector<ShownBatch> batches;
    /// Of each batch's target and textures in turn.
    std::vector<std::uint64_t> versions;
    /// Of the screen's quads, from `firstScreenQuad` on.
    int firstScreenQuad = 0;
    std::vector<Key> keys;

    /// A texture that the screen's quads read, held without keeping it alive, with its size when it was drawn.
    struct KeptTexture {
        std::weak_ptr<Texture> texture;
        int width = 0, height = 0;
    };
    std::vector<KeptTexture> keptTextures;
    /// Of each screen quad, its picture among `keptTextures`, or -1.
    std::vector<int> textureOf;
    /// The footprints of the screen's quads as they were drawn, one after another: quad i's are `footprintRects` from
    /// `footprintStarts[i]` to `footprintStarts[i + 1]`, once found. Most quads have one rectangle. A footprint is
    /// found when it is first needed, which a frame drawn whole never does: a picture's texels only ever gain cells,
    /// so found later from its texture it holds what was drawn, unless the texture is gone or has another size.
    std::vector<PixelRect> footprintRects;
    std::vector<std::uint32_t> footprintStarts;
    std::vector<std::uint8_t> footprintFound;
    /// The last frame's, whose room the next one takes.
    std::vector<PixelRect> spareRects;
    std::vector<std::uint32_t> spareStarts;
    std::vector<std::uint8_t> spareFound;

    /// The kept quads by hash, made as they are kept: open addressing, each slot the first quad of a hash, and each
    /// quad the next of its hash.
    struct Slot {
        std::uint64_t hash = 0;
        int first = -1;
    };
    /// Of each screen quad, its hash.
    std::vector<std::uint64_t> hashes;
    mutable std::vector<Slot> slots;
    mutable std::vector<int> nextOfHash;
    mutable bool indexed = false;

    /// Of the list that `Changes` last looked at, up to `looked` of its screen quads: the kept quad that each matched,
    /// or -1, whose footprint it takes when that list is kept, and the footprint found of each that did not.
    mutable std::vector<int> matchedFrom;
    mutable std::size_t looked = 0;
    mutable std::vector<PixelRect> lookedRects;
    mutable std::vector<std::uint32_t> lookedStarts;
    /// Whether a quad's footprint was found from textures that its frame does not change, and so holds once it is
    /// drawn.
    mutable std::vector<std::uint8_t> lookedFound;
    /// The room of the keys of the list that `Changes` looks at, and of which kept quads it matched.
    mutable std::vector<Key> nextKeys;
    mutable std::vector<std::uint8_t> keptMatched;
};

} // namespace Engine::Render
