#include "core/panels/notifications/NotificationTexts.h"

#include "core/services/Common.h"
#include "engine/os/TimeZone.h"
#include "engine/text/Unicode.h"

#include <fmt/format.h>

namespace Platform::Core {
namespace {

bool IsEmojiCode(char32_t code) {
    const auto within = [code](char32_t first, char32_t last) { return code >= first && code <= last; };
    return code > 0xffff || within(0x2300, 0x23ff) || within(0x2600, 0x27bf) || within(0x2b50, 0x2b55) ||
           within(0xfe00, 0xfe0f);
}

std::optional<TimePoint> ParseNotificationTime(std::string_view text) {
    if (const auto iso = ParseIsoTime(text)) return iso->offset ? iso->utc : TimeZone::Local().ToUtc(iso->utc);
    constexpr std::int64_t endOfYear9999 = 253'402'300'799'999;
    const auto milliseconds = ParseInt64(text);
    if (!milliseconds || *milliseconds > endOfYear9999 || *milliseconds < -endOfYear9999) return std::nullopt;
    return TimePoint(std::chrono::milliseconds(*milliseconds));
}

} // namespace

std::string StripEmojis(std::string_view text) {
    std::u32string codes = Unicode::Decode(text);
    std::erase_if(codes, IsEmojiCode);
    return Trim(Unicode::Encode(codes));
}

std::string FormatRelativeTime(std::string_view time, TimePoint now) {
    using namespace std::chrono_literals;
    const auto then = ParseNotificationTime(time);
    if (!then) return std::string(time);
    const auto age = now - *then;
    if (age < 1min) return fmt::format("{}s ago", std::max<std::int64_t>(age / 1s, 1));
    if (age < 1h) return fmt::format("{}m ago", age / 1min);
    if (age < 24h) return fmt::format("{}h ago", age / 1h);
    return fmt::format("{}d ago", age / 24h);
}

} // namespace Platform::Core
