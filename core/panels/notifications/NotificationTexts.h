#pragma once

#include "engine/base/Clock.h"

#include <string_view>

namespace Platform::Core {

/// Also trims what is left.
std::string StripEmojis(std::string_view text);

/// "12s ago", "5m ago", "3h ago" or "2d ago", of an ISO time or of Unix milliseconds. Any other text stays as it is.
std::string FormatRelativeTime(std::string_view time, Engine::TimePoint now = Engine::Clock::Now());

} // namespace Platform::Core
