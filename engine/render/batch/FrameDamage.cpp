#include "engine/render/batch/FrameDamage.h"

#include "engine/render/TextureStorage.h"
#include "engine/render/batch/CoveredPieces.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstring>

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

namespace Engine::Render {
namespace {

// A quad is compared and hashed as raw bytes, but for the texture units of its selectors, which depend on what else
// its batch holds: its key names the textures themselves.
constexpr std::size_t comparedBytes = offsetof(Vertex, selectors) + 2;
static_assert(sizeof(Vertex) == 80 && comparedBytes == 78, "a vertex is hashed as ten words");

/// Whether the back end's copy of the texture is what the next frame draws with.
bool IsSettled(const Texture& texture) {
    const Texture::Storage& storage = texture.GetStorage();
    return storage.handle && storage.patches.empty() && !storage.waiting && storage.allocatedHeight >= texture.Height();
}

} // namespace

PixelRect PixelRect::Joined(const PixelRect& other) const {
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1), std::max(y1, other.y1)};
}

PixelRect PixelRect::Within(glm::ivec2 size) const {
    const PixelRect cut{std::max(x0, 0), std::max(y0, 0), std::min(x1, size.x), std::min(y1, size.y)};
    return cut.IsEmpty() ? PixelRect{} : cut;
}

PixelRect PixelsOf(const Quad& quad, Vec2 units, glm::ivec2 size) {
    const PixelRect whole{0, 0, size.x, size.y};
    const Vec2 scale = Vec2(size) / glm::max(units, Vec2(1e-6f));
    Vec2 low(INFINITY), high(-INFINITY);
    for (const Vertex& vertex : quad) {
        // Behind the eye the rasterizer clips what a division would turn inside out.
        if (!(vertex.position.z > 1e-6f)) return whole;
        const Vec2 place = Vec2(vertex.position) / vertex.position.z * scale;
        low = glm::min(low, place);
        high = glm::max(high, place);
    }
    if (!std::isfinite(low.x) || !std::isfinite(low.y) || !std::isfinite(high.x) || !std::isfinite(high.y))
        return whole;
    const auto clamp = [](float value) { return std::clamp(value, -1e6f, 1e6f); };
    return PixelRect{int(std::floor(clamp(low.x))) - 1, int(std::floor(clamp(low.y))) - 1,
                     int(std::ceil(clamp(high.x))) + 1, int(std::ceil(clamp(high.y))) + 1}
        .Within(size);
}

FrameDamage::ShownBatch FrameDamage::Describe(const Batch& batch) {
    ShownBatch described{.target = batch.target.get(),
                         .stencil = batch.stencil,
                         .textures = {},
                         .textureCount = batch.textureCount,
                         .runCount = batch.runCount};
    for (int unit = 0; unit < batch.textureCount; ++unit) described.textures[unit] = batch.textures[unit].get();
    return described;
}

namespace {

/// The textures that a batch reads or writes, in the order that their versions are kept.
template <typename Visit> void ForEachTexture(const Batch& batch, Visit visit) {
    if (batch.target) visit(*batch.target);
    for (int unit = 0; unit < batch.textureCount; ++unit) visit(*batch.textures[unit]);
}

} // namespace

bool FrameDamage::Shows(const DrawList& list, glm::ivec2 newSize, Color newClearColor) const {
    if (!holds || size != newSize || clearColor != newClearColor) return false;
    const auto listed = list.Batches();
    if (listed.size() != batches.size() || list.Quads().size() != quads.size()) return false;
    std::size_t run = 0;
    std::size_t version = 0;
    for (std::size_t index = 0; index < listed.size(); ++index) {
        if (Describe(listed[index]) != batches[index]) return false;
        for (const Run& each : list.RunsOf(listed[index])) {
            const Run& then = runs[run++];
            if (each.firstQuad != then.firstQuad || each.quadCount != then.quadCount ||
                each.features != then.features || each.unit != then.unit || each.maskUnit != then.maskUnit)
                return false;
        }
        // The textures are those of the list, alive: one whose pixels changed, or wait, would draw differently.
        bool same = true;
        ForEachTexture(listed[index], [&](const Texture& texture) {
            const Texture::Storage& storage = texture.GetStorage();
            same = same && storage.handle && storage.patches.empty() && !storage.waiting &&
                   storage.version == versions[version++];
        });
        if (!same) return false;
    }
    // Two empty lists are the same, and hold no pointer that the comparison may be given.
    return list.Quads().empty() || std::memcmp(list.Quads().data(), quads.data(), list.Quads().size_bytes()) == 0;
}

int FrameDamage::KeysOf(const DrawList& list, std::vector<Key>& found) {
    found.clear();
    const auto listed = list.Batches();
    // The targets are drawn first, and the screen last: its batches end the list.
    const auto screen = std::ranges::find_if(listed, [](const Batch& b) { return !b.target; });
    if (screen == listed.end()) return int(list.Quads().size());
    if (std::any_of(screen, listed.end(), [](const Batch& b) { return b.target != nullptr; })) return -1;

    std::vector<const Texture*> targets;
    for (auto batch = listed.begin(); batch != screen; ++batch) targets.push_back(batch->target.get());
    const auto versionOf = [&](const Texture* texture, bool& changing) -> std::uint64_t {
        if (!texture) return 0;
        if (!IsSettled(*texture) || std::ranges::find(targets, texture) != targets.end()) changing = true;
        return texture->GetStorage().version;
    };

    int first = -1;
    for (auto batch = screen; batch != listed.end(); ++batch) {
        for (const Run& run : list.RunsOf(*batch)) {
            if (first < 0) first = run.firstQuad;
            Key key{.features = run.features, .stencil = batch->stencil};
            if (run.features & Textured) key.texture = batch->textures[run.unit].get();
            // The second texture of a run: a painted mask, or the target over a picture.
            if (run.features & (Painted | UnderTarget)) key.paintedMask = batch->textures[run.maskUnit].get();
            key.textureVersion = versionOf(key.texture, key.changing);
            key.maskVersion = versionOf(key.paintedMask, key.changing);
            found.insert(found.end(), std::size_t(run.quadCount), key);
        }
    }
    return first < 0 ? int(list.Quads().size()) : first;
}

bool FrameDamage::SameQuad(const Quad& a, const Quad& b) {
    for (std::size_t corner = 0; corner < a.size(); ++corner)
        if (std::memcmp(&a[corner], &b[corner], comparedBytes) != 0) return false;
    return true;
}

namespace {

bool IsClear(const Quad& quad, std::uint16_t features) {
    const bool mixesSecond = features & (RadialGradient | Beam);
    return std::ranges::all_of(quad, [&](const Vertex& corner) {
        return corner.color == glm::u8vec4(0) && (!mixesSecond || corner.secondColor == glm::u8vec4(0));
    });
}

/// A picture's box is looked at in as many pieces each way as fit, each as long as this on the screen at least.
constexpr double minPiecePixels = 64;
constexpr int maxPieces = 4;

/// Where a flat quad whose texels map onto its pixels by one affine map can draw: near the texels within its own that
/// are not clear, and along each edge where filtering reaches into texels beyond it that are not; all of `whole`
/// otherwise.
void NearTexels(const Quad& quad, const Texture& texture, Vec2 units, glm::ivec2 size, PixelRect whole,
                FrameDamage::Footprint& footprint) {
    const Vec2 scale = Vec2(size) / glm::max(units, Vec2(1e-6f));
    const Vec2 texels(texture.Width(), texture.Height());
    std::array<glm::dvec2, 4> pixel, texel;
    for (std::size_t corner = 0; corner < 4; ++corner) {
        // The texels of a quad that leans away are spread over its pixels as the rasterizer divides them.
        if (quad[corner].position.z != 1.0f) return footprint.Add(whole);
        pixel[corner] = glm::dvec2(Vec2(quad[corner].position) * scale);
        texel[corner] = glm::dvec2(quad[corner].uv * texels);
    }
    // Texel to pixel, from three corners, which the fourth must agree with.
    const glm::dmat2 across{texel[1] - texel[0], texel[2] - texel[0]};
    const double determinant = glm::determinant(across);
    if (!std::isfinite(determinant) || std::abs(determinant) < 1e-6) return footprint.Add(whole);
    const glm::dmat2 toPixels = glm::dmat2{pixel[1] - pixel[0], pixel[2] - pixel[0]} * glm::inverse(across);
    const auto place = [&](glm::dvec2 at) { return pixel[0] + toPixels * (at - texel[0]); };
    if (!(glm::length(place(texel[3]) - pixel[3]) < 0.01)) return footprint.Add(whole);

    // Filtering reads a texel around each sample, and a smaller level as many texels as it spans on each side, made
    // from a few more of the full size.
    const glm::dmat2 toTexels = glm::inverse(toPixels);
    const double perPixel = std::max(glm::length(toTexels[0]), glm::length(toTexels[1]));
    // A quad drawn so thin that a pixel spans no end of texels may read any of them.
    if (!std::isfinite(perPixel)) return footprint.Add(whole);
    const Texture::Storage& storage = texture.GetStorage();
    int level = 0;
    if (storage.mipmapped && perPixel > 1)
        level = std::min(Texture::Storage::maxMipLevels - 1, int(std::ceil(std::log2(perPixel))) + 1);
    const int reach = 3 * (1 << level) + 2;

    const glm::dvec2 low = glm::min(glm::min(texel[0], texel[1]), glm::min(texel[2], texel[3]));
    const glm::dvec2 high = glm::max(glm::max(texel[0], texel[1]), glm::max(texel[2], texel[3]));
    const auto limit = [](double value, int side) { return int(std::clamp(value, -1.0, double(side) + 1)); };
    const TexelBox own{limit(std::floor(low.x), texture.Width()), limit(std::floor(low.y), texture.Height()),
                       limit(std::ceil(high.x), texture.Width()), limit(std::ceil(high.y), texture.Height())};
    // The pixels whose samples lie near the texels of a box.
    const auto near = [&](TexelBox box) {
        const glm::dvec2 from(box.x0 - reach, box.y0 - reach), to(box.x1 + reach, box.y1 + reach);
        glm::dvec2 least(INFINITY), most(-INFINITY);
        for (const glm::dvec2 at : {from, to, glm::dvec2(from.x, to.y), glm::dvec2(to.x, from.y)}) {
            least = glm::min(least, place(at));
            most = glm::max(most, place(at));
        }
        const auto clamp = [](double value) { return std::clamp(value, -1e6, 1e6); };
        const PixelRect rect{int(std::floor(clamp(least.x))) - 1, int(std::floor(clamp(least.y))) - 1,
                             int(std::ceil(clamp(most.x))) + 1, int(std::ceil(clamp(most.y))) + 1};
        footprint.Add({std::max(rect.x0, whole.x0), std::max(rect.y0, whole.y0), std::min(rect.x1, whole.x1),
                       std::min(rect.y1, whole.y1)});
    };
    // In pieces of its box, so that a picture whose texels fill only part of it, as a slanting band, a ring or a
    // star's rays do, is drawn again only about them.
    const auto pieces = [&](glm::dvec2 across) {
        return std::clamp(int(std::max(glm::length(toPixels * across), 1.0) / minPiecePixels), 1, maxPieces);
    };
    const int columns = pieces({own.x1 - own.x0, 0});
    const int rows = pieces({0, own.y1 - own.y0});
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const TexelBox part{own.x0 + (own.x1 - own.x0) * column / columns, own.y0 + (own.y1 - own.y0) * row / rows,
                                own.x0 + (own.x1 - own.x0) * (column + 1) / columns,
                                own.y0 + (own.y1 - own.y0) * (row + 1) / rows};
            if (const auto covered = storage.coverage.Within(part)) near(*covered);
        }
    }
    // Beyond each edge, as far as the filtering reaches.
    const TexelBox beyond[] = {{own.x0 - reach, own.y0 - reach, own.x0, own.y1 + reach},
                               {own.x1, own.y0 - reach, own.x1 + reach, own.y1 + reach},
                               {own.x0, own.y0 - reach, own.x1, own.y0},
                               {own.x0, own.y1, own.x1, own.y1 + reach}};
    for (const TexelBox& strip : beyond)
        if (storage.coverage.Within(strip)) near(strip);
}

} // namespace

void FrameDamage::Footprint::Add(PixelRect rect) {
    if (rect.IsEmpty()) return;
    // A piece is kept apart only where that spares more than a region costs, so that a small picture stays one; when
    // all are taken, it joins the one that it grows least.
    for (bool merged = true; merged;) {
        merged = false;
        int least = -1;
        long long leastGrowth = 0;
        for (int index = 0; index < count; ++index) {
            const PixelRect& other = rects[std::size_t(index)];
            const long long growth = rect.Joined(other).Area() - rect.Area() - other.Area();
            if (least < 0 || growth < leastGrowth) least = index, leastGrowth = growth;
        }
        if (least >= 0 && (leastGrowth <= regionCost || count == int(rects.size()))) {
            rect = rect.Joined(rects[std::size_t(least)]);
            rects[std::size_t(least)] = rects[std::size_t(--count)];
            merged = true;
        }
    }
    rects[std::size_t(count++)] = rect;
}

FrameDamage::Footprint FrameDamage::FootprintOf(const Quad& quad, const Key& key, Vec2 units, glm::ivec2 size,
                                                const Texture* texture) {
    Footprint footprint;
    const PixelRect whole = PixelsOf(quad, units, size);
    // A mask's quads change the stencil where they cover, whatever their colour.
    if (key.stencil.use != Stencil::Use::Test) footprint.Add(whole);
    else if (IsClear(quad, key.features)) return footprint;
    else if (!texture || key.changing || (key.features & ~pictureFeatures) || !(key.features & Textured))
        footprint.Add(whole);
    else NearTexels(quad, *texture, units, size, whole, footprint);
    return footprint;
}

FrameDamage::Footprint FrameDamage::PlaceOf(const Quad& quad, std::uint16_t features, const Texture* texture,
                                            Vec2 units, glm::ivec2 size) {
    // A texture whose pixels are on their way may hold more than its cells tell.
    const Key key{.texture = texture, .features = features, .changing = texture && !IsSettled(*texture)};
    return FootprintOf(quad, key, units, size, texture);
}

std::uint64_t FrameDamage::Hash(const Quad& quad, const Key& key) {
    // Where two corners lie, and what the first samples in which colour: quads that differ elsewhere alone are told
    // apart when they are compared.
    std::uint64_t words[5];
    std::memcpy(&words[0], &quad[0], 24);
    std::memcpy(&words[3], &quad[2], 8);
    words[4] = std::uint64_t(reinterpret_cast<std::uintptr_t>(key.texture)) ^ key.textureVersion << 40 ^ key.features;
    std::uint64_t hash = 0x9e3779b97f4a7c15ull;
    for (const std::uint64_t word : words) hash = (hash ^ word) * 0xff51afd7ed558ccdull;
    return hash ^ (hash >> 29);
}

void FrameDamage::Index() const {
    indexed = true;
    slots.assign(std::max<std::size_t>(16, std::bit_ceil(keys.size() * 2)), Slot{});
    nextOfHash.resize(keys.size());
    const std::size_t mask = slots.size() - 1;
    // From the last, so that each hash's quads are listed in their order.
    for (std::size_t index = keys.size(); index-- > 0;) {
        const std::uint64_t hash = hashes[index];
        for (std::size_t at = std::size_t(hash) & mask;; at = (at + 1) & mask) {
            Slot& slot = slots[at];
            if (slot.first >= 0 && slot.hash != hash) continue;
            nextOfHash[index] = slot.first;
            slot = {hash, int(index)};
            break;
        }
    }
}

int FrameDamage::Find(const Quad& quad, const Key& key, int after) const {
    if (!indexed) Index();
    const std::uint64_t hash = Hash(quad, key);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t at = std::size_t(hash) & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots[at];
        if (slot.first < 0) return -1;
        if (slot.hash != hash) continue;
        for (int index = slot.first; index >= 0; index = nextOfHash[std::size_t(index)])
            if (index > after && keys[std::size_t(index)] == key &&
                SameQuad(quads[std::size_t(firstScreenQuad + index)], quad))
                return index;
        return -1;
    }
}

FrameDamage::Footprint FrameDamage::KeptFootprint(std::size_t index) const {
    Footprint footprint;
    if (footprintFound[index]) {
        for (std::uint32_t rect = footprintStarts[index]; rect < footprintStarts[index + 1]; ++rect)
            footprint.rects[std::size_t(footprint.count++)] = footprintRects[rect];
        return footprint;
    }
    std::shared_ptr<Texture> texture;
    if (const int kept = textureOf[index]; kept >= 0) {
        const KeptTexture& what = keptTextures[std::size_t(kept)];
        texture = what.texture.lock();
        if (texture && (texture->Width() != what.width || texture->Height() != what.height)) texture.reset();
    }
    return FootprintOf(quads[std::size_t(firstScreenQuad) + index], keys[index], units, size, texture.get());
}

namespace {

/// Gathers rectangles, merging those that are cheaper drawn as one.
class Regions {
public:
    explicit Regions(glm::ivec2 size) : size(size) {}

    void Add(PixelRect rect) {
        rect = rect.Within(size);
        if (rect.IsEmpty()) return;
        for (bool merged = true; merged;) {
            merged = false;
            for (std::size_t index = 0; index < rects.size(); ++index) {
                const PixelRect joined = rect.Joined(rects[index]);
                if (joined.Area() <= rect.Area() + rects[index].Area() + FrameDamage::regionCost) {
                    rect = joined;
                    Erase(index);
                    merged = true;
                    break;
                }
            }
        }
        Push(rect);
        while (rects.size() > std::size_t(FrameDamage::maxRegions)) MergeCheapestPair();
    }

    long long Area() const { return area; }

    /// Whether the rectangles, however they are merged from now on, are sure to cover more than `most` pixels: their
    /// union already does, and they only ever grow. Looked at less often each time it is not so, since the union
    /// costs a sweep over them.
    bool SurelyBeyond(double most) {
        if (double(Area()) <= most || --addsUntilLook > 0) return false;
        if (double(UnionArea()) > most) return true;
        addsUntilLook = lookInterval;
        lookInterval *= 2;
        return false;
    }

    std::vector<PixelRect> rects;

private:
    /// One more than the regions kept, for the one that comes before two are merged.
    static constexpr std::size_t most = std::size_t(FrameDamage::maxRegions) + 1;

    static long long GrowthOf(const PixelRect& a, const PixelRect& b) {
        return a.Joined(b).Area() - a.Area() - b.Area();
    }

    /// The growth of each pair is kept as the rectangles come and go, so that finding the cheapest pair to merge, once
    /// all are taken, costs a look at each pair rather than working each out again.
    void Push(const PixelRect& rect) {
        const std::size_t added = rects.size();
        for (std::size_t other = 0; other < added; ++other)
            growth[other][added] = growth[added][other] = GrowthOf(rects[other], rect);
        rects.push_back(rect);
        area += rect.Area();
    }

    /// The last takes the place of the one erased, since their order matters to no one.
    void Erase(std::size_t index) {
        const std::size_t last = rects.size() - 1;
        area -= rects[index].Area();
        if (index != last) {
            rects[index] = rects[last];
            for (std::size_t other = 0; other < last; ++other)
                growth[index][other] = growth[other][index] = growth[last][other];
        }
        rects.pop_back();
    }

    long long UnionArea() {
        edges.clear();
        for (const PixelRect& rect : rects) edges.insert(edges.end(), {rect.x0, rect.x1});
        std::ranges::sort(edges);
        long long area = 0;
        for (std::size_t edge = 0; edge + 1 < edges.size(); ++edge) {
            const int from = edges[edge], to = edges[edge + 1];
            if (from == to) continue;
            spans.clear();
            for (const PixelRect& rect : rects)
                if (rect.x0 <= from && rect.x1 >= to) spans.emplace_back(rect.y0, rect.y1);
            std::ranges::sort(spans);
            int reached = INT_MIN;
            long long height = 0;
            for (const auto& [y0, y1] : spans) {
                if (y1 <= reached) continue;
                height += y1 - std::max(y0, reached);
                reached = y1;
            }
            area += height * (to - from);
        }
        return area;
    }

    /// Of the rectangles, each counted in full.
    long long area = 0;
    int addsUntilLook = 1;
    int lookInterval = 8;
    /// The room of the union's sweep.
    std::vector<int> edges;
    std::vector<std::pair<int, int>> spans;

    void MergeCheapestPair() {
        std::size_t best[2] = {0, 1};
        long long least = -1;
        for (std::size_t a = 0; a < rects.size(); ++a) {
            for (std::size_t b = a + 1; b < rects.size(); ++b) {
                if (least < 0 || growth[a][b] < least) least = growth[a][b], best[0] = a, best[1] = b;
            }
        }
        const PixelRect joined = rects[best[0]].Joined(rects[best[1]]);
        Erase(best[1]);
        Erase(best[0]);
        Add(joined);
    }

    glm::ivec2 size;
    std::array<std::array<long long, most>, most> growth;
};

} // namespace

std::optional<std::vector<PixelRect>> FrameDamage::Changes(const DrawList& list, glm::ivec2 newSize,
                                                           Color newClearColor) const {
    matchedFrom.clear();
    looked = 0;
    if (!holds || size != newSize || clearColor != newClearColor || units != list.ScreenSize()) return std::nullopt;
    std::vector<Key>& newKeys = nextKeys;
    const int first = KeysOf(list, newKeys);
    if (first < 0) return std::nullopt;

    Regions regions(size);
    const double most = wholeShare * double(size.x) * double(size.y);
    const auto newQuads = list.Quads().subspan(std::size_t(first));
    keptMatched.assign(keys.size(), 0);
    matchedFrom.assign(newQuads.size(), -1);
    lookedRects.clear();
    lookedStarts.clear();
    lookedFound.clear();
    // The quads that both lists have form a sequence in the same order in each, found greedily; every other quad's
    // pixels, before or after, are drawn again. Once most of the surface surely changes, the rest is not looked at.
    int last = -1;
    for (std::size_t index = 0; index < newQuads.size(); ++index) {
        const Key& key = newKeys[index];
        const Quad& quad = newQuads[index];
        lookedStarts.push_back(std::uint32_t(lookedRects.size()));
        lookedFound.push_back(!key.changing);
        looked = index + 1;
        int then = -1;
        if (!key.changing) {
            // Most often the next kept quad, and the first after the last match that is the same.
            const std::size_t next = std::size_t(last + 1);
            if (next < keys.size() && keys[next] == key && SameQuad(quads[std::size_t(firstScreenQuad) + next], quad))
                then = int(next);
            else then = Find(quad, key, last);
        }
        if (then >= 0) {
            last = then;
            keptMatched[std::size_t(last)] = 1;
            matchedFrom[index] = last;
            continue;
        }
        const Footprint footprint = FootprintOf(quad, key, units, size, key.texture);
        for (int rect = 0; rect < footprint.count; ++rect) {
            lookedRects.push_back(footprint.rects[std::size_t(rect)]);
            regions.Add(footprint.rects[std::size_t(rect)]);
        }
        if (regions.SurelyBeyond(most)) {
            lookedStarts.push_back(std::uint32_t(lookedRects.size()));
            return std::nullopt;
        }
    }
    lookedStarts.push_back(std::uint32_t(lookedRects.size()));
    for (std::size_t index = 0; index < keys.size(); ++index) {
        if (keptMatched[index]) continue;
        const Footprint footprint = KeptFootprint(index);
        for (int rect = 0; rect < footprint.count; ++rect) regions.Add(footprint.rects[std::size_t(rect)]);
        if (regions.SurelyBeyond(most)) return std::nullopt;
    }

    if (double(regions.Area()) > most) return std::nullopt;
    return std::move(regions.rects);
}

void FrameDamage::Keep(const DrawList& list, glm::ivec2 newSize, Color newClearColor) {
    const int newFirst = KeysOf(list, nextKeys);
    // What `Changes` found of this list, if it looked at this one: how far it looked, and what each quad matched.
    const std::size_t known = newFirst >= 0 && matchedFrom.size() == nextKeys.size() ? looked : 0;
    size = newSize;
    units = list.ScreenSize();
    clearColor = newClearColor;
    indexed = false;
    runs.clear();
    batches.clear();
    versions.clear();
    for (const Batch& batch : list.Batches()) {
        batches.push_back(Describe(batch));
        const auto batchRuns = list.RunsOf(batch);
        runs.insert(runs.end(), batchRuns.begin(), batchRuns.end());
        ForEachTexture(batch, [&](const Texture& texture) { versions.push_back(texture.GetStorage().version); });
    }
    std::vector<PixelRect>& rects = spareRects;
    std::vector<std::uint32_t>& starts = spareStarts;
    std::vector<std::uint8_t>& found = spareFound;
    rects.clear();
    starts.clear();
    found.clear();
    if (newFirst >= 0) {
        for (std::size_t index = 0; index < nextKeys.size(); ++index) {
            starts.push_back(std::uint32_t(rects.size()));
            const int from = index < known ? matchedFrom[index] : -1;
            if (from >= 0) {
                // The same quad reading the same texels keeps its footprint, found or not.
                found.push_back(footprintFound[std::size_t(from)]);
                rects.insert(rects.end(), footprintRects.begin() + footprintStarts[std::size_t(from)],
                             footprintRects.begin() + footprintStarts[std::size_t(from) + 1]);
            } else if (index < known && lookedFound[index]) {
                // Found by `Changes` from textures that the frame did not change.
                found.push_back(1);
                rects.insert(rects.end(), lookedRects.begin() + lookedStarts[index],
                             lookedRects.begin() + lookedStarts[index + 1]);
            } else {
                found.push_back(0);
            }
        }
    }
    starts.push_back(std::uint32_t(rects.size()));
    std::swap(footprintRects, rects);
    std::swap(footprintStarts, starts);
    std::swap(footprintFound, found);
    matchedFrom.clear();
    looked = 0;

    keptQuads = list.KeepQuads();
    quads = *keptQuads;
    std::swap(keys, nextKeys);
    firstScreenQuad = newFirst;
    holds = firstScreenQuad >= 0;
    keptTextures.clear();
    textureOf.clear();
    hashes.clear();
    if (!holds) return;
    // While the quads are at hand: a later frame that looks one up finds them in its index without reading them all.
    hashes.resize(keys.size());
    for (std::size_t index = 0; index < keys.size(); ++index)
        hashes[index] = Hash(quads[std::size_t(firstScreenQuad) + index], keys[index]);
    // And the index too, now that the frame is on its way to the rasterizer, rather than before the next is drawn.
    Index();
    // Drawn now, a target reads the same until it is drawn into again.
    for (Key& key : keys) {
        key.changing = (key.texture && !IsSettled(*key.texture)) || (key.paintedMask && !IsSettled(*key.paintedMask));
    }
    for (const Batch& batch : list.Batches()) {
        if (batch.target) continue;
        const int base = int(keptTextures.size());
        for (int unit = 0; unit < batch.textureCount; ++unit) {
            const std::shared_ptr<Texture>& texture = batch.textures[std::size_t(unit)];
            keptTextures.push_back({texture, texture->Width(), texture->Height()});
        }
        for (const Run& run : list.RunsOf(batch))
            textureOf.insert(textureOf.end(), std::size_t(run.quadCount),
                             run.features & Textured ? base + run.unit : -1);
    }
}

} // namespace Engine::Render
