#pragma once

// What the pieces of the realtime link share: their log lines, and the reading of a message.

#include "core/services/Common.h"
#include "core/services/PlatformLogger.h"
#include "engine/net/SocketIO.h"
#include "engine/os/Secrets.h"

#include <fmt/core.h>

namespace Platform::Core::Link {

inline constexpr std::string_view Tag = "PlatformSocketIOManager";
/// Writes a line for every connect, emit and received event.
inline bool enableDebugLogging = true;

using Writer = void (*)(std::string_view tag, std::string_view message);

template <class... Args> void Write(Writer writer, fmt::format_string<Args...> format, Args&&... args) {
    if (PlatformLogger::EnableLogs) writer(Tag, MaskSecrets(fmt::format(format, std::forward<Args>(args)...)));
}
template <class... Args> void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Write(PlatformLogger::LogWarning, format, std::forward<Args>(args)...);
}
template <class... Args> void Debug(Writer writer, fmt::format_string<Args...> format, Args&&... args) {
    if (enableDebugLogging) Write(writer, format, std::forward<Args>(args)...);
}
template <class... Args> void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Debug(PlatformLogger::Log, format, std::forward<Args>(args)...);
}

/// The first argument as a document, whether it came as JSON or as a text that holds JSON. Any other text stays a
/// text, and an absent argument is null.
inline Json Argument(const SocketMessage& message) {
    const std::string text = message.Text();
    return text.empty() ? Json() : Json::Parse(text).ValueOr(text);
}

/// Nothing for null. A mismatch gives nothing too, and a warning that begins with `failure`.
template <class T> std::optional<T> Read(const Json& argument, std::string_view failure) {
    if (argument.IsNull()) return std::nullopt;
    Result<T> record = argument.As<T>();
    if (record) return std::move(*record);
    Warn("{}: {}", failure, record.Error());
    return std::nullopt;
}

} // namespace Platform::Core::Link
