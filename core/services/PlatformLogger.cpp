/*
 * Builds tagged, colored console lines and passes them to the engine's log. The tagged functions
 * meet in Write, which applies the master switch and has FormatLog add the tag and color.
 * Requests, native calls and jackpot events also have switches of their own, and exceptions skip
 * the formatting.
 */
#include "core/services/PlatformLogger.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Platform::Core::PlatformLogger {
namespace {

using Engine::Log::Level;

// Both lengths count UTF-16 units. A payload of 200 is printed whole; one of 201 is cut to 150
// plus a 15-character marker, so a cut text is always shorter than the longest whole one.
constexpr std::size_t LongestWholePayload = 200;
constexpr std::size_t CutPayloadLength = 150;

void Write(Level level, std::string_view tag, std::string_view message, std::string_view color) {
    if (EnableLogs) Engine::Log::Write(level, FormatLog(tag, message, color));
}

// An empty text drops its heading too, so a request without a body ends after the address.
std::string Optional(std::string_view heading, std::string_view text) {
    return text.empty() ? "" : fmt::format("{}{}", heading, text);
}

} // namespace

void Log(std::string_view tag, std::string_view message) { Write(Level::Info, tag, message, ColorWhite); }

void Log(std::string_view message) { Log("PLATFORM", message); }

void LogSuccess(std::string_view tag, std::string_view message) { Write(Level::Info, tag, message, ColorGreen); }

void LogWarning(std::string_view tag, std::string_view message) { Write(Level::Warning, tag, message, ColorYellow); }

void LogWarning(std::string_view message) { LogWarning("WARNING", message); }

void LogError(std::string_view tag, std::string_view message) { Write(Level::Error, tag, message, ColorRed); }

void LogError(std::string_view message) { LogError("ERROR", message); }

void LogPing(std::string_view tag, std::string_view message) { Write(Level::Info, tag, message, ColorYellow); }

void LogApi(std::string_view method, std::string_view url, std::string_view body) {
    // Write tests the master switch again; testing it here as well avoids building a message that
    // would be thrown away.
    if (!EnableLogs || !EnableApiLogs) return;
    Write(Level::Info, "API REQUEST", fmt::format("<b>REQUEST {}</b> -> {}{}", method, url, Optional("\n", body)),
          ColorCyan);
}

void LogNative(std::string_view action, std::string_view payload) {
    if (!EnableLogs || !EnableNativeLogs) return;
    Write(Level::Info, "NATIVE", fmt::format("<b>ACTION:</b> {}{}", action, Optional("\n<b>PAYLOAD:</b> ", payload)),
          ColorYellow);
}

void LogJackpot(std::string_view action, std::string_view payload) {
    if (!EnableLogs || !EnableJackpotLogs) return;
    // With verbose payloads on, the length is not measured at all.
    const bool whole = EnableVerbosePayloadLogs || Engine::Utf16Length(payload) <= LongestWholePayload;
    const std::string shown =
        whole ? std::string(payload) : Engine::Utf16Prefix(payload, CutPayloadLength) + "... [truncated]";
    Write(Level::Info, "JACKPOT", fmt::format("<b>ACTION:</b> {}{}", action, Optional("\n<b>PAYLOAD:</b>\n", shown)),
          ColorJackpot);
}

// Writes the bare message, without tag or color, whatever the formatting switch says.
void LogException(const std::exception& exception) {
    if (EnableLogs) Engine::Log::Write(Level::Error, exception.what());
}

// Obeys the color switch but not the log switches. With color off, "JACKPOT" and "x" give
// "[JACKPOT] x"; bold marks already inside a message stay in it.
std::string FormatLog(std::string_view category, std::string_view message, std::string_view hexColor) {
    if (!EnableColorFormatting) return fmt::format("[{}] {}", category, message);
    return fmt::format("<color={}><b>[{}]</b> {}</color>", hexColor, category, message);
}

} // namespace Platform::Core::PlatformLogger
