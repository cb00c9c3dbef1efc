#include "engine/render/AreaScale.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

/// What each pixel of the smaller side takes from the larger: the pixels under its span, each by the share of it that
/// it covers. The weights of a pixel add up to 1.
struct Spans {
    std::vector<int> first;
    /// Where each pixel's weights start in `weights`; one more entry than pixels.
    std::vector<int> start;
    std::vector<float> weights;

    Spans(int larger, int smaller) {
        const double step = double(larger) / smaller;
        for (int at = 0; at < smaller; ++at) {
            const double begin = at * step, end = (at + 1) * step;
            const int left = int(std::floor(begin));
            const int right = std::min(larger, int(std::ceil(end - 1e-9)));
            first.push_back(left);
            start.push_back(int(weights.size()));
            for (int source = left; source < right; ++source) {
                const double covered = std::min(end, source + 1.0) - std::max(begin, double(source));
                weights.push_back(float(covered / step));
            }
        }
        start.push_back(int(weights.size()));
    }
};

bool Inside(const Bitmap& bitmap, PixelRect rect) {
    return rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 && rect.x + rect.width <= bitmap.width &&
           rect.y + rect.height <= bitmap.height;
}

} // namespace

// Millions of pixels pass through here, at indices that the checks above and the spans' own bounds keep inside.
[[clang::no_sanitize("address", "undefined")]] void ScaleDownInto(const Bitmap& from, PixelRect source, Bitmap& to,
                                                                  PixelRect target) {
    if (!Inside(from, source) || !Inside(to, target) || target.width > source.width || target.height > source.height)
        throw std::invalid_argument("a picture can only be scaled down, inside its bitmaps");

    // Across first, premultiplied, into rows of the target's width; then down.
    const Spans across(source.width, target.width), down(source.height, target.height);
    std::vector<float> rows(std::size_t(target.width) * std::size_t(source.height) * 4);
    for (int y = 0; y < source.height; ++y) {
        const std::uint8_t* in =
            &from.pixels[(std::size_t(source.y + y) * std::size_t(from.width) + std::size_t(source.x)) * 4];
        float* out = &rows[std::size_t(y) * std::size_t(target.width) * 4];
        for (int x = 0; x < target.width; ++x, out += 4) {
            float red = 0, green = 0, blue = 0, alpha = 0;
            const std::uint8_t* pixel = in + std::size_t(across.first[x]) * 4;
            for (int tap = across.start[x]; tap < across.start[x + 1]; ++tap, pixel += 4) {
                const float weight = across.weights[tap] * pixel[3];
                red += weight * pixel[0];
                green += weight * pixel[1];
                blue += weight * pixel[2];
                alpha += weight;
            }
            out[0] = red, out[1] = green, out[2] = blue, out[3] = alpha;
        }
    }

    const std::size_t rowFloats = std::size_t(target.width) * 4;
    std::vector<float> sum(rowFloats);
    for (int y = 0; y < target.height; ++y) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        const float* row = &rows[std::size_t(down.first[y]) * rowFloats];
        for (int tap = down.start[y]; tap < down.start[y + 1]; ++tap, row += rowFloats) {
            const float weight = down.weights[tap];
            for (std::size_t at = 0; at < rowFloats; ++at) sum[at] += weight * row[at];
        }
        std::uint8_t* out = &to.pixels[(std::size_t(target.y + y) * std::size_t(to.width) + std::size_t(target.x)) * 4];
        for (std::size_t at = 0; at < rowFloats; at += 4, out += 4) {
            const float alpha = sum[at + 3];
            const float unpremultiply = alpha > 0 ? 1 / alpha : 0;
            for (int channel = 0; channel < 3; ++channel)
                out[channel] = std::uint8_t(std::clamp(std::lround(sum[at + channel] * unpremultiply), 0L, 255L));
            out[3] = std::uint8_t(std::clamp(std::lround(alpha), 0L, 255L));
        }
    }
}

} // namespace Engine
