/*
 * Pins down the schedule functions with fixed UTC moments and the exact results expected for them.
 * The small helpers turn short strings into a moment, a zone and a schedule, so that a case fits
 * on one line. The three tests cover the search for the next start, the text on the device's clock
 * and the zone's short name.
 */
#include "core/panels/power_hour/PowerHourSchedule.h"

#include <gtest/gtest.h>

namespace Platform::Core {
namespace {

// Calling value() on an empty result throws, so a mistyped time ends the test at once and is never
// compared.
TimePoint At(std::string_view time) { return ParseIsoTime(time).value().utc; }

TimeZone Zone(std::string_view id) { return TimeZone::Find(id).value(); }

// The days default to none because the tests of the clock text need just a start and the fixed 60
// minutes.
PowerHourScheduleData Schedule(std::string startTime, std::string zone, std::vector<int> days = {}) {
    PowerHourScheduleData schedule;
    schedule.startTime = std::move(startTime);
    schedule.timezone = std::move(zone);
    schedule.daysOfWeek = std::move(days);
    schedule.durationMins = 60;
    return schedule;
}

// Dubai is four hours ahead of UTC, so 21:00 there is 17:00Z. At 16:59Z the start is a minute off.
// At 17:00Z exactly the search moves on to Wednesday, since a start must lie strictly after now.
// Days count from Sunday as 0 and belong to the schedule's zone: 02:00 on Tuesday in Dubai is
// still Monday in UTC. A null `next` means that no start may be found, as with days 7 and -1, no
// days, or the hour 25.
TEST(PowerHourSchedule, FindsTheNextStart) {
    const struct {
        PowerHourScheduleData schedule;
        const char* now;
        const char* next;
    } cases[] = {
        // The 12th is a Monday.
        {Schedule("21:00", "Asia/Dubai", {1, 3, 5}), "2026-01-12T16:59Z", "2026-01-12T17:00Z"},
        {Schedule("21:00:00", "Asia/Dubai", {1, 3, 5}), "2026-01-12T17:00Z", "2026-01-14T17:00Z"},
        {Schedule("21:00", "Asia/Dubai", {1}), "2026-01-12T18:00Z", "2026-01-19T17:00Z"},
        {Schedule("02:00", "Asia/Dubai", {2}), "2026-01-12T21:00Z", "2026-01-12T22:00Z"},
        {Schedule("21:00", "Old/Calcutta", {1}), "2026-01-12T00:00Z", "2026-01-12T15:30Z"},
        // Summer time begins on the 8th: noon on the 9th is an hour nearer than the offset of the 7th makes it.
        {Schedule("12:00", "America/New_York", {1}), "2026-03-07T00:00Z", "2026-03-09T16:00Z"},
        // and the clock skips 02:30 that day, which starts on its far side.
        {Schedule("02:30", "America/New_York", {0}), "2026-03-07T12:00Z", "2026-03-08T07:30Z"},
        {Schedule("21:00", "UTC", {7, -1}), "2026-01-12T00:00Z", nullptr},
        {Schedule("21:00", "UTC"), "2026-01-12T00:00Z", nullptr},
        {Schedule("25:00", "UTC", {1}), "2026-01-12T00:00Z", nullptr},
    };
    for (const auto& [schedule, now, next] : cases) {
        const auto found = CalculateNextScheduleUtc(schedule, ResolveTimeZone(schedule.timezone), At(now));
        // Both sides become text, so a missing start compares as "none" and a failure prints
        // readable times. `now` tells which case failed.
        EXPECT_EQ(found ? FormatIsoTime(*found) : "none", next ? FormatIsoTime(At(next)) : "none") << now;
    }
}

// 20:00 in Dubai is 16:00Z, which is 21:30 in India. The second case ends past midnight, and the
// third has a start that can't be read, which counts as noon.
TEST(PowerHourSchedule, ReadsOnTheDevicesClock) {
    const TimePoint now = At("2026-01-12T15:35:09Z");
    const TimeZone india = Zone("Asia/Kolkata");
    EXPECT_EQ(FormatScheduleHours(Schedule("20:00", "Asia/Dubai"), india, now), "9:30 pm - 10:30 pm");
    EXPECT_EQ(FormatScheduleHours(Schedule("23:30", "Asia/Kolkata"), india, now), "11:30 pm - 12:30 am");
    EXPECT_EQ(FormatScheduleHours(Schedule("soon", "UTC"), india, now), "12:00 pm - 01:00 pm");
    EXPECT_EQ(FormatLiveClock(india, now), "Current Time (IST) : 21:05:09 Monday");
}

// One date in January and one in July catch both sides of summer time. St John's covers an offset
// that is negative and has a half hour.
TEST(PowerHourSchedule, NamesTheDevicesZone) {
    const char* const cases[][3] = {
        {"America/New_York", "EST", "EDT"},  {"Europe/Berlin", "CET", "CET"},
        {"Pacific/Honolulu", "HST", "HST"},  {"Asia/Yangon", "UTC+6:30", "UTC+6:30"},
        {"Europe/Lisbon", "UTC+0", "UTC+1"}, {"America/St_Johns", "UTC-3:30", "UTC-2:30"},
    };
    for (const auto& [id, winter, summer] : cases) {
        EXPECT_EQ(GetLocalTimeZoneAbbr(Zone(id), At("2026-01-15")), winter);
        EXPECT_EQ(GetLocalTimeZoneAbbr(Zone(id), At("2026-07-15")), summer);
    }
}

} // namespace
} // namespace Platform::Core
