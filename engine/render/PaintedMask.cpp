/*
 * Keeps one byte of coverage for each pixel in memory, draws strokes into it and copies the
 * changed rows to the texture. `coverage` is the full picture, so it and the texture must have the
 * same size and change together.
 */
#include "engine/render/PaintedMask.h"

namespace Engine {

PaintedMask::PaintedMask(int width, int height)
    : texture(Texture::CreateBlank(width, height, PixelFormat::Alpha)), coverage(std::size_t(width * height)) {}

void PaintedMask::Paint(Vec2 from, Vec2 to, Vec2 radius) {
    constexpr float hardShare = 0.85f;
    // Written as a negation so that a NaN radius is turned away too.
    if (!(radius.x > 0 && radius.y > 0) || !std::isfinite(from.x + from.y + to.x + to.y)) return;
    const Vec2 size = texture->Size();
    from.y = 1 - from.y;
    to.y = 1 - to.y;
    const glm::ivec2 first = glm::floor(glm::clamp(glm::min(from, to) - radius, 0.0f, 1.0f) * size);
    const glm::ivec2 end = glm::ceil(glm::clamp(glm::max(from, to) + radius, 0.0f, 1.0f) * size);

    // Measured in brush radii, in which the brush is round.
    const Vec2 stroke = (to - from) / radius;
    // A dab has no length, and the floor keeps its division from being 0 / 0.
    const float squaredLength = std::max(glm::dot(stroke, stroke), 1e-12f);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Vec2 place = ((Vec2(x, y) + 0.5f) / size - from) / radius;
            const float distance = glm::distance(place, stroke * Clamp01(glm::dot(place, stroke) / squaredLength));
            std::uint8_t& pixel = coverage[std::size_t(y * texture->Width() + x)];
            // Full up to 0.85 of the radius, and about half at 0.925. Taking the maximum keeps
            // overlapping strokes from wearing away earlier ones.
            pixel = std::max(pixel, std::uint8_t(255 * InverseLerp(1, hardShare, distance)));
        }
    }
    const auto rows = std::span(coverage).subspan(std::size_t(first.y * texture->Width()));
    texture->Update(0, first.y, texture->Width(), end.y - first.y, rows);
}

void PaintedMask::Clear() {
    std::ranges::fill(coverage, 0);
    texture->Update(0, 0, texture->Width(), texture->Height(), coverage);
}

} // namespace Engine
