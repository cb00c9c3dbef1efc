#pragma once

// Everyday work on UTF-8 texts. Nothing here depends on the locale; "case" and "blank" mean those of ASCII.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

inline constexpr std::string_view Blanks = " \t\r\n\f\v";

std::string Trim(std::string_view text, std::string_view characters = Blanks);
std::string TrimStart(std::string_view text, std::string_view characters = Blanks);
std::string TrimEnd(std::string_view text, std::string_view characters = Blanks);
/// Empty, or nothing but blanks.
bool IsBlank(std::string_view text);

/// Keeps empty pieces: "a,,b" gives three, and an empty text one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
/// Splits at any of the characters and drops empty pieces.
std::vector<std::string> SplitAny(std::string_view text, std::string_view characters = Blanks);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);
bool StartsWithIgnoreCase(std::string_view text, std::string_view start);
bool EndsWithIgnoreCase(std::string_view text, std::string_view end);

/// The whole text must be the number, apart from blanks around it and a sign. Infinities and NaN are refused.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// The number of code points.
std::size_t Utf8Length(std::string_view text);
/// The number of UTF-16 units, which is how servers count the length of a text.
std::size_t Utf16Length(std::string_view text);
/// The first `count` code points.
std::string Utf8Prefix(std::string_view text, std::size_t count);
/// The longest start of at most `units` UTF-16 units; a character is never cut in two.
std::string Utf16Prefix(std::string_view text, std::size_t units);

} // namespace Engine
