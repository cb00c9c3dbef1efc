#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// An absolute address that names a host: "scheme://host:port/path?query#fragment".
struct Url {
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    /// In lower case.
    std::string scheme;
    /// In lower case; an IPv6 address without its brackets.
    std::string host;
    /// The one written, else the scheme's usual one, else 0.
    int port = 0;
    /// Still escaped, and at least "/".
    std::string path;
    /// Still escaped, without the "?".
    std::string query;
    std::string fragment;

    /// White space around the text is ignored, and so is a "user:password@" before the host.
    static std::optional<Url> Parse(std::string_view text);

    bool IsSecure() const { return scheme == "https" || scheme == "wss"; }
    /// Whether the host is this machine.
    bool IsLoopback() const;
    /// "host", or "host:port" when the port is not the usual one.
    std::string Authority() const;
    /// "scheme://host:port"
    std::string Origin() const;
    std::string ToString() const;
    /// The first value under this name in the query, unescaped.
    std::optional<std::string> Parameter(std::string_view name) const;

    /// For one piece of a path: the result cannot add a segment, start a query or climb with "..".
    static std::string EscapeSegment(std::string_view text);
    /// For a name or value in a query. A space becomes "%20".
    static std::string EscapeQueryValue(std::string_view text);
    /// Decodes "%41". A broken escape stays as it is.
    static std::string Unescape(std::string_view text);
    /// The same, and "+" becomes a space.
    static std::string UnescapeQueryValue(std::string_view text);

    static Parameters ParseQuery(std::string_view query);
    /// "a=1&b=2", escaped.
    static std::string BuildQuery(const Parameters& parameters);
};

} // namespace Engine
