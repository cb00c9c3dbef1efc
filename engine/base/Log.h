#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace Engine::Log {

/// `Error` is something that went wrong outside (a refused call). `Fault` is a bug of ours: an escaped exception,
/// a missing picture. Tests fail on a fault.
enum class Level { Info, Warning, Error, Fault };

using Sink = std::function<void(Level, std::string_view)>;

/// Replaces the console; an empty sink brings it back. The sink is called on the thread that logs, one at a time.
void SetSink(Sink sink);
void Write(Level level, std::string_view text);
void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args);
const char* Name(Level level);

template <class... Args> void Info(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Info, format, fmt::make_format_args(args...));
}
template <class... Args> void Warning(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Warning, format, fmt::make_format_args(args...));
}
template <class... Args> void Error(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Error, format, fmt::make_format_args(args...));
}
template <class... Args> void Fault(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Fault, format, fmt::make_format_args(args...));
}

/// Logs the exception being handled as a fault.
void CurrentException(std::string_view where);

} // namespace Engine::Log

namespace Engine {

/// Runs a callback so that an exception ends only it. Returns whether it ran to its end.
template <class Callback> bool Guarded(std::string_view where, Callback&& callback) {
    try {
        callback();
        return true;
    } catch (...) {
        Log::CurrentException(where);
        return false;
    }
}

} // namespace Engine
