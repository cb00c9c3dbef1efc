#include "core/panels/notifications/NotificationTexts.h"

#include "engine/base/Format.h"

#include <gtest/gtest.h>

namespace Platform::Core {

TEST(NotificationTexts, EmojiAreStrippedAndOtherScriptsKept) {
    EXPECT_EQ(StripEmojis("🎉 Level up! ⭐"), "Level up!");
    EXPECT_EQ(StripEmojis("❤️⏰ 🎰"), "");
    EXPECT_EQ(StripEmojis("Größe • 五 €"), "Größe • 五 €");
}

TEST(NotificationTexts, AgesAreWholeUnits) {
    const Engine::TimePoint now = Engine::ParseIsoTime("2026-01-14T12:00:00Z")->utc;
    const std::pair<const char*, const char*> cases[] = {
        {"2026-01-14T11:59:59.600Z", "1s ago"},
        {"2026-01-15T00:00:00Z", "1s ago"},
        {"2026-01-14T11:59:00.001Z", "59s ago"},
        {"2026-01-14T11:59:00Z", "1m ago"},
        {"2026-01-14T12:00:00+05:30", "5h ago"},
        {"2026-01-12T12:00:01Z", "1d ago"},
        {"1768388400000", "1h ago"},
        {"-9223372036854775807", "-9223372036854775807"},
        {"yesterday", "yesterday"},
        {"", ""},
    };
    for (const auto& [time, age] : cases) EXPECT_EQ(FormatRelativeTime(time, now), age) << time;
}

} // namespace Platform::Core
