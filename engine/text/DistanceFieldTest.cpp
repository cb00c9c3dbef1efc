/*
 * Draws a smooth disc, converts it to a distance field and compares every pixel with the distance
 * computed from the radius.
 */
#include "engine/text/DistanceField.h"

namespace Engine {
namespace {

TEST(DistanceField, MatchesTheTrueDistanceToADisc) {
    constexpr int side = 100;
    constexpr float radius = 44.3f;
    // This corner puts the middle of the disc at the origin, so the length of a pixel's position
    // is its distance from the centre.
    GlyphImage disc{.width = side, .height = side, .corner = {-50, 50}, .pixelsPerEm = 3, .pixels = {}};
    const auto centreOf = [](const GlyphImage& image, int x, int y) {
        return image.corner + Vec2(float(x) + 0.5f, -float(y) - 0.5f);
    };
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            disc.pixels.push_back(std::uint8_t(255 * Clamp01(radius - glm::length(centreOf(disc, x, y)) + 0.5f)));

    const GlyphImage field = MakeDistanceField(disc, {.oversampling = 3, .outside = 16, .inside = 4});
    float worst = 0;
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            // Distances are in field pixels, hence the radius divided by 3, and are cut off where
            // the field's range ends.
            const float expected = std::clamp(radius / 3 - glm::length(centreOf(field, x, y)), -16.0f, 4.0f);
            const float found = Lerp(-16.0f, 4.0f, float(field.pixels[std::size_t(y * field.width + x)]) / 255);
            worst = std::max(worst, std::abs(found - expected));
        }
    }
    // One byte step is 20 / 255, about 0.078, so rounding alone can account for 0.039 of this.
    EXPECT_LT(worst, 0.125f);
}

} // namespace
} // namespace Engine
