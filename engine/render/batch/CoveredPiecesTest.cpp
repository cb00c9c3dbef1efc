/*
 * Checks which pictures are split into pieces and that the pieces miss no pixel that matters. The
 * pictures are rings with a clear hole, placed as upright, flipped, turned or leaning quads. One
 * test goes over the screen pixel by pixel, and the other expects a refusal with an empty list.
 */
#include "engine/render/batch/CoveredPieces.h"

#include "engine/render/TextureStorage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Engine::Render {
namespace {

// Passed both as the units and as the pixels, so one unit is one pixel.
constexpr glm::ivec2 size{800, 600};

/// A picture of 128 by 128 texels: a ring of `rim` texels about a clear hole, with what it covers made known.
std::shared_ptr<Texture> Ring(int rim) {
    auto texture = Texture::CreateBlank(128, 128);
    // A texel is at most 63 from its nearest edge, so a rim of 64 fills the picture. A rim of 12
    // leaves a hole of 104 by 104, about two thirds of it.
    std::vector<std::uint8_t> pixels(128 * 128 * 4, 0);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            if (std::min({x, y, 127 - x, 127 - y}) < rim)
                for (int channel = 0; channel < 4; ++channel) pixels[std::size_t(y * 128 + x) * 4 + channel] = 200;
    // `CoveredPieces` reads the texture's size and its storage, not its pixels, so the ring has to
    // be told to the coverage here.
    texture->GetStorage().coverage.Add(128, 128, 0, 0, 128, 128, 4, pixels.data());
    return texture;
}

/// The picture's box at `at`, `side` pixels square, its texels from `uv0` to `uv1`, turned by `turn` radians.
Quad QuadOf(Vec2 at, float side, Vec2 uv0 = {0, 0}, Vec2 uv1 = {1, 1}, float turn = 0) {
    Quad quad{};
    // In order around the box, so corner 2 lies opposite corner 0. The first test takes the box's
    // side from these two.
    const Vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 offset = (corners[corner] - 0.5f) * side;
        const Vec2 turned{offset.x * std::cos(turn) - offset.y * std::sin(turn),
                          offset.x * std::sin(turn) + offset.y * std::cos(turn)};
        // Turned about the middle of the box. The last coordinate of 1 makes the quad flat.
        quad[corner].position = {at + side / 2 + turned, 1};
        quad[corner].uv = glm::mix(uv0, uv1, corners[corner]);
        quad[corner].color = {255, 255, 255, 255};
    }
    return quad;
}

// The pixel is taken as a rectangle one wide, its far sides exclusive like those of the pieces.
bool Within(const std::vector<PixelRect>& pieces, int x, int y) {
    return std::ranges::any_of(pieces, [&](const PixelRect& piece) { return piece.Meets({x, y, x + 1, y + 1}); });
}

TEST(CoveredPieces, AHollowPictureIsDrawnAboutItsRimInPiecesThatDoNotOverlap) {
    const auto ring = Ring(12);
    struct Case {
        const char* what;
        Quad quad;
    };
    // A side of 512 gives 4 pixels to a texel, and 300 gives about 2.3, so that piece edges also
    // fall between whole texels.
    const Case cases[] = {
        {"upright", QuadOf({100, 50}, 512)},
        {"flipped both ways", QuadOf({100, 50}, 512, {1, 1}, {0, 0})},
        {"flipped", QuadOf({100, 50}, 300, {1, 0}, {0, 1})},
        {"off the screen's edge", QuadOf({-100, -60}, 512)},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        std::vector<PixelRect> pieces;
        ASSERT_TRUE(CoveredPieces(each.quad, Textured, *ring, Vec2(size), size, pieces));
        long long area = 0;
        for (std::size_t a = 0; a < pieces.size(); ++a) {
            area += pieces[a].Area();
            // A pixel in two pieces would be blended twice.
            for (std::size_t b = a + 1; b < pieces.size(); ++b) EXPECT_FALSE(pieces[a].Meets(pieces[b]));
        }
        const float side = each.quad[2].position.x - each.quad[0].position.x;
        // The rim alone is about 0.34 of the box. The rest of the allowance is for the reach of
        // filtering and for bands of rows that take in some of the hole.
        EXPECT_LT(area, side * side * 0.7f) << "not its hole";
        // Every pixel of its box whose samples reach the rim, which lies within a tenth of the box of its edges, and a
        // little more for filtering.
        const Vec2 low = each.quad[0].position;
        int missed = 0;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const Vec2 inBox = Vec2(x + 0.5f, y + 0.5f) - low;
                if (glm::any(glm::lessThan(inBox, Vec2(0))) || glm::any(glm::greaterThan(inBox, Vec2(side)))) continue;
                const float fromEdge = std::min({inBox.x, inBox.y, side - inBox.x, side - inBox.y});
                // For a side of 512 this is 48 + 2 = 50 pixels from the edge. Only the first three
                // misses are reported, to keep a failure readable.
                if (fromEdge < side * 12 / 128 + 2 && !Within(pieces, x, y) && missed++ < 3)
                    ADD_FAILURE() << x << ", " << y << " is not drawn";
            }
        }
    }
}

TEST(CoveredPieces, APictureThatLeansOrTurnsOrCoversItsBoxOrIsSmallIsDrawnWhole) {
    const auto hollow = Ring(12), full = Ring(64);
    Quad leaning = QuadOf({100, 50}, 512);
    // Scaling all three coordinates leaves the corner at the same place on the screen, so only its
    // depth, no longer 1, can cause the refusal.
    for (Vertex& corner : leaning) corner.position *= corner.position.x > 300 ? 1.2f : 1.0f;
    struct Case {
        const char* what;
        Quad quad;
        std::uint16_t features;
        const Texture* texture;
    };
    // Each case fails on another condition. The small one comes to at most 104 * 104 = 10816
    // pixels, under the 16384 required, and the full ring spares no pixels to pay for a draw.
    const Case cases[] = {
        {"turned", QuadOf({100, 50}, 512, {0, 0}, {1, 1}, 0.3f), Textured, hollow.get()},
        {"leaning away", leaning, Textured, hollow.get()},
        {"covering its box", QuadOf({100, 50}, 512), Textured, full.get()},
        {"small", QuadOf({100, 50}, 100), Textured, hollow.get()},
        {"a shape that colours what lies outside its picture", QuadOf({100, 50}, 512), Textured | BoxShadow,
         hollow.get()},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Starts with a piece in it, to show that a refusal also clears what an earlier call left.
        std::vector<PixelRect> pieces{{0, 0, 1, 1}};
        EXPECT_FALSE(CoveredPieces(each.quad, each.features, *each.texture, Vec2(size), size, pieces));
        EXPECT_TRUE(pieces.empty());
    }
}

} // namespace
} // namespace Engine::Render
