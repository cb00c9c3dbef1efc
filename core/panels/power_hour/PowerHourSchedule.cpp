#include "core/panels/power_hour/PowerHourSchedule.h"

#include "engine/os/Pattern.h"

#include <algorithm>
#include <fmt/format.h>

namespace Platform::Core {

namespace {

using namespace std::chrono;

constexpr int daysSearched = 15;

struct NamedZones {
    std::string_view abbreviation;
    std::string_view ids[5];
};

/// These keep their letters through daylight saving.
constexpr NamedZones timeZoneMap[] = {
    {"IST", {"India Standard Time", "Asia/Kolkata", "Asia/Calcutta"}},
    {"GST", {"Arabian Standard Time", "Asia/Dubai", "Asia/Muscat"}},
    {"NPT", {"Nepal Standard Time", "Asia/Kathmandu"}},
    {"PKT", {"Pakistan Standard Time", "Asia/Karachi"}},
    {"BST", {"Bangladesh Standard Time", "Asia/Dhaka"}},
    {"SLST", {"Sri Lanka Standard Time", "Asia/Colombo"}},
    {"SGT", {"Singapore Standard Time", "Asia/Singapore"}},
    {"JST", {"Tokyo Standard Time", "Asia/Tokyo"}},
    {"KST", {"Korea Standard Time", "Asia/Seoul"}},
    {"CST", {"China Standard Time", "Asia/Shanghai", "Taipei Standard Time", "Asia/Taipei"}},
    {"HKT", {"Asia/Hong_Kong"}},
    {"PHT", {"Philippine Standard Time", "Asia/Manila"}},
    {"ICT", {"SE Asia Standard Time", "Asia/Bangkok"}},
    {"WIB", {"Asia/Jakarta"}},
    {"GMT", {"GMT Standard Time", "Europe/London"}},
    {"UTC", {"UTC"}},
    {"CET",
     {"W. Europe Standard Time", "Central Europe Standard Time", "Romance Standard Time", "Europe/Paris",
      "Europe/Berlin"}},
    {"EET", {"E. Europe Standard Time"}},
    {"AEST", {"AUS Eastern Standard Time", "Australia/Sydney", "Australia/Melbourne"}},
    {"ACST", {"AUS Central Standard Time", "Australia/Adelaide"}},
    {"AWST", {"W. Australia Standard Time", "Australia/Perth"}},
    {"NZST", {"New Zealand Standard Time", "Pacific/Auckland"}},
};

struct ZoneKeywords {
    std::string_view region;
    std::string_view city;
    std::string_view daylight;
    std::string_view standard;
};

constexpr ZoneKeywords zoneKeywords[] = {
    {"hawaii", "honolulu", "HST", "HST"},     {"eastern", "new_york", "EDT", "EST"},
    {"central", "chicago", "CDT", "CST"},     {"mountain", "denver", "MDT", "MST"},
    {"pacific", "los_angeles", "PDT", "PST"}, {"alaska", "anchorage", "AKDT", "AKST"},
};

/// "21:00" or "21:00:00"; leading days and a fraction of a second are allowed and left out.
std::optional<seconds> ParseTimeOfDay(std::string_view text) {
    static const Pattern span(
        R"(^\s*(?:[0-9]+\.)?([01]?[0-9]|2[0-3]):([0-5]?[0-9])(?::([0-5]?[0-9])(?:\.[0-9]+)?)?\s*$)");
    const auto match = span.Find(text);
    if (!match) return std::nullopt;
    const auto part = [&](std::size_t group) { return ParseInt((*match)[group]).value_or(0); };
    return hours(part(1)) + minutes(part(2)) + seconds(part(3));
}

} // namespace

TimeZone ResolveTimeZone(std::string_view id) {
    if (id.empty()) return TimeZone::Local();
    if (const auto zone = TimeZone::Find(id)) return *zone;
    if (EqualsIgnoreCase(id, "Asia/Kolkata") || Contains(id, "Kolkata") || Contains(id, "Calcutta")) {
        return TimeZone::Fixed("IST", 330min);
    }
    if (EqualsIgnoreCase(id, "Asia/Dubai") || Contains(id, "Dubai")) return TimeZone::Fixed("GST", 4h);
    return TimeZone::Local();
}

std::optional<TimePoint> CalculateNextScheduleUtc(const PowerHourScheduleData& schedule, const TimeZone& zone,
                                                  TimePoint nowUtc) {
    const auto startTime = ParseTimeOfDay(schedule.startTime);
    if (!startTime) return std::nullopt;
    const sys_days today = floor<days>(zone.ToLocal(nowUtc));
    for (sys_days day = today; day < today + days(daysSearched); day += days(1)) {
        const bool runsThatDay = std::ranges::count(schedule.daysOfWeek, int(weekday(day).c_encoding())) > 0;
        // Each day on the zone's own clock, so that a start across a change of summer time keeps its hour.
        const TimePoint start = zone.ToUtc(day + *startTime);
        if (runsThatDay && start > nowUtc) return start;
    }
    return std::nullopt;
}

std::string FormatScheduleHours(const PowerHourScheduleData& schedule, const TimeZone& device, TimePoint nowUtc) {
    const auto startTime = ParseTimeOfDay(schedule.startTime);
    if (!startTime) return "12:00 pm - 01:00 pm";
    const TimeZone zone = ResolveTimeZone(schedule.timezone);
    const TimePoint start = device.ToLocal(zone.ToUtc(floor<days>(zone.ToLocal(nowUtc)) + *startTime));
    const TimePoint end = start + minutes(schedule.durationMins);
    return ToLower(FormatDate(start, "h:mm tt") + " - " + FormatDate(end, "h:mm tt"));
}

std::string GetLocalTimeZoneAbbr(const TimeZone& device, TimePoint nowUtc) {
    const auto isDevice = [&](std::string_view id) { return !id.empty() && EqualsIgnoreCase(id, device.Id()); };
    for (const NamedZones& zones : timeZoneMap) {
        if (std::ranges::any_of(zones.ids, isDevice)) return std::string(zones.abbreviation);
    }
    for (const ZoneKeywords& zone : zoneKeywords) {
        if (ContainsIgnoreCase(device.Id(), zone.region) || ContainsIgnoreCase(device.Id(), zone.city)) {
            return std::string(device.IsDaylightSavingAt(nowUtc) ? zone.daylight : zone.standard);
        }
    }
    const auto offset = duration_cast<minutes>(device.OffsetAt(nowUtc)).count();
    const auto length = std::abs(offset);
    const std::string wholeHours = fmt::format("UTC{}{}", offset < 0 ? "-" : "+", length / 60);
    return length % 60 == 0 ? wholeHours : fmt::format("{}:{:02}", wholeHours, length % 60);
}

std::string FormatLiveClock(const TimeZone& device, TimePoint nowUtc) {
    return fmt::format("Current Time ({}) : {}", GetLocalTimeZoneAbbr(device, nowUtc),
                       FormatDate(device.ToLocal(nowUtc), "HH:mm:ss dddd"));
}

} // namespace Platform::Core
