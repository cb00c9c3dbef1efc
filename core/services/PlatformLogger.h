#pragma once

// Tagged console lines; a tag is the calling class's name. Main thread only. A message that may hold a password or a
// token goes through `MaskSecrets` first.

#include <exception>
#include <string>
#include <string_view>

namespace Platform::Core::PlatformLogger {

/// The master switch, set from the configuration when the REST client wakes.
inline bool EnableLogs = true;
inline bool EnableApiLogs = true;
inline bool EnableNativeLogs = false;
inline bool EnableJackpotLogs = true;
inline bool EnableColorFormatting = true;
/// Long payloads are printed whole instead of cut.
inline bool EnableVerbosePayloadLogs = false;

inline constexpr std::string_view ColorWhite = "#FFFFFF";
inline constexpr std::string_view ColorGreen = "#00FF00";
inline constexpr std::string_view ColorYellow = "#FFD600";
inline constexpr std::string_view ColorRed = "#FF3838";
inline constexpr std::string_view ColorCyan = "#00FFFF";
inline constexpr std::string_view ColorJackpot = "#FF00E5";

void Log(std::string_view tag, std::string_view message);
void Log(std::string_view message);
void LogSuccess(std::string_view tag, std::string_view message);
void LogWarning(std::string_view tag, std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view tag, std::string_view message);
void LogError(std::string_view message);
void LogPing(std::string_view tag, std::string_view message);
void LogApi(std::string_view method, std::string_view url, std::string_view body = {});
void LogNative(std::string_view action, std::string_view payload = {});
void LogJackpot(std::string_view action, std::string_view payload = {});
void LogException(const std::exception& exception);

std::string FormatLog(std::string_view category, std::string_view message, std::string_view hexColor);

} // namespace Platform::Core::PlatformLogger
