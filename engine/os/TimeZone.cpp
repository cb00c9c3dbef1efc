/*
 * Answers questions about a zone from its fixed offset or, when it has none, from the date
 * library's database, looked up by id on each call.
 */
#include "engine/os/TimeZone.h"

#include <date/tz.h>

namespace Engine {

std::optional<TimeZone> TimeZone::Find(std::string_view id) {
    try {
        TimeZone zone;
        zone.id = date::locate_zone(id)->name();
        // A new TimeZone has a fixed offset of zero; left in place, it would make this zone answer
        // as UTC and the check below read nothing.
        zone.fixedOffset.reset();
        // The database lists every file of its folder, and only reading one shows that it is a zone.
        zone.OffsetAt({});
        return zone;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

TimeZone TimeZone::Local() { return Find(Clock::Zone()).value_or(TimeZone()); }

TimeZone TimeZone::Fixed(std::string id, std::chrono::seconds offset) {
    TimeZone zone;
    zone.id = std::move(id);
    zone.fixedOffset = offset;
    return zone;
}

std::chrono::seconds TimeZone::OffsetAt(TimePoint utc) const {
    return fixedOffset ? *fixedOffset : date::locate_zone(id)->get_info(utc).offset;
}

bool TimeZone::IsDaylightSavingAt(TimePoint utc) const {
    return !fixedOffset && date::locate_zone(id)->get_info(utc).save != std::chrono::minutes(0);
}

std::string TimeZone::AbbreviationAt(TimePoint utc) const {
    return fixedOffset ? id : date::locate_zone(id)->get_info(utc).abbrev;
}

TimePoint TimeZone::ToUtc(TimePoint local) const {
    if (fixedOffset) return local - *fixedOffset;
    const auto info = date::locate_zone(id)->get_info(date::local_time<TimePoint::duration>(local.time_since_epoch()));
    // In a gap `first` is the offset before the jump: 02:30, skipped between +1 and +2, gives
    // 01:30 UTC, which reads as 03:30.
    return local - (info.result == date::local_info::ambiguous ? info.second : info.first).offset;
}

} // namespace Engine
