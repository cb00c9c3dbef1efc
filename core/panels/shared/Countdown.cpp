#include "core/panels/shared/Countdown.h"

namespace Platform::Core {

TimeLeft TimeLeft::Until(TimePoint targetUtc) {
    const std::int64_t left = std::chrono::floor<std::chrono::seconds>(targetUtc - Clock::Now()).count();
    if (left <= 0) return {};
    return {FormatNumber(left / 3600, "D2"), FormatNumber(left / 60 % 60, "D2"), FormatNumber(left % 60, "D2")};
}

Routine CountDown(TimePoint targetUtc, std::function<void(const TimeLeft&)> show, TimeBase base,
                  std::function<void()> onEnd) {
    while (Clock::Now() < targetUtc) {
        show(TimeLeft::Until(targetUtc));
        co_await Wait(1, base);
    }
    show({});
    if (onEnd) onEnd();
}

} // namespace Platform::Core
