#pragma once

#include "engine/Engine.h"

/// Moments kept in the preferences, as Unix milliseconds in decimal.
namespace Platform::Core::StoredTime {

/// Nothing when the key is missing or holds no integer.
inline std::optional<Engine::TimePoint> Read(std::string_view key) {
    const auto milliseconds = Engine::ParseInt64(Engine::Preferences::GetString(key));
    if (!milliseconds) return std::nullopt;
    return Engine::TimePoint(std::chrono::milliseconds(*milliseconds));
}

inline void WriteNow(std::string_view key) {
    Engine::Preferences::SetString(key, std::to_string(Engine::Clock::Now().time_since_epoch().count()));
    Engine::Preferences::Save();
}

} // namespace Platform::Core::StoredTime
