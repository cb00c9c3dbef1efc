#pragma once

// The power hour's weekly schedule, which is written in a zone of its own, as this device's clock reads it.

#include "core/services/api/FeatureRecords.h"
#include "engine/os/TimeZone.h"

namespace Platform::Core {

/// The device's zone stands in for an empty or unknown name.
TimeZone ResolveTimeZone(std::string_view id);

/// The first start after `nowUtc`. The zone's offset of that moment serves for all the days searched.
std::optional<TimePoint> CalculateNextScheduleUtc(const PowerHourScheduleData& schedule, const TimeZone& zone,
                                                  TimePoint nowUtc);

/// "9:30 pm - 10:30 pm", on the clock of `device`.
std::string FormatScheduleHours(const PowerHourScheduleData& schedule, const TimeZone& device, TimePoint nowUtc);

/// "IST", "EDT", or for a zone without letters "UTC+6:30".
std::string GetLocalTimeZoneAbbr(const TimeZone& device, TimePoint nowUtc);

/// "Current Time (IST) : 21:05:09 Monday"
std::string FormatLiveClock(const TimeZone& device, TimePoint nowUtc);

} // namespace Platform::Core
