#include "engine/base/Log.h"

#include "engine/base/Strings.h"
#include "engine/os/Pattern.h"

#include <unistd.h>

#include <mutex>

namespace Engine::Log {
namespace {

std::recursive_mutex mutex;
// Never destroyed: static destructors elsewhere may still log.
Sink& CurrentSink() {
    static Sink* const sink = new Sink;
    return *sink;
}

/// Lines may carry <b> and <color=#RRGGBB>. A terminal shows them as such, and a file gets the plain text.
std::string ForConsole(std::string_view text) {
    static const Pattern& tag = *new Pattern("<b>|</b>|</color>|<color=#([[:xdigit:]]{6})>");
    static const bool styled = isatty(STDERR_FILENO) && !std::getenv("NO_COLOR");
    return tag.Replace(text, [](const PatternMatch& match) -> std::string {
        if (!styled) return "";
        if (match[0] == "<b>") return "\033[1m";
        if (match[0] == "</b>") return "\033[22m";
        // White stands for the usual ink, which is dark on a light terminal.
        if (match[0] == "</color>" || EqualsIgnoreCase(match[1], "FFFFFF")) return "\033[39m";
        const int rgb = std::stoi(match[1], nullptr, 16);
        return fmt::format("\033[38;2;{};{};{}m", rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF);
    });
}

} // namespace

const char* Name(Level level) {
    constexpr const char* names[] = {"info", "warning", "error", "fault"};
    return names[int(level)];
}

void SetSink(Sink sink) {
    const std::lock_guard lock(mutex);
    CurrentSink() = std::move(sink);
}

void Write(Level level, std::string_view text) {
    const std::lock_guard lock(mutex);
    if (CurrentSink()) return CurrentSink()(level, text);
    const std::string line = fmt::format("{:<7} {}\n", Name(level), ForConsole(text));
    std::fputs(line.c_str(), stderr);
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

void CurrentException(std::string_view where) {
    try {
        throw;
    } catch (const std::exception& exception) {
        Fault("Exception in {}: {}", where, exception.what());
    } catch (...) {
        Fault("Unknown exception in {}", where);
    }
}

} // namespace Engine::Log
