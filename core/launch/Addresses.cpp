/*
 * Takes addresses and names apart as text, without any request or file access; a missing part
 * gives an empty result.
 */
#include "core/launch/Addresses.h"

namespace Platform::Core {

std::optional<GameServerAccess> TryParseLaunchUrl(std::string_view launchUrl) {
    const std::size_t queryStart = launchUrl.find('?');
    if (queryStart == std::string_view::npos) return {};

    GameServerAccess access;
    for (const std::string& pair : Split(launchUrl.substr(queryStart + 1), "&")) {
        // Only the first equals sign splits, so "token=x=y" gives "x=y".
        const std::size_t equals = pair.find('=');
        if (equals == std::string::npos) continue;
        const std::string name = Trim(pair.substr(0, equals));
        // Trimming comes before unescaping, so blanks that were escaped stay in the value.
        const std::string value = Url::UnescapeQueryValue(Trim(pair.substr(equals + 1)));
        if (EqualsIgnoreCase(name, "url")) access.socketUrl = value;
        if (EqualsIgnoreCase(name, "token")) access.gameToken = value;
    }
    if (access.socketUrl.empty() || access.gameToken.empty()) return {};
    return access;
}

std::string WithoutQuery(std::string_view address) {
    return std::string(address.substr(0, address.find_first_of("?#")));
}

std::string ExtensionOf(std::string_view address) {
    const std::optional<Url> url = Url::Parse(address);
    const std::string path = url ? url->path : WithoutQuery(address);
    // Looking for dots and separators together makes the slash the last hit in "a.b/c", so a
    // folder's dot is not taken for an extension.
    const std::size_t dot = path.find_last_of("./\\");
    const bool hasExtension = dot != std::string::npos && path[dot] == '.' && dot + 1 < path.size();
    return hasExtension ? path.substr(dot) : "";
}

bool IsSafeFileName(std::string_view name) {
    // With a signed char, the bytes of UTF-8 letters would be negative and count as control
    // characters.
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\' || c == ':'; };
    return !name.empty() && !Contains(name, "..") && std::ranges::none_of(name, isForbidden);
}

} // namespace Platform::Core
