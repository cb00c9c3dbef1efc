/*
 * Takes addresses apart, puts them together again, and escapes and unescapes their pieces.
 * `Url::Parse` cuts from the back, first the fragment, then the query, then the path, so that only
 * the authority is left for `ReadAuthority`; an address with a bad part yields nothing at all.
 * Scheme and host are stored in lower case, and path and query with spaces and non-ASCII bytes
 * escaped.
 */
#include "engine/net/Url.h"

#include "engine/base/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// The cast matters where `char` is signed: a UTF-8 byte such as 0xC3 would be negative and pass
// for a control character.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }
bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }
bool IsUnreserved(char c) { return IsLetter(c) || IsDigit(c) || c == '-' || c == '.' || c == '_' || c == '~'; }
bool IsInScheme(char c) { return IsLetter(c) || IsDigit(c) || c == '+' || c == '-' || c == '.'; }
bool IsInHostName(char c) { return IsUnreserved(c) || !IsAscii(c); }
bool IsInIpv6(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || c == ':' || c == '.'; }
// A '%' is kept, so what is already escaped is not escaped twice.
bool FitsRequestLine(char c) { return IsAscii(c) && c != ' '; }

int UsualPort(std::string_view scheme) {
    if (scheme == "http" || scheme == "ws") return 80;
    if (scheme == "https" || scheme == "wss") return 443;
    return 0;
}

std::string Escape(std::string_view text, bool (*isKept)(char)) {
    std::string escaped;
    for (const char c : text) {
        if (isKept(c)) escaped += c;
        else escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

/// Cuts `text` at the first `mark` and returns what followed it.
std::string_view CutOff(std::string_view& text, char mark) {
    const std::size_t at = text.find(mark);
    if (at == text.npos) return {};
    const std::string_view tail = text.substr(at + 1);
    text = text.substr(0, at);
    return tail;
}

bool ReadAuthority(std::string_view authority, Url& url) {
    // Browsers end the host at a backslash, so such an address would mean one host here and another there.
    if (authority.find('\\') != authority.npos) return false;
    // User info is dropped, up to the last '@': "u:p@host" leaves "host".
    if (const std::size_t at = authority.rfind('@'); at != authority.npos) authority.remove_prefix(at + 1);

    std::string_view port;
    if (authority.starts_with('[')) {
        if (authority.find(']') == authority.npos) return false;
        // For "[::1]:8080" the rest is ":8080", which yields the port 8080 and leaves nothing;
        // text between the bracket and the colon would be left over and refused.
        std::string_view rest = CutOff(authority, ']');
        port = CutOff(rest, ':');
        url.host = ToLower(authority.substr(1));
        if (!rest.empty() || !Contains(url.host, ":") || !std::ranges::all_of(url.host, IsInIpv6)) return false;
    } else {
        port = CutOff(authority, ':');
        url.host = ToLower(authority);
        if (url.host.empty() || !std::ranges::all_of(url.host, IsInHostName)) return false;
    }

    // Stands when no port is given; it is 0 for a scheme without a usual one here, such as ftp.
    url.port = UsualPort(url.scheme);
    if (port.empty()) return true;
    const auto [end, error] = std::from_chars(port.begin(), port.end(), url.port);
    // Refuses "80x" by `end`, "-1" and "70000" by the range, and a number too big for an int by
    // `error`.
    return error == std::errc() && end == port.end() && url.port > 0 && url.port <= 65535;
}

} // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    const std::string trimmed = Trim(text);
    std::string_view rest = trimmed;
    const std::size_t schemeEnd = rest.find("://");
    if (schemeEnd == rest.npos || !IsLetter(rest[0]) || std::ranges::any_of(rest, IsControl)) return std::nullopt;

    Url url;
    url.scheme = ToLower(rest.substr(0, schemeEnd));
    if (!std::ranges::all_of(url.scheme, IsInScheme)) return std::nullopt;
    rest.remove_prefix(schemeEnd + 3);
    // The order counts: in "h?to=/a" the slash belongs to the query, so the host is "h" and the
    // path "/".
    url.fragment = CutOff(rest, '#');
    url.query = Escape(CutOff(rest, '?'), FitsRequestLine);
    url.path = "/" + Escape(CutOff(rest, '/'), FitsRequestLine);
    if (!ReadAuthority(rest, url)) return std::nullopt;
    return url;
}

bool Url::IsLoopback() const {
    // Without this test a name such as "127.example" would pass as loopback.
    const bool isNumeric = std::ranges::all_of(host, [](char c) { return IsDigit(c) || c == '.'; });
    return host == "localhost" || host == "::1" || (isNumeric && host.starts_with("127."));
}

std::string Url::Authority() const {
    const std::string name = Contains(host, ":") ? "[" + host + "]" : host;
    return port == UsualPort(scheme) ? name : fmt::format("{}:{}", name, port);
}

std::string Url::Origin() const { return scheme + "://" + Authority(); }

std::string Url::ToString() const {
    return Origin() + path + (query.empty() ? "" : "?" + query) + (fragment.empty() ? "" : "#" + fragment);
}

std::optional<std::string> Url::Parameter(std::string_view name) const {
    for (auto& [key, value] : ParseQuery(query))
        if (key == name) return std::move(value);
    return std::nullopt;
}

std::string Url::EscapeSegment(std::string_view text) {
    // Dots are unreserved, so `Escape` would keep them, but a whole segment of "." or ".." means a
    // step within the path.
    if (text == "." || text == "..") return Replace(text, ".", "%2E");
    return Escape(text, IsUnreserved);
}

std::string Url::EscapeQueryValue(std::string_view text) { return Escape(text, IsUnreserved); }

std::string Url::Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both characters must be hex digits; "%4g" or a lone "%" at the end is copied as it
        // stands.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

// Plus signs go first, so an escaped one survives: "a+b%2B" becomes "a b+".
std::string Url::UnescapeQueryValue(std::string_view text) { return Unescape(Replace(text, "+", " ")); }

Url::Parameters Url::ParseQuery(std::string_view query) {
    Parameters parameters;
    for (const std::string& piece : Split(query, "&")) {
        if (piece.empty()) continue;
        std::string_view name = piece;
        // Cut before unescaping, so "%3D" stays part of a name or value; "a=b=c" gives "a" and
        // "b=c".
        const std::string_view value = CutOff(name, '=');
        parameters.emplace_back(UnescapeQueryValue(name), UnescapeQueryValue(value));
    }
    return parameters;
}

std::string Url::BuildQuery(const Parameters& parameters) {
    std::vector<std::string> pieces;
    for (const auto& [name, value] : parameters)
        pieces.push_back(EscapeQueryValue(name) + "=" + EscapeQueryValue(value));
    return Join(pieces, "&");
}

} // namespace Engine
