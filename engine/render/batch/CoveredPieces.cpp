#include "engine/render/batch/CoveredPieces.h"

#include "engine/render/TextureStorage.h"

#include <algorithm>
#include <cmath>

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

namespace Engine::Render {
namespace {

/// Each piece costs a draw of its own, about as much as this many pixels of a picture.
constexpr long long pieceCost = 64 * 64;
constexpr int maxPieces = 16;
/// Spans of a band closer than this are drawn as one.
constexpr int joinGap = 16;

struct Interval {
    int from, to;
    bool operator==(const Interval&) const = default;
};

} // namespace

bool CoveredPieces(const Quad& quad, std::uint16_t features, const Texture& texture, Vec2 units, glm::ivec2 size,
                   std::vector<PixelRect>& pieces) {
    pieces.clear();
    if (!(features & Textured) || (features & ~pictureFeatures)) return false;
    // A quad that leans away is drawn whole.
    if (!std::ranges::all_of(quad, [](const Vertex& corner) { return corner.position.z == 1.0f; })) return false;
    if (!MayBeDrawnInPieces(quad, units, size)) return false;
    const Vec2 scale = Vec2(size) / glm::max(units, Vec2(1e-6f));
    const PixelRect whole = PixelsOf(quad, units, size);
    if (whole.Area() < piecesMinPixels) return false;
    const glm::dvec2 texels(texture.Width(), texture.Height());
    std::array<glm::dvec2, 4> pixel, texel;
    for (std::size_t corner = 0; corner < 4; ++corner) {
        pixel[corner] = glm::dvec2(Vec2(quad[corner].position) * scale);
        texel[corner] = glm::dvec2(quad[corner].uv) * texels;
    }
    const glm::dmat2 across{texel[1] - texel[0], texel[2] - texel[0]};
    const double determinant = glm::determinant(across);
    if (!std::isfinite(determinant) || std::abs(determinant) < 1e-6) return false;
    const glm::dmat2 toPixels = glm::dmat2{pixel[1] - pixel[0], pixel[2] - pixel[0]} * glm::inverse(across);
    // Upright: a pixel's column follows from its texel's column alone, and its row from its row.
    const double xPerTexel = toPixels[0][0], yPerTexel = toPixels[1][1];
    if (!(std::abs(toPixels[1][0]) < 1e-6 && std::abs(toPixels[0][1]) < 1e-6) || std::abs(xPerTexel) < 1e-6 ||
        std::abs(yPerTexel) < 1e-6)
        return false;
    const auto place = [&](glm::dvec2 at) { return pixel[0] + toPixels * (at - texel[0]); };
    if (!(glm::length(place(texel[3]) - pixel[3]) < 0.01)) return false;

    // As far as filtering reaches, as the region redraw counts it.
    const double perPixel = std::max(1 / std::abs(xPerTexel), 1 / std::abs(yPerTexel));
    const Texture::Storage& storage = texture.GetStorage();
    int level = 0;
    if (storage.mipmapped && perPixel > 1)
        level = std::min(Texture::Storage::maxMipLevels - 1, int(std::ceil(std::log2(perPixel))) + 1);
    const int reach = 3 * (1 << level) + 2;
    const double lowU = std::min({texel[0].x, texel[1].x, texel[2].x, texel[3].x});
    const double highU = std::max({texel[0].x, texel[1].x, texel[2].x, texel[3].x});
    const int columnsFrom = int(std::floor(std::max(lowU, -1.0))) - reach;
    const int columnsTo = int(std::ceil(std::min(highU, texels.x + 1))) + reach;
    const auto texelRow = [&](double y) { return texel[0].y + (y - pixel[0].y) / yPerTexel; };
    const auto pixelColumn = [&](double u) { return pixel[0].x + (u - texel[0].x) * xPerTexel; };

    std::vector<std::pair<int, int>> spans;
    std::vector<Interval> band, previous;
    std::vector<PixelRect> found;
    // Bands of rows, each with the spans of its columns that meet a covered texel; bands alike are joined. Taller
    // bands give fewer pieces.
    for (const int bandPixels : {32, 64, 128}) {
        found.clear();
        previous.clear();
        for (int y = whole.y0; y < whole.y1; y += bandPixels) {
            const int y1 = std::min(y + bandPixels, whole.y1);
            const double a = texelRow(y), b = texelRow(y1);
            const int rowsFrom = int(std::floor(std::clamp(std::min(a, b), -1.0, texels.y + 1))) - reach;
            const int rowsTo = int(std::ceil(std::clamp(std::max(a, b), -1.0, texels.y + 1))) + reach;
            storage.coverage.CoveredColumns({columnsFrom, rowsFrom, columnsTo, rowsTo}, spans);
            band.clear();
            for (const auto& [from, to] : spans) {
                const double p = pixelColumn(from - reach), q = pixelColumn(to + reach);
                const int x0 = std::max(int(std::floor(std::min(p, q))) - 1, whole.x0);
                const int x1 = std::min(int(std::ceil(std::max(p, q))) + 1, whole.x1);
                if (x0 < x1) band.push_back({x0, x1});
            }
            // Columns right to left, as a flipped picture gives them, come out of order.
            std::ranges::sort(band, {}, &Interval::from);
            for (std::size_t index = 1; index < band.size();) {
                if (band[index].from <= band[index - 1].to + joinGap) {
                    band[index - 1].to = std::max(band[index - 1].to, band[index].to);
                    band.erase(band.begin() + std::ptrdiff_t(index));
                } else {
                    ++index;
                }
            }
            if (!found.empty() && band == previous && found.back().y1 == y) {
                for (std::size_t index = 0; index < band.size(); ++index) found[found.size() - 1 - index].y1 = y1;
            } else {
                for (const Interval& interval : band) found.push_back({interval.from, y, interval.to, y1});
            }
            previous = band;
            if (int(found.size()) > maxPieces) break;
        }
        if (int(found.size()) <= maxPieces) break;
    }
    if (int(found.size()) > maxPieces) return false;
    long long drawn = 0;
    for (const PixelRect& piece : found) drawn += piece.Area();
    if (whole.Area() - drawn < pieceCost * (long long)std::max<std::size_t>(found.size(), 1)) return false;
    pieces = std::move(found);
    return true;
}

} // namespace Engine::Render
