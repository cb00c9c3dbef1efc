#pragma once

#include "core/services/Common.h"
#include "engine/scene/Component.h"

namespace Platform::Core {

/// The time until a moment, never negative. Each part has at least two digits, and the hours go past 24.
struct TimeLeft {
    static TimeLeft Until(TimePoint targetUtc);

    std::string hours = "00";
    std::string minutes = "00";
    std::string seconds = "00";
};

/// Calls `show` now and then every second, the last time with zeros; then `onEnd`, if there is one.
/// Run it on the panel: `RestartRoutine(countdown, CountDown(target, show))`.
Routine CountDown(TimePoint targetUtc, std::function<void(const TimeLeft&)> show, TimeBase base = TimeBase::Real,
                  std::function<void()> onEnd = {});

} // namespace Platform::Core
