#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Format.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A zone of the system's time-zone database. A "local" time is a TimePoint that reads as the zone's wall clock
/// when it is formatted or split into days and hours.
class TimeZone {
public:
    /// UTC.
    TimeZone() = default;

    /// By IANA name, such as "Asia/Kolkata".
    static std::optional<TimeZone> Find(std::string_view id);
    /// The zone that the clock names, or UTC when the database lacks it.
    static TimeZone Local();
    /// A zone that is always `offset` ahead of UTC.
    static TimeZone Fixed(std::string id, std::chrono::seconds offset);

    const std::string& Id() const { return id; }
    std::chrono::seconds OffsetAt(TimePoint utc) const;
    bool IsDaylightSavingAt(TimePoint utc) const;
    /// Such as "CEST", or "+04" where the database has no letters.
    std::string AbbreviationAt(TimePoint utc) const;

    TimePoint ToLocal(TimePoint utc) const { return utc + OffsetAt(utc); }
    /// A time read from a text: on this clock when the text names its zone; one without a zone stands as written.
    TimePoint ToLocal(const IsoTime& time) const { return time.offset ? ToLocal(time.utc) : time.utc; }
    /// A time that the clock shows twice is taken the second time; one that it skips moves on by the gap.
    TimePoint ToUtc(TimePoint local) const;
    /// Whether the clock jumps over this time when daylight saving begins.
    bool IsSkipped(TimePoint local) const { return ToLocal(ToUtc(local)) != local; }

private:
    std::string id = "UTC";
    std::optional<std::chrono::seconds> fixedOffset = std::chrono::seconds(0);
};

} // namespace Engine
