/*
 * Makes colours from hex digits, names or hue, saturation and value; text that cannot be read
 * gives no colour instead of a default.
 */
#include "engine/base/Color.h"

#include "engine/base/Math.h"

#include <charconv>
#include <strings.h>

namespace Engine {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> namedColors[] = {
    {"black", 0x000000},     {"blue", 0x0000ff},    {"brown", 0xa52a2a},  {"cyan", 0x00ffff},
    {"gold", 0xffd700},      {"gray", 0x808080},    {"green", 0x00ff00},  {"grey", 0x808080},
    {"lightblue", 0xadd8e6}, {"magenta", 0xff00ff}, {"orange", 0xffa500}, {"purple", 0xa020f0},
    {"red", 0xff0000},       {"silver", 0xc0c0c0},  {"white", 0xffffff},  {"yellow", 0xffeb04},
};

std::optional<Color> ParseHex(std::string_view digits) {
    const std::size_t length = digits.size();
    if (length != 3 && length != 4 && length != 6 && length != 8) return std::nullopt;
    const std::size_t width = length > 4 ? 2 : 1;
    // Alpha stays 1 when the text has only three channels.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i * width < length; ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        // Parsing stops at the first character that is no hex digit, so comparing the end rejects
        // "1g".
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
        // One digit is divided by 15, which equals doubling it: 8/15 is the same as 0x88/255.
        channels[i] = float(value) / (width == 2 ? 255 : 15);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    // Sizes are compared first, so that a mere prefix such as "gr" does not match.
    for (const auto& [name, hex] : namedColors)
        if (name.size() == text.size() && strncasecmp(name.data(), text.data(), text.size()) == 0) return Rgb(hex);
    return std::nullopt;
}

Color Color::FromHsv(float hue01, float saturation, float value) {
    const auto channel = [&](float offset) {
        // For hue 0 the sectors are 5, 3 and 1; the clamped terms become 0, 1 and 1, which at full
        // saturation and value leaves pure red.
        const float sector = Wrap(offset + hue01 * 6, 6.0f);
        return value - value * saturation * Clamp01(std::min(sector, 4 - sector));
    };
    return {channel(5), channel(3), channel(1)};
}

} // namespace Engine
