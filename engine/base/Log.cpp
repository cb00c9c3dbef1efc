#include "engine/base/Log.h"

#include <mutex>

namespace Engine::Log {
namespace {

std::recursive_mutex mutex;
// Never destroyed: static destructors elsewhere may still log.
Sink& CurrentSink() {
    static Sink* const sink = new Sink;
    return *sink;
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
    const std::string line = fmt::format("{:<7} {}\n", Name(level), text);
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
