#include "core/launch/bundles/PlatformBundleUtils.h"

#include "core/launch/Addresses.h"
#include "core/services/PlatformLogger.h"

namespace Platform::Core::PlatformBundleUtils {
namespace {

constexpr std::string_view Tag = "PlatformBundleUtils";
constexpr std::string_view VersionFile = "version.json";

bool IsSafeVersion(std::string_view version) {
    // The server undoes escapes, so "%2F" would be a separator there.
    return IsSafeFileName(Url::Unescape(version)) && version.find_first_of("?#") == std::string_view::npos;
}

} // namespace

std::string CleanUrl(std::string_view address) { return TrimEnd(Trim(address), "}{\"' \r\n];"); }

bool IsVersionJsonUrl(std::string_view address) { return ContainsIgnoreCase(address, VersionFile); }

std::string ResolveBundleUrl(const GamePlayData& answer) {
    const std::string address = CleanUrl(FirstNotEmpty({answer.androidUrl, answer.iosUrl}));
    if (address.empty() || StartsWithIgnoreCase(address, "http") || answer.token.empty()) return address;

    const std::optional<Url> launch = Url::Parse(CleanUrl(answer.token));
    if (!launch) {
        PlatformLogger::LogWarning(Tag, "Could not extract base CDN host from launch URL: it is not absolute.");
        return address;
    }
    return fmt::format("{}://{}/{}", launch->scheme, launch->Authority(), TrimStart(address, "/"));
}

std::string BuildVersionedBundleUrl(std::string_view versionFileUrl, std::string_view slug, std::string_view version) {
    if (versionFileUrl.empty() || slug.empty() || version.empty()) return std::string(versionFileUrl);
    const std::string address = CleanUrl(versionFileUrl);
    const std::size_t file = ToLower(address).rfind(VersionFile);
    if (file == std::string::npos) return address;
    return fmt::format("{}/{}.v.{}", TrimEnd(address.substr(0, file), "/"), Url::EscapeSegment(ToLower(slug)), version);
}

std::string ParseRemoteVersion(std::string_view text) {
    if (text.empty()) return "";
    const Result<GameVersionData> file = ParseRecord<GameVersionData>(text);
    if (!file) {
        PlatformLogger::LogWarning(Tag, "Failed to parse version.json: " + file.Error());
        return "";
    }
    const std::string version = Trim(file->version);
    return IsSafeVersion(version) ? version : "";
}

} // namespace Platform::Core::PlatformBundleUtils
