/*
 * Trims, splits, joins, compares, parses and measures UTF-8 text as plain bytes. The public
 * functions lean on a few shared ones: parsing on one template that trims first, replacing on
 * `Split` and `Join`, and lengths and prefixes on a weight for each byte. The views passed in are
 * only read, and the strings returned own their bytes.
 */
#include "engine/base/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

// The bytes of a multi-byte character lie outside A to Z and pass through unchanged, so UTF-8
// stays intact.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

template <class T> std::optional<T> ParseNumber(std::string_view text) {
    const std::string trimmed = Trim(text);
    std::string_view digits = trimmed;
    // `from_chars` takes a minus but no plus, so one plus is dropped here. "+-1" keeps its plus
    // and therefore fails.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
    T number{};
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, number);
    // Anything left over is a failure: "12x" stops at the x. A number too large for `T` comes back
    // as an error.
    if (error != std::errc() || end != last) return std::nullopt;
    return number;
}

// What a byte adds to the length: all of a character is counted at its first byte.
using ByteWeight = std::size_t (*)(unsigned char);

// Continuation bytes have the form 10xxxxxx and weigh nothing: "é" is C3 A9 and counts 1 + 0.
std::size_t CodePoints(unsigned char byte) { return (byte & 0xC0) == 0x80 ? 0 : 1; }

// A first byte from F0 on starts a four-byte character, which takes a surrogate pair in UTF-16.
std::size_t Utf16Units(unsigned char byte) { return byte >= 0xF0 ? 2 : CodePoints(byte); }

std::size_t Length(std::string_view text, ByteWeight weight) {
    std::size_t length = 0;
    for (const char byte : text) length += weight(static_cast<unsigned char>(byte));
    return length;
}

std::string Prefix(std::string_view text, std::size_t limit, ByteWeight weight) {
    std::size_t length = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        length += weight(static_cast<unsigned char>(text[index]));
        // The weight sits on a character's first byte, so the cut falls just before the character
        // that no longer fits. With "é😀x" and 2 units, the byte at index 2 brings the length to 3,
        // and the two bytes of "é" are returned.
        if (length > limit) return std::string(text.substr(0, index));
    }
    return std::string(text);
}

} // namespace

std::string Trim(std::string_view text, std::string_view characters) {
    return TrimStart(TrimEnd(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    // When nothing is to be kept the search gives `npos`, at which `substr` would throw; the `min`
    // turns it into an empty result.
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    const std::size_t last = text.find_last_not_of(characters);
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(Blanks) == std::string_view::npos; }

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever, so it skips the loop and the text stays one
    // piece.
    while (!separator.empty()) {
        const std::size_t at = text.find(separator);
        if (at == std::string_view::npos) break;
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view characters) {
    std::vector<std::string> pieces;
    std::size_t start = text.find_first_not_of(characters);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(characters, start);
        // For a last piece that runs to the end, `end` is `npos`: `substr` clamps the length, and
        // the next search finds nothing and ends the loop.
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(characters, end);
    }
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // The first piece is told by its address, not its content, so equal or empty pieces still
        // get their separator.
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Inserted text is not searched again: "aXa" with "a" to "aa" splits into "", "X" and "", and
    // joins to "aaXaa".
    return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool ContainsIgnoreCase(std::string_view text, std::string_view part) { return Contains(ToLower(text), ToLower(part)); }

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, {}, Lower, Lower);
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view start) {
    return EqualsIgnoreCase(text.substr(0, start.size()), start);
}

bool EndsWithIgnoreCase(std::string_view text, std::string_view end) {
    // The size is tested first because the unsigned subtraction would wrap around for a shorter
    // text.
    return text.size() >= end.size() && EqualsIgnoreCase(text.substr(text.size() - end.size()), end);
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }

std::optional<double> ParseDouble(std::string_view text) {
    const auto number = ParseNumber<double>(text);
    // `from_chars` reads "inf" and "nan" as numbers, so they are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::size_t Utf8Length(std::string_view text) { return Length(text, CodePoints); }

std::size_t Utf16Length(std::string_view text) { return Length(text, Utf16Units); }

std::string Utf8Prefix(std::string_view text, std::size_t count) { return Prefix(text, count, CodePoints); }

std::string Utf16Prefix(std::string_view text, std::size_t units) { return Prefix(text, units, Utf16Units); }

} // namespace Engine
