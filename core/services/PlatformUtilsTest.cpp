/*
 * Pins down the exact text of amounts, dates and log lines, and how settings are laid over the
 * shipped configuration. The date and logger tests change process-wide state, the clock's zone and
 * the log switch, so the order of their steps matters.
 */
#include "core/services/Services.h"
#include "engine/testing/SceneTest.h"

namespace Platform::Core {
namespace {

TEST(PlatformUtils, WritesAmounts) {
    const std::pair<double, const char*> cases[] = {
        {999.994, "999.99"}, {1000, "1.0K"}, {999'999, "1000.0K"}, {-2'500'000, "-2.5M"}, {1e9, "1.0B"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(PlatformCurrencyUtils::FormatCompact(amount), text);
    EXPECT_EQ(PlatformCurrencyUtils::FormatCurrency(-1234.5), "$-1,234.50");
}

TEST(PlatformUtils, WritesDatesOnThePlayersClockAndPassesOnWhatIsNoDate) {
    using namespace PlatformDateUtils;
    // This zone is 5:30 ahead of UTC, so 23:59 UTC falls on 05:29 the next day, and 23:59 at
    // -05:00, which is 04:59 UTC, on 10:29.
    Clock::Replace(Clock::Now(), "Asia/Kolkata");
    EXPECT_EQ(FormatIsoDate("2025-01-31T23:59:00Z"), "2025-02-01 05:29");
    EXPECT_EQ(FormatIsoDate("2025-01-31T23:59:00-05:00"), "2025-02-01 10:29");
    // Names no zone, so it is not shifted.
    EXPECT_EQ(FormatIsoDate("2025-01-31T23:59:00"), "2025-01-31 23:59");
    EXPECT_EQ(FormatIsoDateShort("2025-01-31T20:00:00Z"), "2025-02-01");
    Clock::Replace(Clock::Now(), "UTC");
    EXPECT_EQ(FormatIsoDate(""), "-");
    EXPECT_EQ(FormatIsoDate("abcTdef"), "abcTdef");
    EXPECT_EQ(FormatIsoDateShort("abcTdef"), "abc");
    // The capital T is the first character, so nothing is cut off.
    EXPECT_EQ(FormatIsoDateShort("Today"), "Today");
}

using Logger = SceneTest;

TEST_F(Logger, CutsLongJackpotPayloadsAndObeysTheMasterSwitch) {
    // 200 is the longest payload printed whole, and 201 the shortest that is cut.
    PlatformLogger::LogJackpot("pool", std::string(200, 'x'));
    PlatformLogger::LogJackpot("pool", std::string(201, 'x'));
    PlatformLogger::EnableLogs = false;
    PlatformLogger::LogError("unseen");
    // The switch is a global that other tests share, so it must be turned on again.
    PlatformLogger::EnableLogs = true;
    const std::string start = "<color=#FF00E5><b>[JACKPOT]</b> <b>ACTION:</b> pool\n<b>PAYLOAD:</b>\n";
    // Exactly two lines also proves that the error written while the switch was off left none.
    EXPECT_THAT(logLines, testing::ElementsAre(start + std::string(200, 'x') + "</color>",
                                               start + std::string(150, 'x') + "... [truncated]</color>"));
}

TEST(ApiConfigTable, SettingsChangeOnlyWhatTheyName) {
    const auto read = [](const char* text) { return ApiConfigTable::FromSettings(*Json::Parse(text)); };
    const auto staging = read(R"({"environment":"staging","environments":{"Staging":{"cdnUrl":"https://c//"}}})");
    // The environment's name is matched without regard to case, and the two closing slashes become
    // one.
    EXPECT_EQ(staging->CloudFrontBaseUrl() + staging->ContentFolder(), "https://c/uat");
    // The settings gave Staging a content address alone, so its shipped base address still stands.
    EXPECT_THAT(staging->BaseUrl(), testing::StartsWith("https://"));
    // A number picks the environment by its place in the enum, counted from 0. 3 is Custom, and 9,
    // beyond the last, gives Development.
    EXPECT_EQ(read(R"({"environment":3})")->EnvironmentName(), "Custom");
    EXPECT_EQ(read(R"({"environment":3})")->BaseUrl(), ApiConfigTable().BaseUrl());
    EXPECT_EQ(read(R"({"environment":9})")->EnvironmentName(), "Development");
    // An unknown name, unlike an unknown number, makes the whole reading fail.
    EXPECT_FALSE(read(R"({"environment":"Prod"})"));
}

} // namespace
} // namespace Platform::Core
